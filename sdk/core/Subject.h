#pragma once

#include "sdk/Sdk.h"

namespace OrvalleGames::Utilities {

/// A value that tells its subscribers when it changes.
template <class T>
class Subject {
 public:
  explicit Subject(T value = {}) : _value(std::move(value)) {}

  const T& Get() const { return _value; }
  operator const T&() const { return _value; }

  void Set(T value) {
    if (value == _value) return;
    _value = value;
    _changed.Raise(false, value);
  }

  /// The handler takes `(bool init, T value)`, and is called at once with `init` set.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    _changed.Add(owner, handler);
    bool init = true;
    T value = _value;
    Detail::Invoke(owner, handler, init, value);
  }

  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    _changed.Remove(owner, method);
  }
  template <class Owner>
  void Unsubscribe(Owner* owner) {
    _changed.RemoveAll(owner);
  }

 private:
  T _value;
  Event<bool, T> _changed;
};

}  // namespace OrvalleGames::Utilities
