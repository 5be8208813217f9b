/*
 * Counts a level's units by type and draws a counter for each. The level's controller announces
 * itself in Awake, which lets UnitUIController subscribe before Start raises the first entries.
 * After that, each counted kill raises its entry again, and the matching node is redrawn from it.
 */
#include "game/ui/hud/LevelCounters.h"

#include "game/level/units/Unit.h"

namespace Trevanik::Kestrum::UI {

void LevelSourceIcon::AddUnitLoader(UnitLoader* loader) {
  unitLoaders.push_back(loader);
  ++sourceCount;
}

bool LevelSourceIcon::ContainSource(const ISource* source) const {
  // Empty handles are skipped, and units are compared by identity, not by type.
  return std::any_of(unitLoaders.begin(), unitLoaders.end(),
                     [&](const UnitLoader* loader) { return loader && loader->GetUnit() == source; });
}

void LevelUnitIconController::Awake() { _requestLevelUnitIconController->RaiseEvent(this); }

void LevelUnitIconController::Start() {
  // The stages gather their loaders as they wake.
  for (UnitLoader* loader : _stageController->GetAllUnitLoaders()) {
    SourceTypeSO* type = loader->UnitType();
    if (!Contains(_availableSourceTypes, type)) continue;
    // The entry is made once for each type, so its icon is requested once, with the reference of
    // the first loader found.
    if (!_sourceTypesCountInLevel.Contains(type)) {
      _sourceTypesCountInLevel[type] = {type, _onUnitIconRequested->RaiseEvent(loader->UnitUniqueRef())};
    }
    _sourceTypesCountInLevel[type].AddUnitLoader(loader);
  }
  // Raised only when all loaders are counted, so three of one type give a single "0 / 3" and not
  // three steps.
  for (const auto& [type, entry] : _sourceTypesCountInLevel) onLevelUnitIcon.Raise(entry);
}

void LevelUnitIconController::OnPlayerKillUnit(const KillInfo& info) {
  LevelSourceIcon* entry = info.target ? _sourceTypesCountInLevel.Find(info.target->SourceType()) : nullptr;
  // A unit of a counted type that none of these loaders holds does not count, so kills stay
  // comparable with sourceCount.
  if (!entry || !entry->ContainSource(info.target)) return;
  ++entry->killCount;
  onLevelUnitIcon.Raise(*entry);
}

void UnitUINode::UpdateUI(const LevelSourceIcon& entry) {
  _sourceType = entry.sourceType;
  _iconImage->sprite = entry.icon;
  _unitText->text = fmt::format("{} / {}", entry.killCount, entry.sourceCount);
  object().SetActive(true);
  // The animator is optional; where there is one, it plays again at every change.
  if (auto* animator = GetComponent<UIAnimator>()) animator->Restart();
}

void UnitUINode::ResetUI() {
  _unitText->text.clear();
  object().SetActive(false);
}

void UnitUIController::Setup(LevelUnitIconController* controller) {
  // The reset hides a node but leaves its type, by which CheckMatchByType finds it again in the
  // next level.
  for (UnitUINode* node : unitUINodes) node->ResetUI();
  Listen(controller->onLevelUnitIcon, &UnitUIController::AddIcon);
}

UnitUINode* UnitUIController::CheckMatchByType(const SourceTypeSO* type) const {
  for (UnitUINode* node : unitUINodes) {
    if (node->IsItSame(type)) return node;
  }
  return nullptr;
}

void UnitUIController::AddIcon(const LevelSourceIcon& entry) {
  UnitUINode* node = CheckMatchByType(entry.sourceType);
  // A new node has no type until UpdateUI gives it one, so that call must follow.
  if (!node) node = unitUINodes.emplace_back(&_nodePrefab.Instantiate<UnitUINode>(_parentTS));
  node->UpdateUI(entry);
}

}  // namespace Trevanik::Kestrum::UI
