#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Small pictures that burst from its pivot, then fly to an attractor or else fall and fade. They run in real time,
/// and go on while the object is inactive, so the two events of a play always come, once each.
class UIParticles final : public Graphic {
 public:
  /// Starts afresh.
  void Play();
  /// Clears the particles, with no events.
  void Stop();
  bool IsPlaying() const { return _clock.IsActive(); }

  Handle<Sprite> sprite;
  std::string icon;             ///< Shown while there is no sprite; with neither, the particles are confetti.
  std::vector<Color> colors;    ///< Taken in turn.
  Handle<Transform> attractor;  ///< On any screen canvas.
  int count = 12;
  float size = 36;
  float spread = 110;     ///< How far the burst reaches.
  float gravity = 0;      ///< Units a second squared.
  float spin = 40;        ///< Degrees a second, at most.
  float duration = 0.4f;  ///< From the first birth to the last.
  float lifetime = 0.8f;
  bool loop = false;
  bool playOnEnable = false;
  bool maskable = true;  ///< False lets them fly out of a scrolling list.
  CallList onFirstParticleFinished;
  CallList onLastParticleFinished;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Modify(CanvasState& state) const override {
    if (!maskable) state.mask.reset();
  }
  void Draw(Painter& painter) const override;
  void DrawParticle(Painter& painter, int index, float age) const;
  void Advance(float time);
  void FinishFirst();

  Tween _clock;
  float _time = 0;
  bool _hasFirstFinished = false;

  REFLECT(UIParticles, Graphic,
          FIELDS(sprite, icon, colors, attractor, count, size, spread, gravity, spin, duration, lifetime, loop,
                 playOnEnable, maskable, onFirstParticleFinished, onLastParticleFinished),
          METHODS(Play, Stop))
};

}  // namespace Engine
