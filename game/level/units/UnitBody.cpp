/*
 * Tracks when a body has finished initialising, and moves pooled bodies out to units and back.
 * Setup starts the initialiser with whatever the body must wait for; once the last of these
 * finishes, the body calls onBodyReadyToUse. Release clears that callback, so a body back in its
 * pool no longer reaches its former unit.
 */
#include "game/level/units/UnitBody.h"

#include "engine/content/ContentCheck.h"

namespace Trevanik::Kestrum::Units {

void UnitBodyInitialiser::Init(Action onInitializeComplete, const std::vector<IInitialiser*>& initialisers) {
  _onInitializeComplete = std::move(onInitializeComplete);
  for (IInitialiser* initialiser : initialisers) RegisterInitialiser(*initialiser);
  // Completes within this very call when nothing is pending.
  CompleteWhenNoneIsPending();
}

void UnitBodyInitialiser::RegisterInitialiser(IInitialiser& initialiser) {
  // One that has already finished is not waited for, and a duplicate must not be listened to
  // twice.
  if (initialiser.Initialized() || !AddUnique(_initialisers, &initialiser)) return;
  ListenForLife(initialiser.onInitialized, &UnitBodyInitialiser::OnInitialiserFinished);
}

void UnitBodyInitialiser::OnInitialiserFinished(IInitialiser* initialiser) {
  Unlisten(initialiser->onInitialized, &UnitBodyInitialiser::OnInitialiserFinished);
  RemoveFirst(_initialisers, initialiser);
  CompleteWhenNoneIsPending();
}

void UnitBodyInitialiser::CompleteWhenNoneIsPending() {
  if (_initialized || !_initialisers.empty()) return;
  // Set before the callback, so that code it runs already sees Initialized() as true. Later calls
  // of Init find it set and make no callback.
  _initialized = true;
  if (_onInitializeComplete) _onInitializeComplete();
}

void PooledUnitBody::Setup(BodyPool* pool, Transform* resetParent) {
  _pool = pool;
  _resetParent = resetParent;
  if (_resetParent) transform().SetParent(_resetParent);
  Initialiser()->Init(Bind(this, &PooledUnitBody::OnInitializationComplete), Initialisers());
}

void PooledUnitBody::OnInitializationComplete() {
  // Calls a copy, since the callback may lead to Release, which clears the member while it would
  // still be running.
  if (const auto onReady = onBodyReadyToUse) onReady(this);
}

void PooledUnitBody::Release() {
  onBodyReadyToUse = nullptr;
  if (_pool) _pool->Release(this);
  RefreshBody();
}

void PooledUnitBody::RefreshBody() {
  if (_resetParent) transform().SetParent(_resetParent);
}

void PooledUnitBody::Validate(ContentCheck& check) const {
  check.Require(Initialiser(), "initialiser", "a body initialiser on the same object");
  check.Require(_middleOfBody, "_middleOfBody", "the body's centre");
}

}  // namespace Trevanik::Kestrum::Units
