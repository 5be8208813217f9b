#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class AudioClip;
class Image;

/// Takes taps on its rectangle. While held it sinks into its image's lip, or shrinks when there is none.
class Button final : public UIComponent, public IPointerHandler {
 public:
  void SetInteractable(bool value) { interactable = value; }
  /// How far it has sunk, 0 to 1.
  float Depression() const { return _depression; }

  CallList onClick;
  bool interactable = true;
  float disabledAlpha = 0.55f;
  Handle<AudioClip> sound;

 private:
  void OnDisable() override;
  void Update() override;
  void Modify(CanvasState& state) const override;
  bool CatchesTouches() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { _isHeld = interactable; }
  void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
  void OnPointerClick(const PointerEvent&) override;

  bool _isHeld = false;
  float _depression = 0;

  REFLECT(Button, UIComponent, FIELDS(onClick, interactable, disabledAlpha, sound), METHODS(SetInteractable))
};

/// A number shown along its rectangle, which a finger can set.
class Slider final : public UIComponent, public IPointerHandler {
 public:
  float GetValue() const { return std::max(minValue, std::min(_value, maxValue)); }
  /// Clamps, and tells the listeners of a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Event<float> onValueChanged;

 private:
  void LateUpdate() override { Show(); }
  bool CatchesTouches() const override { return interactable; }
  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  bool TakesDrag(Vec2) const override { return interactable; }
  void OnDrag(const PointerEvent& pointer) override;
  void Show();

  float _value = 0;
  Handle<Image> _fill;
  Handle<RectTransform> _handle;

  REFLECT(Slider, UIComponent, FIELDS(minValue, maxValue, _value, interactable, _fill, _handle), METHODS(SetValue))
};

/// A window on a longer child, which a finger drags and flings along one axis.
class ScrollView final : public Mask, public IPointerHandler {
 public:
  /// 0 shows the bottom or the left end, 1 the top or the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  void StopMovement() { _velocity = 0; }
  void Validate(ContentCheck& check) const override;

  Handle<RectTransform> content;
  bool horizontal = false;

 private:
  void OnDisable() override;
  void LateUpdate() override;
  bool CatchesTouches() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  bool TakesDrag(Vec2 travel) const override { return std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]); }
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

  int Axis() const { return horizontal ? 0 : 1; }
  float Range() const;
  /// How far it is scrolled from the top or the left, in canvas units.
  float Offset() const;
  void SetOffset(float offset);
  float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, Range()); }

  float _velocity = 0;
  float _draggedThisFrame = 0;
  bool _isDragging = false;

  REFLECT(ScrollView, Mask, FIELDS(content, horizontal), METHODS(SetNormalizedPosition))
};

namespace Tweens {
Tween SliderValue(Slider& slider, float to, float seconds);
}

}  // namespace Engine
