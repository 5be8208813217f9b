#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The enabled components of one kind, oldest first. Each adds and removes itself.
template <class T>
struct Enabled {
  static const std::vector<T*>& All() { return PerRun<Enabled>().list; }
  static void Add(T* component) { PerRun<Enabled>().list.push_back(component); }
  static void Remove(T* component) { RemoveFirst(PerRun<Enabled>().list, component); }

  std::vector<T*> list;
};

}  // namespace Engine
