/*
 * Keeps one node of a group selected. Awake or AddMember gives a node its group, through which a
 * click reaches ClickNode.
 */
#include "game/ui/tabs/TabGroup.h"

namespace Trevanik::Kestrum::UI {

void GroupUINode::SetupLayout(LayoutClickController* group) { layoutClickController = group; }

void GroupUINode::SelectedStatus(bool status) {
  if (selectedGO) selectedGO->SetActive(status);
  if (selectGO) selectGO->SetActive(!status);
}

void GroupUINode::OnClicked() {
  // Raised before the selection changes, so listeners still find the old node in Selected.
  onClickEvent.Raise();
  layoutClickController->ClickNode(this);
}

void LayoutClickController::Awake() {
  for (const auto& node : groupUINodes) node->SetupLayout(this);
}

void LayoutClickController::AddMember(GroupUINode* node) {
  groupUINodes.push_back(node);
  groupUINodes.back()->SetupLayout(this);
}

void LayoutClickController::ClickNode(GroupUINode* node) {
  if (node == _previousGroupUINode) return;
  if (_previousGroupUINode) _previousGroupUINode->OnLeave();
  _previousGroupUINode = node;
  node->SelectedStatus(true);
}

void LayoutClickController::ClickWithIndex(int index) {
  // An index out of range throws here, before the selection has changed.
  const Handle<GroupUINode> node = groupUINodes.at(index);
  // Deselecting comes first, so choosing the selected node again leaves it selected.
  if (_previousGroupUINode) _previousGroupUINode->SelectedStatus(false);
  node->SelectedStatus(true);
  _previousGroupUINode = node;
}

}  // namespace Trevanik::Kestrum::UI
