/*
 * Scrolls a list until a chosen entry sits in the middle of the view. The item's centre becomes a
 * point in the content, the point becomes a normalized position, and a routine eases the view
 * there. The controller holds one handle for the glide and one for the opening sequence, and stops
 * the old routine before it starts a new one.
 */
#include "game/ui/scroll/SnapFocusController.h"

#include "engine/tween/Tween.h"

namespace Trevanik::Kestrum::Snap {
namespace ScrollViewFocusFunctions {

float CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
  const int axis = scrollView.horizontal ? 0 : 1;
  const Transform& content = scrollView.content->transform();
  const float scale = content.LocalScale()[axis];
  const float length = scrollView.content->Size()[axis] * scale;
  const float visible = RectOf(content.Parent()->object()).Size()[axis];
  if (length <= visible) return scrollView.NormalizedPosition();
  // Half the view is taken off to centre the point: at scale 1, point 500 in a length of 1000 with
  // 400 visible gives (500 - 200) / 600 = 0.5. Near the ends the clamp takes over, and the return
  // above keeps the divisor positive.
  return Clamp01((focusPoint[axis] * scale - visible / 2) / (length - visible));
}

float CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item) {
  const RectTransform& content = *scrollView.content;
  const Vec3 inWorld = item.transform().TransformPoint(Vec3(item.LocalRect().Center(), 0));
  const Vec2 inContent = content.transform().InverseTransformPoint(inWorld);
  // The inverse transform measures from the pivot, so this shifts the origin to the corner: with
  // size 1000 and pivot 0.5, -200 becomes 300.
  return CalculateFocusedScrollPosition(scrollView, inContent + content.Size() * content.Pivot());
}

Routine LerpToScrollPositionCoroutine(Handle<ScrollView> scrollView, float targetNormalizedPos, float speed) {
  const float start = scrollView->NormalizedPosition();
  scrollView->StopMovement();
  // The speed must be above zero, or the loop would not end.
  for (float t = 0; t < 1; t += speed * Time::UnscaledDelta()) {
    scrollView->SetNormalizedPosition(Lerp(start, targetNormalizedPos, Eased(Ease::OutQuad, t)));
    co_await NextFrame();
  }
  // The loop ends before it has drawn t = 1, so the exact target is set here.
  scrollView->SetNormalizedPosition(targetNormalizedPos);
}

Routine FocusOnItemCoroutine(Handle<ScrollView> scrollView, Handle<RectTransform> item, float speed) {
  scrollView->rect().Relayout();  // The item may have been added in this frame.
  co_await LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(*scrollView, *item), speed);
}

}  // namespace ScrollViewFocusFunctions

void SnapFocusController::MoveToTarget(RectTransform* item) {
  _glide.Stop();
  _glide = StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(_scrollRect, item, _scrollSpeed));
}

void SnapFocusController::AutoMoveZeroToUpper() {
  _glide.Stop();
  _opening.Stop();
  _opening = StartRoutine(OpeningGlide());
}

Routine SnapFocusController::OpeningGlide() {
  BlockClickStatus(true);
  _scrollRect->rect().Relayout();
  _scrollRect->SetNormalizedPosition(0);
  co_await Seconds(_waitSec);
  MoveToTarget(_center);
  co_await Seconds(_scrollSpeed);
  BlockClickStatus(false);
}

void SnapFocusController::BlockClickStatus(bool status) {
  // The blocker is optional. OnDisable() comes here too, which lifts a block left by an opening
  // that was cut short.
  if (_clickBlockUI) _clickBlockUI->SetActive(status);
}

}  // namespace Trevanik::Kestrum::Snap
