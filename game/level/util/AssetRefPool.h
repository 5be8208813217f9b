#pragma once

#include "engine/core/ObjectPool.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Util {

template <class T>
class AssetRefPool;

/// The root component of a pooled template, which gives itself back to its pool.
template <class Kind>
class Pooled : public Component {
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

/// Pools the instances of one template, whose root has a T, a kind of Pooled. With `_maxSize` in use, a request takes
/// the oldest of them away from its user.
template <class T>
class AssetRefPool : public Component {
 public:
  T* OnObjectRequested() {
    std::erase(_readyToRelease, nullptr);
    if (!_readyToRelease.empty() && Count(_readyToRelease) >= _maxSize && Recycles()) Release(_readyToRelease.front());
    return _pool.Get();
  }

  void Release(T* item) { _pool.Release(item); }
  /// Latest first.
  void ReleaseAllObjectsFromPool() {
    const std::vector<Handle<T>> inUse = _readyToRelease;
    for (auto item = inUse.rbegin(); item != inUse.rend(); ++item) {
      if (*item) Release(*item);
    }
  }

  const ObjectPool<T>& Pool() const { return _pool; }
  const std::vector<Handle<T>>& InUse() const { return _readyToRelease; }

 protected:
  AssetRefPool() = default;
  AssetRefPool(int initialSize, int maxSize) : _initialSize(initialSize), _maxSize(maxSize) {}

  void Awake() override {
    _pool = ObjectPool<T>({.create = [this] { return CreateObject(); },
                           .onGet = [this](T& item) { OnObjectGet(item); },
                           .onRelease = [this](T& item) { OnObjectRelease(item); },
                           .maxIdle = _maxSize});
  }

  void Start() override {
    std::vector<T*> warmed;
    while (Count(warmed) < _initialSize) warmed.push_back(_pool.Get());
    for (auto item = warmed.rbegin(); item != warmed.rend(); ++item) Release(*item);
  }

  virtual void OnObjectGet(T& item) {
    _readyToRelease.push_back(&item);
    item.object().SetActive(true);
  }

  virtual void OnObjectRelease(T& item) {
    RemoveFirst(_readyToRelease, &item);
    item.object().SetActive(false);
    item.transform().SetLocalPosition(Vec3(0));
  }

  /// False for a pool that makes more objects rather than taking one back.
  virtual bool Recycles() const { return true; }
  /// Where new objects are made.
  virtual Transform& Home() const { return transform(); }

  /// Brings home an object that its user had attached to something.
  void Reclaim(T& item) const { item.transform().SetParentAtOrigin(&Home()); }

 private:
  T* CreateObject() {
    T& item = _objectRef.Instantiate<T>(&Home());
    item.object().SetActive(false);
    item.Init(this);
    return &item;
  }

  AssetReference _objectRef;
  int _initialSize = 5;
  int _maxSize = 20;
  ObjectPool<T> _pool;
  std::vector<Handle<T>> _readyToRelease;  ///< In use, oldest first.

  REFLECT(AssetRefPool, Component, FIELDS(_objectRef, _initialSize, _maxSize))
};

/// Pools notices under one rectangle of a canvas, the latest on top.
template <class T>
class NoticePool : public AssetRefPool<T> {
 protected:
  using AssetRefPool<T>::AssetRefPool;

 private:
  Transform& Home() const override { return *_parent; }
  void OnObjectGet(T& notice) override {
    AssetRefPool<T>::OnObjectGet(notice);
    notice.transform().SetAsLastSibling();
  }

  Handle<Transform> _parent;

  REFLECT(NoticePool, AssetRefPool<T>, FIELDS(_parent))
};

}  // namespace Trevanik::Kestrum::Util
