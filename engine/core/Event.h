#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

using Action = std::function<void()>;

/// Logs the exception being handled, naming `where` when it is an Object. Call only from a catch block.
void LogCurrentException(const Tracked* where);

namespace Detail {

/// Calls a method of `owner`, or any other callable. A handler that has no use for the arguments may take none.
template <class Owner, class Handler, class... Args>
decltype(auto) Invoke([[maybe_unused]] Owner* owner, Handler& handler, [[maybe_unused]] Args&... args) {
  if constexpr (std::is_member_function_pointer_v<std::remove_const_t<Handler>>) {
    if constexpr (requires { (owner->*handler)(args...); }) {
      return (owner->*handler)(args...);
    } else {
      return (owner->*handler)();
    }
  } else if constexpr (std::is_invocable_v<Handler&, Args&...>) {
    return handler(args...);
  } else {
    return handler();
  }
}

/// One subscription.
struct Slot {
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  virtual ~Slot() = default;
  bool IsCallable() const { return !watch.IsSet() || watch.IsInMemory(); }

  const void* owner = nullptr;
  const Tracked* tracked = nullptr;  ///< The owner, when it is Tracked: what a failure is reported against.
  MethodKey method{};
  Watch watch;
  bool removed = false;
};

template <class Owner>
const void* IdentityOf(const Owner* owner) {
  const Tracked* tracked = AsTracked(owner);
  return tracked ? static_cast<const void*>(tracked) : owner;
}

template <class Handler>
Slot::MethodKey KeyOf(const Handler& handler) {
  Slot::MethodKey key{};
  if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
  return key;
}

/// The part of an event that does not depend on its signature.
class SlotList {
 public:
  SlotList();
  SlotList(const SlotList&) = delete;
  SlotList& operator=(const SlotList&) = delete;
  ~SlotList();

  /// Removes the most recent subscription of this method of this object.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(const Owner* owner, Method method) { RemoveLatest(IdentityOf(owner), KeyOf(method)); }

  template <class Owner>
  void RemoveAll(const Owner* owner) {
    RemoveOwner(IdentityOf(owner));
  }

  void Clear();
  bool IsEmpty() const;
  /// Makes the event ignore subscriptions from now on.
  void Seal() { _sealed = true; }

 protected:
  /// The subscriptions as they stood when a dispatch began.
  struct Snapshot {
    explicit Snapshot(const SlotList& list);
    ~Snapshot();
    std::vector<std::shared_ptr<Slot>> slots;
  };

  Slot* Insert(std::unique_ptr<Slot> slot, const void* owner, const Tracked* tracked, Slot::MethodKey method);

 private:
  friend class Subscriptions;
  void RemoveLatest(const void* owner, Slot::MethodKey method);
  void RemoveOwner(const void* owner);

  std::vector<std::shared_ptr<Slot>> _slots;
  bool _sealed = false;
};

template <class Result, class... Args>
class Signal : public SlotList {
 public:
  /// Subscribes a method of `owner`, or a lambda on its behalf. A Tracked owner that has been freed is never called.
  template <class Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    const Slot::MethodKey key = KeyOf(handler);
    Insert(std::unique_ptr<Slot>(new Bound<Owner, Handler>(owner, std::move(handler))), IdentityOf(owner),
           AsTracked(owner), key);
  }

 protected:
  struct Callable : Slot {
    virtual Result Call(Args&... args) = 0;
  };

 private:
  template <class Owner, class Handler>
  struct Bound final : Callable {
    Bound(Owner* target, Handler&& callable) : self(target), handler(std::move(callable)) {}
    Result Call(Args&... args) override { return static_cast<Result>(Detail::Invoke(self, handler, args...)); }

    Owner* self;
    Handler handler;
  };
};

/// A set of subscriptions that end together: on Clear() or with the set. Their events may be gone by then.
class Subscriptions {
 public:
  Subscriptions();
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions();

  template <class Source, class Owner, class Handler>
  void Add(Source& event, Owner* owner, Handler handler) {
    event.Add(owner, std::move(handler));
    KeepLatest(event);
  }

  void Clear();

 private:
  void KeepLatest(const SlotList& event);

  std::vector<std::weak_ptr<Slot>> _slots;
};

template <class Class, class Member>
Class* OwnerOf(Member Class::*);

}  // namespace Detail

using Detail::Subscriptions;

/// A multicast callback. Subscribers run in subscription order, over the list as it stood when it was raised.
template <class... Args>
class Event : public Detail::Signal<void, Args...> {
 public:
  void Raise(Args... args) const {
    const typename Event::Snapshot snapshot(*this);
    for (const auto& slot : snapshot.slots) {
      if (slot->IsCallable()) static_cast<typename Event::Callable&>(*slot).Call(args...);
    }
  }

  /// As Raise, for the frame loop: what a subscriber throws is logged with its owner, and the next one still runs.
  void RaiseGuarded(Args... args) const {
    const typename Event::Snapshot snapshot(*this);
    for (const auto& slot : snapshot.slots) {
      if (!slot->IsCallable()) continue;
      try {
        static_cast<typename Event::Callable&>(*slot).Call(args...);
      } catch (const std::exception&) {
        LogCurrentException(slot->tracked);
      }
    }
  }
};

/// A multicast question: every responder runs, and the last one's answer counts.
template <class Result, class... Args>
class Query : public Detail::Signal<Result, Args...> {
 public:
  Result Ask(Result fallback, Args... args) const {
    const typename Query::Snapshot snapshot(*this);
    for (const auto& slot : snapshot.slots) {
      if (slot->IsCallable()) fallback = static_cast<typename Query::Callable&>(*slot).Call(args...);
    }
    return fallback;
  }
};

/// Wraps a method of `owner`, or a lambda that uses it, as a callback that does nothing once the owner is destroyed.
template <class Owner, class Handler>
auto Bind(Owner* owner, Handler handler) {
  return [owner, handler = std::move(handler), watch = Watch(owner)](auto&&... args) {
    if (watch.IsAlive()) Detail::Invoke(owner, handler, args...);
  };
}

/// An object whose subscriptions end together: a component's when it is disabled, a state's when it exits.
class Listener : public Tracked {
 public:
  /// Subscribes one of this object's methods, or a lambda, to a channel, an Event or a Query.
  template <class Source, class Handler>
  void Listen(Source&& source, Handler handler) {
    _subscriptions.Add(EventOf(source), Self<Handler>(), std::move(handler));
  }

  /// As Listen, but for as long as this object exists.
  template <class Source, class Handler>
  void ListenForLife(Source&& source, Handler handler) {
    EventOf(source).Add(Self<Handler>(), std::move(handler));
  }

  /// Ends one subscription early.
  template <class Source, class Method>
  void Unlisten(Source&& source, Method method) {
    EventOf(source).Remove(this, method);
  }

  void StopListening() { _subscriptions.Clear(); }

 private:
  template <class Source>
  static auto& EventOf(Source& source) {
    if constexpr (std::is_base_of_v<Detail::SlotList, Source>) {
      return source;
    } else {
      return source->onRaiseEvent;
    }
  }

  template <class Handler>
  auto* Self() {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return static_cast<decltype(Detail::OwnerOf(Handler{}))>(this);
    } else {
      return this;
    }
  }

  Subscriptions _subscriptions;
};

}  // namespace Engine
