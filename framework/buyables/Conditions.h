#pragma once

#include "framework/genericitems/Item.h"

namespace Trevanik::ConditionSystem::SO {

using ItemSystem::ItemAndCount;

/// One requirement, as it is shown to the player.
struct NotificationUI {
  bool operator==(const NotificationUI&) const = default;

  std::string notification;
  bool proper = false;  ///< It is met.
};

using Notifications = std::vector<NotificationUI>;

/// A test of an object that explains itself.
class ConditionSO : public Asset {
 public:
  /// Appends a line for each requirement, also after one has failed.
  virtual bool IsFulfilling(const SceneObject& sender, Notifications& notifications) const = 0;
};

/// The sender's storage holds certain items.
class ItemConditionSO : public ConditionSO {
 public:
  bool IsItFree() const { return itemsToCheck.empty(); }
  bool IsFulfilling(const SceneObject& sender, Notifications& notifications) const override;

 private:
  std::vector<ItemAndCount> itemsToCheck;

  REFLECT(ItemConditionSO, ConditionSO, FIELDS(itemsToCheck))
};

/// The sender's storage holds certain resources.
class ResourceConditionSO : public ConditionSO {
 public:
  bool IsItFree() const { return resourcesToCheck.empty(); }
  bool IsFulfilling(const SceneObject& sender, Notifications& notifications) const override;

 private:
  std::vector<ItemAndCount> resourcesToCheck;

  REFLECT(ResourceConditionSO, ConditionSO, FIELDS(resourcesToCheck))
};

/// The sender's level controller has reached a level.
class LevelConditionSO : public ConditionSO {
 public:
  bool IsFulfilling(const SceneObject& sender, Notifications& notifications) const override;

 private:
  std::string notification;
  int level = 0;

  REFLECT(LevelConditionSO, ConditionSO, FIELDS(notification, level))
};

/// The conditions that belong to a level.
struct LevelMultipleCondition {
  int level = 0;  ///< Is not itself a requirement.
  std::vector<ConditionSO*> conditions;

  RECORD(FIELDS(level, conditions))
};

/// Several conditions all hold.
class LevelMultipleConditionSO : public ConditionSO {
 public:
  bool IsFulfilling(const SceneObject& sender, Notifications& notifications) const override;

 private:
  LevelMultipleCondition levelMultipleCondition;

  REFLECT(LevelMultipleConditionSO, ConditionSO, FIELDS(levelMultipleCondition))
};

/// Tests every one of the conditions that is not null.
bool AreAllFulfilled(const std::vector<ConditionSO*>& conditions, const SceneObject& sender,
                     Notifications& notifications);

}  // namespace Trevanik::ConditionSystem::SO
