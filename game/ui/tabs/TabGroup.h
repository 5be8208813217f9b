#pragma once

#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

class LayoutClickController;

/// One choice of a single-selection group: a tab, or a card in a list.
class GroupUINode : public Component {
 public:
  void SetupLayout(LayoutClickController* group);

  virtual void SelectedStatus(bool status);
  /// For the node's button. The click event runs even when the node is selected already.
  virtual void OnClicked();
  /// Another node was clicked.
  virtual void OnLeave() { SelectedStatus(false); }

  CallList onClickEvent;

 private:
  Handle<LayoutClickController> layoutClickController;
  Handle<SceneObject> selectedGO;  ///< Shown while selected.
  Handle<SceneObject> selectGO;    ///< Shown while not.

  REFLECT(GroupUINode, Component, FIELDS(onClickEvent, layoutClickController, selectedGO, selectGO), METHODS(OnClicked))
};

// The plain nodes of the season screen and the shop.
class GroupSeasonType : public GroupUINode {};
class GroupShopItemCard : public GroupUINode {};
class GroupShopItemType : public GroupUINode {};

/// A group of nodes of which one is selected.
class LayoutClickController : public Component {
 public:
  void AddMember(GroupUINode* node);
  void AddMember(SceneObject* node) { AddMember(node->GetComponent<GroupUINode>()); }
  /// Forgets the members, but not the selection.
  void Reset() { groupUINodes.clear(); }

  /// As by a click: the selected node is left alone, and the previous one hears OnLeave.
  void ClickNode(GroupUINode* node);
  /// Applies the selection even to the selected node, and runs no click event.
  void ClickWithIndex(int index);
  GroupUINode* Selected() const { return _previousGroupUINode; }

 private:
  void Awake() override;

  std::vector<Handle<GroupUINode>> groupUINodes;
  Handle<GroupUINode> _previousGroupUINode;

  REFLECT(LayoutClickController, Component, FIELDS(groupUINodes), METHODS(ClickWithIndex))
};

}  // namespace Trevanik::Kestrum::UI
