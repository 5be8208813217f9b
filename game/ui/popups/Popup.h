#pragma once

#include "game/level/util/AssetRefPool.h"

namespace Trevanik::Kestrum::UI {

/// A short-lived piece of the interface, which gives itself back to its pool.
template <class Kind>
class Popup : public Component {
 public:
  void Init(AssetRefPool<Kind>* pool) { _pool = pool; }
  /// Does nothing unless it is in use.
  void Release() {
    Kind* self = static_cast<Kind*>(this);
    if (_pool && Contains(_pool->InUse(), self)) _pool->Release(self);
  }

 private:
  Handle<AssetRefPool<Kind>> _pool;
};

/// Pools one kind of Popup.
template <class T>
class PopupPool : public AssetRefPool<T> {
 public:
  /// Latest first.
  void ReleaseAllObjectsFromPool() {
    const std::vector<Handle<T>> inUse = this->InUse();
    for (auto item = inUse.rbegin(); item != inUse.rend(); ++item) this->Release(*item);
  }

 protected:
  using AssetRefPool<T>::AssetRefPool;

  T* CreateObject() override {
    T* item = AssetRefPool<T>::CreateObject();
    item->Init(this);
    return item;
  }
};

}  // namespace Trevanik::Kestrum::UI
