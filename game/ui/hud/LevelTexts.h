#pragma once

#include "engine/ui/Text.h"
#include "framework/inventory/InventoryManager.h"
#include "framework/scenes/LevelSceneSO.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// Shows the level's number.
class LevelTextController : public Component {
 public:
  void Open();
  void Close() { _levelTextGO->SetActive(false); }
  void SetText(int level) { _levelText->text = "Level " + std::to_string(level); }

 private:
  Handle<SceneObject> _levelTextGO;
  Handle<Text> _levelText;
  IntReturnEventChannelSO* _onLevelIndexRequested = nullptr;

  REFLECT(LevelTextController, Component, FIELDS(_levelTextGO, _levelText, _onLevelIndexRequested),
          METHODS(Open, Close, SetText))
};

/// Makes content's calls when a level is ready, by the level's type.
class LevelReadyCalls : public LevelTypeListener {
  void OnEnable() override;

  CallList _simple;
  CallList _bounty;
  LevelTypeEventChannelSO* _onLevelTypeUpdated = nullptr;
  VoidEventChannelSO* _onLevelReady = nullptr;

  REFLECT(LevelReadyCalls, LevelTypeListener, FIELDS(_simple, _bounty, _onLevelTypeUpdated, _onLevelReady))
};

/// Takes a boss's introduction off the screen.
class UnitIntroductionUIHider : public Component {
 public:
  void HideDirectly();
  void HideInTime(float totalTime);

 private:
  Handle<SceneObject> _introductionUIGO;
  RoutineHandle _hiding;

  REFLECT(UnitIntroductionUIHider, Component, FIELDS(_introductionUIGO))
};

/// Puts a boss's introduction on the screen for a while.
class UnitIntroductionUIShower : public Component {
 public:
  void ShowDirectly(const std::string& text, float totalTime);

 private:
  Handle<SceneObject> _introductionUIGO;
  Handle<Text> _introductionText;
  Handle<UnitIntroductionUIHider> _hider;

  REFLECT(UnitIntroductionUIShower, Component, FIELDS(_introductionUIGO, _introductionText, _hider))
};

/// Shows the introductions that a level's script asks for.
class UnitIntroductionUIController : public Component {
 public:
  void Close() { _introductionUIHider->HideDirectly(); }

 private:
  void OnEnable() override;

  Handle<UnitIntroductionUIShower> _introductionUIShower;
  Handle<UnitIntroductionUIHider> _introductionUIHider;
  StringFloatEventChannelSO* _onUnitIntroductionUIShow = nullptr;

  REFLECT(UnitIntroductionUIController, Component,
          FIELDS(_introductionUIShower, _introductionUIHider, _onUnitIntroductionUIShow), METHODS(Close))
};

/// Shows how many of one item the player carries.
class ItemStackTracerUIController : public InventoryItemStackTracer {
  void OnItemStackChanged(ItemStack stack) override { _itemCountText->text = std::to_string(stack.amount); }
  void SetInitialStack(ItemStack stack) override { OnItemStackChanged(stack); }

  Handle<Text> _itemCountText;

  REFLECT(ItemStackTracerUIController, InventoryItemStackTracer, FIELDS(_itemCountText))
};

}  // namespace Trevanik::Kestrum::UI
