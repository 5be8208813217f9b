#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Lists.h"
#include "platform/Log.h"

namespace Engine {

/// Hands out the most recently released item, or makes a new one. Its callbacks may call back into it, and an idle
/// item that was destroyed meanwhile is skipped.
template <class T>
class ObjectPool {
 public:
  struct Options {
    std::function<T*()> create;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
    std::function<void(T&)> onDestroy;  ///< For an item released when `maxIdle` are idle already.
    bool checkDoubleRelease = true;     ///< Log and ignore the release of an idle item.
    int maxIdle = 10000;
  };

  ObjectPool() = default;
  explicit ObjectPool(Options options) : _options(std::move(options)) {}

  /// Null only when `create` gives null.
  T* Get() {
    T* item = nullptr;
    while (!item && !_idle.empty()) {
      item = _idle.back();
      _idle.pop_back();
      if (!item) --_countAll;
    }
    if (!item) {
      item = _options.create();
      if (!item) return nullptr;
      ++_countAll;
    }
    if (_options.onGet) _options.onGet(*item);
    return item;
  }

  void Release(T* item) {
    if (!item) return;
    if (_options.checkDoubleRelease && IsIdle(item)) {
      return Platform::Log::Error("Trying to release an object that has already been released to the pool.");
    }
    if (_options.onRelease) _options.onRelease(*item);
    if (CountInactive() < _options.maxIdle) return _idle.push_back(item);
    --_countAll;
    if (_options.onDestroy) _options.onDestroy(*item);
  }

  bool IsIdle(const T* item) const { return Contains(_idle, item); }
  int CountAll() const { return _countAll; }
  int CountInactive() const { return Count(_idle); }

 private:
  Options _options;
  std::vector<Handle<T>> _idle;
  int _countAll = 0;
};

}  // namespace Engine
