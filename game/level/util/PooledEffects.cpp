/*
 * Takes pooled particle effects from request to return. PlayEffect raises a channel that a
 * listening pool or the random bringer can answer, then places and activates the effect it gets.
 * From there the effect counts its own time and releases itself.
 */
#include "game/level/util/PooledEffects.h"

#include "engine/content/ContentCheck.h"
#include "engine/render/Effects.h"

namespace Trevanik::Kestrum::Util {

void ParticleSystemController::Activate() {
  if (_particleSystem) _particleSystem->Play();
  // A pooled effect is used again, so the time of its last run must not carry over.
  _timer = 0;
  _active = true;
}

void ParticleSystemController::Update() {
  if (!_active) return;
  _timer += Time::Delta();
  // With _timeToFinish at 1.5 and frames of 0.5 seconds, the third Update releases the effect.
  if (_timer >= _timeToFinish) Release();
}

ParticleSystemController* PlayEffect(ParticleSystemControllerReturnEventChannelSO& channel, Vec3 position,
                                     Quat rotation) {
  ParticleSystemController* effect = channel.RaiseEvent();
  if (!effect) return nullptr;
  effect->transform().SetPose(position, rotation);
  effect->Activate();
  return effect;
}

void ParticleSystemControllerPool::OnObjectRelease(ParticleSystemController& effect) {
  AssetRefPool::OnObjectRelease(effect);
  Reclaim(effect);
}

void ListenerParticleSystemControllerPool::OnEnable() {
  Listen(_onParticleSystemControllerRequested, &ListenerParticleSystemControllerPool::OnObjectRequested);
  Listen(_onParticleSystemControllerRelaseToPool, [this](ParticleSystemController* effect) { Release(effect); });
}

void RandomParticleSystemControllerBringer::OnEnable() {
  // The pick needs a pool to choose from, which is why Validate requires one.
  Listen(_onParticleSystemControllerRequested, [this] { return Random::Pick(_pools)->OnObjectRequested(); });
}

void RandomParticleSystemControllerBringer::Validate(ContentCheck& check) const {
  check.Require(!_pools.empty(), "_pools", "at least one pool");
}

}  // namespace Trevanik::Kestrum::Util
