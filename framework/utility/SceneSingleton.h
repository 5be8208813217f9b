#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// A component of which a run has one: the first to wake. A later one destroys its own object.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Empty until one has woken.
  static Handle<T> Instance() { return PerRun<Slot>().instance; }

 protected:
  void Awake() override {
    if (Instance()) return OnDuplicate();
    PerRun<Slot>().instance = static_cast<T*>(this);
    OnBecameInstance();
  }

  virtual void OnBecameInstance() {}
  virtual void OnDuplicate() { Destroy(&object()); }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace Trevanik::TKUtility
