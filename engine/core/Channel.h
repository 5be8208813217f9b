#pragma once

#include "engine/core/Object.h"

namespace Engine {

/// An asset through which features talk without knowing each other. A channel field is never null: `none` in content
/// gives a channel that nobody can hear.
class Channel : public Asset {
 public:
  virtual Detail::SlotList& Subscribers() = 0;

  bool isWired = true;
};

template <class... Args>
class EventChannel : public Channel {
 public:
  using Payload = void(Args...);

  void RaiseEvent(Args... args) { onRaiseEvent.Raise(args...); }
  Detail::SlotList& Subscribers() final { return onRaiseEvent; }

  Event<Args...> onRaiseEvent;
};

template <class Result, class... Args>
class RequestChannel : public Channel {
 public:
  using Answer = Result;

  Result RaiseEvent(Args... args) { return onRaiseEvent.Ask(Unanswered(), args...); }
  Detail::SlotList& Subscribers() final { return onRaiseEvent; }

  Query<Result, Args...> onRaiseEvent;

 private:
  virtual Result Unanswered() const { return Result{}; }
};

}  // namespace Engine

/// `EVENT_CHANNEL(IntEventChannelSO, int);`
#define EVENT_CHANNEL(Name, ...) \
  struct Name : ::Engine::EventChannel<__VA_ARGS__> {}

/// `REQUEST_CHANNEL(IntReturnItemEventChannelSO, int, ItemSO*);` names the answer, then the arguments.
#define REQUEST_CHANNEL(Name, ...) \
  struct Name : ::Engine::RequestChannel<__VA_ARGS__> {}

/// A request channel whose answer, when nobody responds, is not the type's default.
#define REQUEST_CHANNEL_OR(Name, fallback, ...)             \
  struct Name : ::Engine::RequestChannel<__VA_ARGS__> {     \
    Answer Unanswered() const override { return fallback; } \
  }
