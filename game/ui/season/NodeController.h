#pragma once

#include "engine/ui/Widgets.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// A list of rows of the component T, made from one template as they are needed and then reused by position.
template <class T>
class NodeControllerABS : public Component {
 public:
  const std::vector<Handle<T>>& NodeList() const { return nodeList; }
  /// Builds the rows the first time, and refreshes them from then on.
  virtual void Setup() { UpdateNodes(); }

 protected:
  /// Sets up each row that NodeAt gives.
  virtual void UpdateNodes() = 0;
  virtual void OnNodeCreated(T& /*node*/) {}

  T& NodeAt(int index) {
    while (index >= Count(nodeList)) {
      nodeList.emplace_back(&nodePrefab.Instantiate<T>(parentGO));
      OnNodeCreated(*nodeList.back());
    }
    return *nodeList[index];
  }

 private:
  Handle<Transform> parentGO;
  AssetReference nodePrefab;
  std::vector<Handle<T>> nodeList;

  REFLECT(NodeControllerABS, Component, FIELDS(parentGO, nodePrefab))
};

}  // namespace Trevanik::Kestrum::UI
