#pragma once

#include "engine/ui/Widgets.h"
#include "game/combat/data/KillInfo.h"
#include "game/level/stages/StageController.h"
#include "game/level/units/UnitLoader.h"

namespace Trevanik::Kestrum::UI {

class LevelUnitIconController;

EVENT_CHANNEL(LevelUnitIconControllerEventChannelSO, LevelUnitIconController*);
EVENT_CHANNEL(SpriteEventChannelSO, Sprite*);
REQUEST_CHANNEL(SpriteReturnEventChannelSO, Sprite*);

/// A level's units of one type, and how many of them the player has killed.
struct LevelSourceIcon {
  void AddUnitLoader(UnitLoader* loader);
  bool ContainSource(const ISource* source) const;

  SourceTypeSO* sourceType = nullptr;
  Sprite* icon = nullptr;
  int sourceCount = 0;
  int killCount = 0;
  std::vector<Handle<UnitLoader>> unitLoaders;
};

/// Counts, in a level's scene, the units that its stages will bring and the kills among them.
class LevelUnitIconController : public Component {
 public:
  Event<const LevelSourceIcon&> onLevelUnitIcon;

 private:
  void Awake() override;
  void OnEnable() override { Listen(_onPlayerKillUnit, &LevelUnitIconController::OnPlayerKillUnit); }
  void Start() override;
  void OnPlayerKillUnit(const KillInfo& info);

  Handle<GFAs::Stages::StageController> _stageController;
  std::vector<SourceTypeSO*> _availableSourceTypes;
  KillInfoEventChannelSO* _onPlayerKillUnit = nullptr;
  LevelUnitIconControllerEventChannelSO* _requestLevelUnitIconController = nullptr;
  SpriteReturnAssetRefEventChannelSO* _onUnitIconRequested = nullptr;
  OrderedMap<SourceTypeSO*, LevelSourceIcon> _sourceTypesCountInLevel;

  REFLECT(LevelUnitIconController, Component,
          FIELDS(_stageController, _availableSourceTypes, _onPlayerKillUnit, _requestLevelUnitIconController,
                 _onUnitIconRequested))
};

/// One counter: an icon, and "2 / 5".
class UnitUINode : public Component {
 public:
  void UpdateUI(const LevelSourceIcon& entry);
  bool IsItSame(const SourceTypeSO* type) const { return SameGuid(type, _sourceType); }
  void ResetUI();

 private:
  Handle<Image> _iconImage;
  Handle<Text> _unitText;
  SourceTypeSO* _sourceType = nullptr;

  REFLECT(UnitUINode, Component, FIELDS(_iconImage, _unitText))
};

/// Draws the present level's counters. A node serves its type again in later levels.
class UnitUIController : public Component {
  void OnEnable() override { Listen(_requestLevelUnitIconController, &UnitUIController::Setup); }
  void Setup(LevelUnitIconController* controller);
  void AddIcon(const LevelSourceIcon& entry);
  UnitUINode* CheckMatchByType(const SourceTypeSO* type) const;

  Handle<Transform> _parentTS;
  AssetReference _nodePrefab;
  LevelUnitIconControllerEventChannelSO* _requestLevelUnitIconController = nullptr;
  std::vector<Handle<UnitUINode>> unitUINodes;

  REFLECT(UnitUIController, Component, FIELDS(_parentTS, _nodePrefab, _requestLevelUnitIconController))
};

}  // namespace Trevanik::Kestrum::UI
