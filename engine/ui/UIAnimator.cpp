/*
 * Plays clips by writing a Flourish to the animator's own rectangle and to those of the named
 * parts below it. Play puts the old clip's objects at rest, then poses the new one at time zero;
 * Update moves the time on, poses again, and calls the events that were passed.
 */
#include "engine/ui/UIAnimator.h"

namespace Engine {

Flourish UITrack::At(float time) const {
  // Scale and alpha are factors, so an empty curve must give 1 to change nothing.
  const auto factor = [&](const Curve& curve) { return curve.points.empty() ? 1 : curve.Evaluate(time); };
  return {{x.Evaluate(time), y.Evaluate(time)}, factor(scale), rotation.Evaluate(time), factor(alpha)};
}

float UITrack::Duration() const {
  return std::max({x.Duration(), y.Duration(), scale.Duration(), rotation.Duration(), alpha.Duration()});
}

float UIClip::Length() const {
  float length = Duration();
  for (const auto& [name, track] : parts) length = std::max(length, track.Duration());
  for (const UIClipEvent& event : events) length = std::max(length, event.time);
  return length;
}

void UIAnimator::Play(UIClip* next) {
  // Must come before the switch, while _current still names the parts to reset.
  Pose(true);
  _current = next;
  _time = 0;
  _isPlaying = next != nullptr;
  ++_playCount;
  Pose(false);
}

void UIAnimator::SetTrigger(std::string_view name) {
  if (UIClip* next = triggers.GetOr(name)) Play(next);
}

void UIAnimator::SetBool(std::string_view name, bool value) {
  if (value && AddUnique(_trueBools, std::string(name))) SetTrigger(name);
  if (!value && RemoveFirst(_trueBools, name)) Restart();
}

void UIAnimator::OnDisable() {
  _trueBools.clear();
  Play(nullptr);
}

void UIAnimator::Update() {
  const float step = realTime ? Time::UnscaledDelta() : Time::Delta();
  if (!_isPlaying || step <= 0) return;
  const UIClip& playing = *_current;
  const float from = _time;
  const float to = from + step;
  // Strictly past the end, so an event right at the end still falls within a step: with length 1,
  // it fires in the step from 1.0 to 1.05.
  const bool ends = to > playing.Length();
  _time = ends && playing.loop ? 0 : to;
  _isPlaying = !ends || playing.loop;
  Pose(false);

  // An event may start another clip, or disable the object.
  const int play = _playCount;
  for (const UIClipEvent& event : playing.events) {
    // A changed count means that an event called Play, so the rest of the old clip's events are
    // dropped.
    if (play != _playCount || event.time < from || event.time >= to) continue;
    if (!object().Call(event.method)) Log::Error("{}: no component has the method {}", Describe(), event.method);
  }
}

void UIAnimator::Pose(bool atRest) {
  if (!_current) return;
  rect().flourish = atRest ? Flourish() : _current->At(_time);
  for (const auto& [name, track] : _current->parts) {
    if (Transform* part = transform().Find(name))
      RectOf(part->object()).flourish = atRest ? Flourish() : track.At(_time);
  }
}

}  // namespace Engine
