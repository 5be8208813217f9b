#include "sdk/core/Managers.h"

#include <deque>
#include <mutex>

#include "platform/Device.h"
#include "sdk/backends/Adjust.h"
#include "sdk/core/Logger.h"

namespace OrvalleGames::Drimble::Utilities {
namespace {

// Not PerRun, which only the main thread may reach.
std::recursive_mutex queueMutex;
std::deque<Action> executionQueue;

/// Keeps what one run has queued from reaching the next.
struct QueueSweeper {
  ~QueueSweeper() {
    std::scoped_lock lock(queueMutex);
    executionQueue.clear();
  }
};

}  // namespace

void MainThreadDispatcher::Enqueue(Action action) {
  std::scoped_lock lock(queueMutex);
  executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(Routine routine) {
  Enqueue([held = std::make_shared<Routine>(std::move(routine))] { Instance()->StartRoutine(std::move(*held)); });
}

std::shared_ptr<const MainThreadDispatcher::Completion> MainThreadDispatcher::EnqueueAsync(Action action) {
  const auto completion = std::make_shared<Completion>();
  Enqueue([completion, action = std::move(action)] {
    try {
      action();
    } catch (const std::exception&) {
      completion->error = std::current_exception();
    }
    completion->isDone = true;
  });
  return completion;
}

void MainThreadDispatcher::Update() {
  std::scoped_lock lock(queueMutex);
  while (!executionQueue.empty()) {
    const Action next = std::move(executionQueue.front());
    executionQueue.pop_front();
    next();
  }
}

void MainThreadDispatcher::Awake() {
  SingletonBehaviour::Awake();
  PerRun<QueueSweeper>();
}

void AdIdUtility::FetchAndDo(std::function<void(const std::string&)> callback) {
  Backend<IAdjust>().GetAdvertisingId(std::move(callback));
}

}  // namespace OrvalleGames::Drimble::Utilities

namespace OrvalleGames::Drimble::Managers {
namespace {

using Platform::Reachability;

/// What exists ahead of the managers' components.
struct SharedState {
  std::optional<Reachability> reachability;
  Event<Reachability> reachabilityChanged;
  Subject<bool> paused{false};
  GameEvent save;
};

}  // namespace

Reachability InternetConnectionManager::NetworkReachability() {
  std::optional<Reachability>& known = PerRun<SharedState>().reachability;
  if (!known) known = TheDevice().GetReachability();
  return *known;
}

std::optional<Reachability> InternetConnectionManager::KnownReachability() {
  return PerRun<SharedState>().reachability;
}

bool InternetConnectionManager::IsOnline() { return NetworkReachability() != Reachability::NotReachable; }

Event<Reachability>& InternetConnectionManager::NetworkReachabilityChanged() {
  return PerRun<SharedState>().reachabilityChanged;
}

void InternetConnectionManager::Awake() {
  SingletonBehaviour::Awake();
  StartTask(this, Poll());
}

Routine InternetConnectionManager::Poll() {
  constexpr float kPollSeconds = 2;
  for (;;) {
    const Reachability now = TheDevice().GetReachability();
    if (std::exchange(PerRun<SharedState>().reachability, now) != now) {
      Guarded(this, [&] { NetworkReachabilityChanged().Raise(now); });
      GetLogger(*this).Debug("Internet Reachability changed to: {0}",
                             NameAt("NotReachable, CarrierData, LocalNetwork", static_cast<size_t>(now)));
    }
    co_await RealSeconds(kPollSeconds);
  }
}

void TimeoutManager::CreateContext(const std::string& context, float timeoutIn) {
  TimeoutContext& armed = _contexts[context];
  armed.timedOut = false;
  After(RealSeconds(timeoutIn), this, [&armed] { armed.Raise(); });
}

void TimeoutManager::TimeoutContext::Raise() {
  timedOut = true;
  std::exchange(timeout, std::make_unique<Event<>>())->Raise();
}

Subject<bool>& PauseStateManager::Paused() { return PerRun<SharedState>().paused; }

void PauseStateManager::SetExternalPauseStateGetter(std::function<bool()> getter) {
  if (!getter)
    throw std::invalid_argument("externalPauseStateGetter: You cannot set a null external pause state getter");
  _externalPauseStateGetter = std::move(getter);
}

void PauseStateManager::Awake() {
  SingletonBehaviour::Awake();
  Runtime& runtime = Runtime::Current();
  ListenForLife(runtime.onFocus, [this](bool hasFocus) { Paused().Set(!hasFocus && _externalPauseStateGetter()); });
  ListenForLife(runtime.onPause, [this](bool isPaused) { Paused().Set(isPaused && _externalPauseStateGetter()); });
}

void GlobalEventsManager::Inject() {
  SceneObject& host = SceneObject::Create("Global Events Manager");
  Scenes::KeepAcrossLoads(host);
  host.AddComponent<GlobalEventsManager>();
}

GameEvent& GlobalEventsManager::Save() { return PerRun<SharedState>().save; }

void GlobalEventsManager::Awake() {
  SingletonBehaviour::Awake();
  PauseStateManager::Paused().Subscribe(this, [](bool init, bool /*paused*/) {
    if (!init) Save().Raise();
  });
}

void GlobalEventsManager::OnApplicationQuit() {
  Save().Raise();
  SingletonBehaviour::OnApplicationQuit();
}

void GlobalEventsManager::OnDestroy() {
  PauseStateManager::Paused().Unsubscribe(this);
  SingletonBehaviour::OnDestroy();
}

}  // namespace OrvalleGames::Drimble::Managers
