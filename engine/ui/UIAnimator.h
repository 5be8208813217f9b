#pragma once

#include "engine/content/Curve.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// How one object strays from its rest over the seconds of a clip; a curve that is left out changes nothing.
struct UITrack {
  Flourish At(float time) const;
  float Duration() const;

  Curve x, y, scale, rotation, alpha;

  RECORD(FIELDS(x, y, scale, rotation, alpha))
};

/// A method to call by name on the animator's object.
struct UIClipEvent {
  float time = 0;
  std::string method;

  RECORD(FIELDS(time, method))
};

/// A short animation of an object and of named objects below it. Its last pose stays.
class UIClip : public Asset, public UITrack {
 public:
  float Length() const;

  OrderedMap<std::string, UITrack> parts;
  std::vector<UIClipEvent> events;
  bool loop = false;

 private:
  REFLECT(UIClip, Asset, FIELDS(x, y, scale, rotation, alpha, parts, events, loop))
};

/// Plays `clip` from its start whenever it is enabled, and the clips of `triggers` on demand.
class UIAnimator final : public UIComponent {
 public:
  /// Null puts everything at rest.
  void Play(UIClip* next);
  void Restart() { Play(clip); }
  /// An unknown name does nothing.
  void SetTrigger(std::string_view name);
  /// Turning true plays the trigger of that name, once; turning false goes back to `clip`.
  void SetBool(std::string_view name, bool value);
  bool IsPlaying() const { return _isPlaying; }

  Handle<UIClip> clip;
  OrderedMap<std::string, UIClip*> triggers;
  bool realTime = true;

 private:
  void OnEnable() override { Restart(); }
  void OnDisable() override;
  void Update() override;
  void Pose(bool atRest);

  Handle<UIClip> _current;
  std::vector<std::string> _trueBools;
  float _time = 0;
  bool _isPlaying = false;
  int _playCount = 0;

  REFLECT(UIAnimator, UIComponent, FIELDS(clip, triggers, realTime), METHODS(SetTrigger, Restart))
};

}  // namespace Engine
