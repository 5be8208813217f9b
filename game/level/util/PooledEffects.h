#pragma once

#include "game/level/util/AssetRefPool.h"

namespace Engine {
class ParticleSystem;
}

namespace Trevanik::Kestrum::Util {

/// A pooled effect that returns to its pool by itself, some time after it was activated.
class ParticleSystemController : public Pooled<ParticleSystemController> {
 public:
  void Activate();

 private:
  void OnDisable() override { _active = false; }
  void Update() override;

  Handle<ParticleSystem> _particleSystem;
  float _timeToFinish = 1.5f;
  float _timer = 0;
  bool _active = false;

  REFLECT(ParticleSystemController, Component, FIELDS(_particleSystem, _timeToFinish))
};

REQUEST_CHANNEL(ParticleSystemControllerReturnEventChannelSO, ParticleSystemController*);
EVENT_CHANNEL(ParticleSystemControllerEventChannelSO, ParticleSystemController*);

/// Requests an effect, places it and activates it. Null when nobody answers.
ParticleSystemController* PlayEffect(ParticleSystemControllerReturnEventChannelSO& channel, Vec3 position,
                                     Quat rotation = kNoRotation);

/// Pools one effect.
class ParticleSystemControllerPool : public AssetRefPool<ParticleSystemController> {
  void OnObjectRelease(ParticleSystemController& effect) override;
};

/// An effect pool that answers a channel.
class ListenerParticleSystemControllerPool : public ParticleSystemControllerPool {
 private:
  void OnEnable() override;

  ParticleSystemControllerReturnEventChannelSO* _onParticleSystemControllerRequested = nullptr;
  ParticleSystemControllerEventChannelSO* _onParticleSystemControllerRelaseToPool = nullptr;

  REFLECT(ListenerParticleSystemControllerPool, ParticleSystemControllerPool,
          FIELDS(_onParticleSystemControllerRequested, _onParticleSystemControllerRelaseToPool))
};

/// Answers a channel from one of several effect pools, chosen at random.
class RandomParticleSystemControllerBringer : public Component {
 public:
  void Validate(ContentCheck& check) const override;

 private:
  void OnEnable() override;

  std::vector<Handle<ParticleSystemControllerPool>> _pools;
  ParticleSystemControllerReturnEventChannelSO* _onParticleSystemControllerRequested = nullptr;

  REFLECT(RandomParticleSystemControllerBringer, Component, FIELDS(_pools, _onParticleSystemControllerRequested))
};

}  // namespace Trevanik::Kestrum::Util
