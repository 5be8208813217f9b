#pragma once

#include "engine/Engine.h"
#include "engine/content/Curve.h"

namespace Engine {

class EffectBatch;

/// The picture on a particle or a decal.
enum class EffectShape { Glow, Disc, Puff, Star, Ring, Chip, Hole, Square };
ENUM_NAMES(EffectShape, Glow, Disc, Puff, Star, Ring, Chip, Hole, Square);

/// A number drawn afresh for each particle: `[least, most]`, or one number.
using Spread = Vec2;

/// Something unlit and see-through. All effects are drawn together, after the models.
class Effect : public Component {
 public:
  virtual void AddTo(EffectBatch& batch) const = 0;

  Color color;
  float additive = 0;  ///< 0 covers what is behind it, 1 only adds light.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  REFLECT(Effect, Component, FIELDS(color, additive))
};

/// Throws particles along its object's +Z, in game time. Playing and stopping reach the systems below it too.
class ParticleSystem : public Effect {
 public:
  /// Starts again; particles in flight stay.
  void Play();
  /// Emits no more.
  void Stop();
  void Clear();
  /// True while this system or one below it emits or has particles.
  bool IsPlaying() const;
  int ParticleCount() const { return Count(_particles); }
  void AddTo(EffectBatch& batch) const override;

  bool playOnEnable = true;
  bool loop = false;   ///< Emits at `rate` until stopped.
  int burst = 0;       ///< Emitted at once.
  float rate = 0;      ///< A second, for `duration`.
  float duration = 0;  ///< Seconds.
  float delay = 0;
  bool local = false;  ///< Particles move with the object.

  EffectShape shape = EffectShape::Glow;
  Spread life{0.5f};
  Spread size{0.2f};
  Spread speed{0};
  float cone = 180;  ///< Degrees from +Z.
  float radius = 0;  ///< Of the ball in which they start.
  float gravity = 0;
  float drag = 0;
  float spin = 0;     ///< Degrees a second, at most.
  float stretch = 0;  ///< Drawn as long as the way that it flies in this many seconds.
  float grow = 1;     ///< The last size as a share of the first.
  std::optional<Color> endColor;
  Curve fade{{{0.4f, 1}, {1, 0}}};  ///< Opacity over the share of life gone.

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size, angle, spin, life, age;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AfterCameras() override;
  void Begin();
  void Emit(float seconds);
  void Spawn();

  std::vector<Particle> _particles;
  RandomStream _random;
  bool _isEmitting = false;
  bool _hasBurst = false;
  float _elapsed = 0;
  float _owed = 0;

  REFLECT(ParticleSystem, Effect,
          FIELDS(playOnEnable, loop, burst, rate, duration, delay, local, shape, life, size, speed, cone, radius,
                 gravity, drag, spin, stretch, grow, endColor, fade),
          METHODS(Play, Stop, Clear))
};

/// A ribbon that thins and fades along the way that its object has come.
class TrailRenderer : public Effect {
 public:
  /// Call after moving the object somewhere new.
  void Clear() { _points.clear(); }
  void AddTo(EffectBatch& batch) const override;

  float time = 0.2f;  ///< Game seconds for which a point lasts.
  float width = 0.05f;
  bool emitting = true;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  void OnDisable() override;
  void AfterCameras() override;

  std::vector<Point> _points;

  REFLECT(TrailRenderer, Effect, FIELDS(time, width, emitting), METHODS(Clear))
};

/// A ribbon through given points.
class LineRenderer : public Effect {
 public:
  void AddTo(EffectBatch& batch) const override;

  std::vector<Vec3> points;
  bool local = false;  ///< The points are in the object's space, not the world's.
  float width = 0.02f;

 private:
  REFLECT(LineRenderer, Effect, FIELDS(points, local, width))
};

/// A flat mark in its object's XY plane, seen from both sides: turn +Z along the normal of the surface.
class Decal : public Effect {
 public:
  void AddTo(EffectBatch& batch) const override;

  EffectShape shape = EffectShape::Hole;
  float size = 0.15f;
  float life = 0;  ///< Game seconds from being enabled until it has faded; 0 lasts.
  /// Ignores the object's rotation and lies on the fixed collider that it touches; unseen where there is none.
  bool clings = false;

 private:
  void OnEnable() override;
  void AfterCameras() override;

  double _enabledAt = 0;
  std::optional<Vec3> _surfaceNormal;  ///< Zero once none has been found.

  REFLECT(Decal, Effect, FIELDS(shape, size, life, clings))
};

}  // namespace Engine
