/*
 * Tests a scene object against item, resource and level requirements and appends a line for each
 * one tested. Item and resource conditions share HoldsAll, which asks the object's storage; level
 * conditions ask its level controller. AreAllFulfilled combines conditions, and a condition made
 * of several others calls it in turn.
 */
#include "framework/buyables/Conditions.h"

#include "framework/stats/LevelController.h"
#include "framework/storage/Storage.h"

namespace Trevanik::ConditionSystem::SO {
namespace {

bool HoldsAll(const SceneObject& sender, const std::vector<ItemAndCount>& entries, Notifications& notifications) {
  const auto* storage = sender.GetComponent<StorageSystem::IStorage>();
  // Without storage even an empty list fails, and no line is appended.
  if (!storage) return false;
  bool holdsAll = true;
  for (const ItemAndCount& entry : entries) {
    const bool holds = storage->HaveEnoughItem(entry.item, entry.count);
    notifications.push_back({entry.notificationText, holds});
    // Does not leave the loop at the first failure, so the player sees the state of the remaining
    // entries too.
    holdsAll &= holds;
  }
  return holdsAll;
}

}  // namespace

bool ItemConditionSO::IsFulfilling(const SceneObject& sender, Notifications& notifications) const {
  return HoldsAll(sender, itemsToCheck, notifications);
}

bool ResourceConditionSO::IsFulfilling(const SceneObject& sender, Notifications& notifications) const {
  return HoldsAll(sender, resourcesToCheck, notifications);
}

bool LevelConditionSO::IsFulfilling(const SceneObject& sender, Notifications& notifications) const {
  const auto* controller = sender.GetComponent<LevelSystem::LevelController>();
  // An object without a controller has not reached any level, not even 0.
  const bool isReached = controller && controller->Level() >= level;
  notifications.push_back({notification, isReached});
  return isReached;
}

bool LevelMultipleConditionSO::IsFulfilling(const SceneObject& sender, Notifications& notifications) const {
  return AreAllFulfilled(levelMultipleCondition.conditions, sender, notifications);
}

bool AreAllFulfilled(const std::vector<ConditionSO*>& conditions, const SceneObject& sender,
                     Notifications& notifications) {
  bool allHold = true;
  for (const ConditionSO* condition : conditions) {
    // The call stands to the right of &=, which always evaluates it; with && a failure would cut
    // off the later lines. An empty or all-null list is fulfilled.
    if (condition) allHold &= condition->IsFulfilling(sender, notifications);
  }
  return allHold;
}

}  // namespace Trevanik::ConditionSystem::SO
