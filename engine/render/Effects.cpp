/*
 * Moves and ages the particles, trails and decals after the cameras, and turns them into quads and
 * ribbons when the batch asks through AddTo. Effects enter the shared list on enabling and leave
 * it on disabling, so an override of either must call the base version. AddTo is const and only
 * reads what AfterCameras has left behind.
 */
#include "engine/render/Effects.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/EffectBatch.h"
#include "engine/render/Enabled.h"

namespace Engine {
namespace {

constexpr size_t kMaxParticles = 500;

/// Seeds the particle systems, so that effects never draw on the gameplay stream.
struct ParticleSeeds {
  RandomStream stream{Runtime::Current().seed};
};

/// Of the fixed collider whose surface passes through the point, or zero.
Vec3 SurfaceNormalAt(Vec3 point) {
  constexpr float kReach = 0.05f;
  for (const Vec3& side : {-kForward, kUp, kRight, -kRight, kForward, -kUp}) {
    // Each ray starts 0.05 outside the point and runs 0.075 back, so it ends 0.025 behind it. The
    // first direction with a fitting hit wins.
    for (const auto& hit : Physics::RaycastAll({point + side * kReach, -side}, 1.5f * kReach, {})) {
      if (!hit.collider->isTrigger && !hit.collider->GetComponentInParent<Rigidbody>()) return hit.normal;
    }
  }
  return Vec3(0);
}

}  // namespace

void Effect::OnEnable() { Enabled<Effect>::Add(this); }
void Effect::OnDisable() { Enabled<Effect>::Remove(this); }

// Every system gets a stream of its own, so its draws depend on the order of waking and not on how
// much other systems emit.
void ParticleSystem::Awake() { _random = RandomStream(PerRun<ParticleSeeds>().stream.Next()); }

void ParticleSystem::OnEnable() {
  Effect::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Effect::OnDisable();
  _particles.clear();
  _isEmitting = false;
}

void ParticleSystem::Begin() {
  _isEmitting = true;
  _hasBurst = false;
  // Time starts below zero, and Emit does nothing until it has climbed past the delay.
  _elapsed = -delay;
  _owed = 0;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

bool ParticleSystem::IsPlaying() const {
  for (const ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
    if (system->_isEmitting || !system->_particles.empty()) return true;
  }
  return false;
}

// Emitting waits until here so that an effect can be enabled first and placed afterwards.
void ParticleSystem::AfterCameras() {
  const float seconds = Time::Delta();
  for (Particle& particle : _particles) {
    // For local particles this is the object's Y, not the world's.
    particle.velocity.y -= gravity * seconds;
    // The exponential makes drag independent of the frame rate: drag 2 leaves 37% of the speed
    // after half a second, in however many steps.
    particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (_isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  _elapsed += seconds;
  if (_elapsed < 0) return;
  if (!std::exchange(_hasBurst, true)) _owed += static_cast<float>(burst);
  // The fraction is carried over. A rate of 30 at 0.02 seconds owes 0.6, so the first frame spawns
  // none and the second spawns one and keeps 0.2.
  for (_owed += rate * seconds; _owed >= 1; --_owed) Spawn();
  // Checked after spawning, so a duration of 0 still lets the burst out once.
  _isEmitting = loop || _elapsed < duration;
}

void ParticleSystem::Spawn() {
  // Emit counts a dropped particle as paid, so no backlog bursts out later.
  if (_particles.size() == kMaxParticles) return;
  const auto draw = [this](Spread spread) { return _random.Range(spread.x, spread.y); };
  // An even draw of the cosine spreads directions evenly over the sphere's surface; an even draw
  // of the angle would crowd them around the axis. A cone of 90 draws from 0 to 1, half the
  // sphere.
  const float forward = draw({std::cos(cone * kDegToRad), 1});
  const float around = draw({0, 2 * kPi});
  const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sqrt(Clamp01(1 - forward * forward)), forward);

  // Life is kept above zero because AddTo divides by it.
  Particle particle{_random.InsideUnitSphere() * radius,
                    direction * draw(speed),
                    draw(size),
                    draw({0, 360}),
                    draw({-spin, spin}),
                    std::max(draw(life), 1e-3f),
                    0};
  if (!local) {
    particle.position = transform().TransformPoint(particle.position);
    particle.velocity = transform().TransformDirection(particle.velocity) * transform().WorldScale().x;
  }
  _particles.push_back(particle);
}

void ParticleSystem::AddTo(EffectBatch& batch) const {
  for (const Particle& particle : _particles) {
    const float gone = particle.age / particle.life;
    // Growth is fast at first: at half of its life a particle has done 75% of it.
    const float eased = 1 - (1 - gone) * (1 - gone);
    const float width = particle.size * Lerp(1.0f, grow, eased) * transform().WorldScale().x;
    const Vec3 position = local ? transform().TransformPoint(particle.position) : particle.position;
    EffectBatch::Ink ink{shape, Lerp(color, endColor.value_or(color), gone), additive};
    ink.color.a *= fade.Evaluate(gone);
    if (stretch <= 0) {
      batch.AddSprite(position, width, particle.angle, ink);
      continue;
    }
    const Vec3 velocity = local ? transform().TransformDirection(particle.velocity) : particle.velocity;
    // Half the length, as AddStreak reaches both ways. Speed 10, stretch 0.05 and width 0.2 give a
    // length of 0.7, which begins at the particle and runs ahead of it.
    const Vec3 reach = (velocity * stretch + Normalized(velocity) * width) * 0.5f;
    batch.AddStreak(position + reach, reach, width, ink);
  }
}

void TrailRenderer::OnDisable() {
  Effect::OnDisable();
  Clear();
}

void TrailRenderer::AfterCameras() {
  std::erase_if(_points, [this](const Point& point) { return Time::Now() - point.time > time; });
  const Vec3 here = transform().Position();
  // An object at rest adds no points, so its trail shrinks away as the old ones expire.
  if (emitting && (_points.empty() || Distance(_points.back().position, here) > 0.01f)) {
    _points.push_back({here, Time::Now()});
  }
}

void TrailRenderer::AddTo(EffectBatch& batch) const {
  std::vector<Vec3> path;
  for (const Point& point : _points) path.push_back(point.position);
  batch.AddRibbon(path, width, true, *this);
}

void LineRenderer::AddTo(EffectBatch& batch) const {
  std::vector<Vec3> path;
  for (const Vec3& point : points) path.push_back(local ? transform().TransformPoint(point) : point);
  batch.AddRibbon(path, width, false, *this);
}

void Decal::OnEnable() {
  Effect::OnEnable();
  _enabledAt = Time::Now();
  _surfaceNormal.reset();
}

void Decal::AfterCameras() {
  // Searched once per enabling; a zero result is stored too, so a decal that touches nothing does
  // not cast rays every frame.
  if (clings && !_surfaceNormal) _surfaceNormal = SurfaceNormalAt(transform().Position());
}

void Decal::AddTo(EffectBatch& batch) const {
  constexpr float kLift = 0.035f;
  constexpr float kFadingShare = 0.25f;
  const auto age = static_cast<float>(Time::Now() - _enabledAt);
  // Stays opaque for the first three quarters: with a life of 4, age 3 gives 1 and age 3.5 gives
  // 0.5.
  const float opacity = life > 0 ? Clamp01((life - age) / (life * kFadingShare)) : 1;
  const Vec3 normal = clings ? _surfaceNormal.value_or(Vec3(0)) : transform().Forward();
  if (opacity <= 0 || normal == Vec3(0)) return;
  const Quat rotation = clings ? LookRotation(normal) : transform().Rotation();
  batch.AddQuad(transform().Position() + normal * kLift, rotation * kRight * (size / 2), rotation * kUp * (size / 2),
                {shape, color.WithAlpha(color.a * opacity), additive});
}

}  // namespace Engine
