#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class Tracked;

/// Remembers whether a Tracked object still exists, without keeping it alive. Main thread only.
class Watch {
 public:
  Watch() = default;
  explicit Watch(const Tracked* target);
  Watch(const Watch& other) : _record(other._record) {
    if (_record) ++_record->watchers;
  }
  Watch(Watch&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
  Watch& operator=(Watch other) noexcept {
    std::swap(_record, other._record);
    return *this;
  }
  ~Watch();

  bool IsSet() const { return _record != nullptr; }
  /// False from the moment the target is destroyed.
  bool IsAlive() const { return _record && _record->stage == Stage::Alive; }
  /// True for a little longer: a destroyed object keeps its memory until the frame ends.
  bool IsInMemory() const { return _record && _record->stage != Stage::Freed; }

 private:
  friend class Tracked;
  enum class Stage { Alive, Destroyed, Freed };
  struct Record {
    int watchers = 1;
    Stage stage = Stage::Alive;
  };

  Record* _record = nullptr;
};

/// The base of anything that handles, subscriptions, routines and tweens may outlive.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  bool IsDestroyed() const { return !_self.IsAlive(); }

 protected:
  /// Makes handles test false ahead of the destructor.
  void MarkDestroyed() { _self._record->stage = Watch::Stage::Destroyed; }

 private:
  friend class Lifecycle;
  friend class Watch;
  Watch _self;
};

/// The Tracked object behind a pointer to one of its bases or interfaces; null for an untracked object.
template <class T>
const Tracked* AsTracked(const T* object) {
  if constexpr (std::is_base_of_v<Tracked, T>) {
    return object;
  } else if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const Tracked*>(object);
  } else {
    return nullptr;
  }
}

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType, bool wasSet);

/// A weak pointer to a Tracked object, or to an interface that one implements. It converts to null once the object is
/// destroyed; `->` works until the end of that frame and throws afterwards.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : _object(object), _watch(AsTracked(object)) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return _watch.IsAlive() ? _object : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    if (!_watch.IsInMemory()) ThrowDeadHandle(typeid(T*), _watch.IsSet());
    return _object;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* _object = nullptr;
  Watch _watch;
};

}  // namespace Engine
