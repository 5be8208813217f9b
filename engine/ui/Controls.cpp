/*
 * Turns touches into presses, slider values and scrolled content. Touch handlers act at once,
 * while the frame updates ease what goes on without a finger: a button's sinking, a fling, the
 * pull back from an overshoot. A scroll's offset is not stored but read back from where its
 * content stands, so scrolling goes through SetOffset, and the velocity is what outlives a drag.
 */
#include "engine/ui/Controls.h"

#include "engine/audio/Audio.h"
#include "engine/content/ContentCheck.h"
#include "engine/ui/ButtonSounds.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kPressedShrink = 0.07f;

// Rates of exponential decay, per second.
constexpr float kFlingDecay = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kOvershootBrake = 35;
constexpr float kOvershootGrip = 0.35f;
constexpr float kSlowestFling = 4;

}  // namespace

void Button::OnDisable() {
  _isHeld = false;
  _depression = 0;
}

void Button::Update() { _depression = MoveTowards(_depression, _isHeld, Time::UnscaledDelta() / kSinkSeconds); }

void Button::Modify(CanvasState& state) const {
  Flourish look{.alpha = interactable ? 1 : disabledAlpha};
  if (_depression > 0) {
    const Image* image = GetComponent<Image>();
    if (image && image->lip > 0) {
      // DrawShape shortens the lip by the same share, so its lower edge stays put: with a lip of
      // 10 at 0.4, the face drops 4 and 6 of the lip still show.
      look.offset.y = -image->lip * _depression;
    } else {
      look.scale = 1 - kPressedShrink * _depression;
      // Moves the centre back from c * scale to c, so the button shrinks about its middle wherever
      // its pivot is.
      look.offset = rect().LocalRect().Center() * (1 - look.scale);
    }
  }
  look.Apply(transform(), state);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  if (sound && PerRun<ButtonSounds>().areAudible.Ask(true)) {
    AudioSource* source = GetComponent<AudioSource>();
    (source ? *source : object().AddComponent<AudioSource>()).PlayOneShot(sound);
  }
  onClick.Raise();
}

void Slider::SetValue(float value) {
  // Both readings are clamped, so pushing a slider further when it is at its end raises nothing.
  const float before = GetValue();
  SetValueWithoutNotify(value);
  if (GetValue() != before) onValueChanged.Raise(GetValue());
}

void Slider::SetValueWithoutNotify(float value) {
  _value = std::max(minValue, std::min(value, maxValue));
  Show();
}

void Slider::OnDrag(const PointerEvent& pointer) {
  if (!interactable) return;
  const Rect track = rect().LocalRect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, rect().ScreenToLocal(pointer.position).x)));
}

void Slider::Show() {
  const float share = InverseLerp(minValue, maxValue, GetValue());
  if (_fill) _fill->SetFillAmount(share);
  if (_handle && _handle->GetAnchors().min.x != share) _handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void ScrollView::Validate(ContentCheck& check) const {
  check.Require(content && content->transform().Parent() == &transform(), "content", "a child with a Rect");
}

float ScrollView::Range() const { return std::max((content->Size() - rect().Size())[Axis()], 0.0f); }

float ScrollView::Offset() const {
  const Vec2 pivot = content->transform().LocalPosition();
  const Rect view = rect().LocalRect();
  const Rect inner = content->LocalRect();
  // Both grow as later content comes into view: a content top at 250 over a view top at 200 is an
  // offset of 50.
  return horizontal ? view.min.x - (pivot.x + inner.min.x) : pivot.y + inner.max.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
  // The content is placed first, so that Offset reads where its anchors now put it.
  content->Place();
  const float change = offset - Offset();
  content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

float ScrollView::NormalizedPosition() const {
  const float share = Range() > 0 ? Offset() / Range() : 0;
  return horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
  rect().Relayout();
  StopMovement();
  SetOffset(Range() * Clamp01(horizontal ? position : 1 - position));
}

void ScrollView::OnDisable() {
  _isDragging = false;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  _isDragging = true;
  const float travel = (horizontal ? -pointer.delta.x : pointer.delta.y) / transform().WorldScale().x;
  const float change = travel * (Overshoot() == 0 ? 1 : kOvershootGrip);
  SetOffset(Offset() + change);
  _draggedThisFrame += change;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  const float dragged = std::exchange(_draggedThisFrame, 0);
  if (seconds <= 0) return;
  if (_isDragging || dragged != 0) {
    // A finger held still feeds in zeros, so letting go after a pause does not fling.
    _velocity = Lerp(_velocity, dragged / seconds, 20 * seconds);
    return;
  }

  const float overshoot = Overshoot();
  if (overshoot == 0 && _velocity == 0) return;
  _velocity *= std::exp(-(overshoot == 0 ? kFlingDecay : kOvershootBrake) * seconds);
  if (std::abs(_velocity) < kSlowestFling) _velocity = 0;
  // What remains depends on elapsed time, not on the frame rate: 50 units past the end become
  // about 39.6 after a sixtieth of a second.
  const float left = std::abs(overshoot) < 0.1f ? 0 : overshoot * std::exp(-kSpringBack * seconds);
  SetOffset(Offset() - overshoot + left + _velocity * seconds);
}

Tween Tweens::SliderValue(Slider& slider, float to, float seconds) {
  return To(
      &slider, [&slider] { return slider.GetValue(); }, [&slider](float value) { slider.SetValue(value); }, to,
      seconds);
}

}  // namespace Engine
