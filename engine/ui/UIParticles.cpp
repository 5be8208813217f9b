/*
 * Draws a burst of particles without storing any of them: each one's place, turn and colour are
 * worked out anew from the clock and its number. Play starts a tween that moves _time on and
 * raises the two events; Draw reads _time.
 */
#include "engine/ui/UIParticles.h"

#include "engine/ui/Painter.h"

namespace Engine {

void UIParticles::OnEnable() {
  if (playOnEnable) Play();
}

void UIParticles::OnDisable() {
  // A burst that ends by itself plays on, so its events still come.
  if (loop) Stop();
}

void UIParticles::Play() {
  Stop();
  _time = 0;
  _hasFirstFinished = false;
  _clock = Tweens::Run(this, duration + lifetime, [this](float) { Advance(_time + Time::UnscaledDelta()); });
  _clock.InRealTime().SetLoops(loop ? -1 : 1).OnComplete([this] {
    // Keeps the order of the events even if no step reached the lifetime.
    FinishFirst();
    onLastParticleFinished.Raise();
  });
}

void UIParticles::Stop() { _clock.Kill(); }

void UIParticles::Advance(float time) {
  _time = time;
  if (time >= lifetime) FinishFirst();
}

void UIParticles::FinishFirst() {
  if (!std::exchange(_hasFirstFinished, true)) Guarded(this, [this] { onFirstParticleFinished.Raise(); });
}

void UIParticles::Draw(Painter& painter) const {
  if (!IsPlaying()) return;
  const float period = std::max(duration, lifetime);
  for (int i = 0; i < count; ++i) {
    // A loop of 4 starts at 0, 0.25, 0.5 and 0.75, as a last one at 1 would coincide with the
    // first; a single burst ends at 1. The max avoids dividing by zero.
    const float order = static_cast<float>(i) / static_cast<float>(loop ? count : std::max(count - 1, 1));
    float age = _time - order * (loop ? period : duration);
    if (loop && age > 0) age = Repeat(age, period);
    if (age > 0 && age < lifetime) DrawParticle(painter, i, age);
  }
}

void UIParticles::DrawParticle(Painter& painter, int index, float age) const {
  // Each particle's path is a function of its age and its number.
  RandomStream random(index + 1);
  const float life = age / lifetime;
  // The random draws must keep their order, or the paths change.
  const float angle = random.Range(0.0f, 2 * kPi);
  Vec2 position =
      Vec2(std::cos(angle), std::sin(angle)) * spread * random.Range(0.3f, 1.0f) * Eased(Ease::OutQuint, life);
  position.y -= gravity * age * age / 2;
  Color ink = colors.empty() ? color : colors[index % colors.size()];
  if (attractor) {
    const Vec2 target = transform().InverseTransformPoint(attractor->Position());
    position = Lerp(position, target, Eased(Ease::InCubic, life));
  } else {
    // Fades over the last 30% of life: at 0.85, half is left.
    ink.a *= InverseLerp(1, 0.7f, life);
  }

  const Vec2 half(size / 2 * Eased(Ease::OutBack, Clamp01(life * 6)));
  painter.SetPlacement(position, random.Range(-spin, spin) * (age + 0.5f));
  if (painter.AddPicture({-half, half}, sprite, icon, ink)) return;
  const Vec2 strip = half * Vec2(1, 0.5f);
  painter.AddShape({-strip, strip}, {size / 10}, {ink, ink, ink, ink});
}

}  // namespace Engine
