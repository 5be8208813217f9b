/*
 * Shows, hides and colours the groups of a body's model that stand for pieces of clothing. Data
 * and groups are matched by position, so reordering the groups would change what existing outfits
 * show.
 */
#include "game/economy/equipment/WearableItemSO.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::Kestrum::Inventory {

ItemActivityData ItemActivityHandler::GetItemActivityData() const {
  ItemActivityData data{itemActivityType};
  for (const std::string& group : _groups) {
    // Every piece gets the renderer's whole colour map, as colours are not kept by group.
    data.activityList.push_back({!Contains(_meshRenderer->hidden, group), _meshRenderer->colors});
  }
  return data;
}

void ItemActivityHandler::SetActivity(const ItemActivityData& data) {
  if (data.itemActivityType != itemActivityType) return;
  for (size_t i = 0; i < std::min(data.activityList.size(), _groups.size()); ++i) {
    _meshRenderer->SetGroupVisible(_groups[i], data.activityList[i].active);
    // Colours merge by name: a later piece overwrites an earlier one, and names not mentioned keep
    // their colour.
    for (const auto& [name, color] : data.activityList[i].materials) _meshRenderer->colors[name] = color;
  }
}

void ItemActivityHandler::CloseAll() {
  for (const std::string& group : _groups) _meshRenderer->SetGroupVisible(group, false);
}

void ItemActivityHandler::Validate(ContentCheck& check) const {
  check.Require(_meshRenderer, "_meshRenderer", "the body's renderer");
}

}  // namespace Trevanik::Kestrum::Inventory
