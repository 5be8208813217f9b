#pragma once

#include "engine/ui/Widgets.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::Snap {

/// Positions are a scroll view's normalized ones, along the axis that it scrolls.
namespace ScrollViewFocusFunctions {

/// The position that centres a point, measured from the content's lower left corner. Content that fits stays put.
float CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);
float CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item);

/// Eases out to the position over 1 / speed seconds of real time.
Routine LerpToScrollPositionCoroutine(Handle<ScrollView> scrollView, float targetNormalizedPos, float speed);
Routine FocusOnItemCoroutine(Handle<ScrollView> scrollView, Handle<RectTransform> item, float speed);

}  // namespace ScrollViewFocusFunctions

/// Glides a list to the entry that matters.
class SnapFocusController : public Component {
 public:
  void AddMember(SceneObject* newMember) { AddUnique(_rectTransforms, &RectOf(*newMember)); }
  void Remove(SceneObject* member) { RemoveFirst(_rectTransforms, &RectOf(*member)); }
  int MemberCount() const { return Count(_rectTransforms); }

  /// Glides, whatever its name says, to the member at that index.
  void AutoSnapInstant(int target) { MoveToTarget(_rectTransforms.at(target)); }
  void MoveToTarget(RectTransform* item);
  /// Jumps to the bottom and, after a wait, glides to `_center`. Touches are blocked meanwhile.
  void AutoMoveZeroToUpper();
  void BlockClickStatus(bool status);

 private:
  void OnDisable() override { BlockClickStatus(false); }
  Routine OpeningGlide();

  Handle<ScrollView> _scrollRect;
  Handle<RectTransform> _center;
  Handle<SceneObject> _clickBlockUI;
  float _waitSec = 1;
  float _scrollSpeed = 2;  ///< Glides a second; also the seconds that the block stays once the opening glide starts.

  std::vector<Handle<RectTransform>> _rectTransforms;
  RoutineHandle _glide;
  RoutineHandle _opening;

  REFLECT(SnapFocusController, Component, FIELDS(_scrollRect, _center, _clickBlockUI, _waitSec, _scrollSpeed),
          METHODS(AutoSnapInstant, AutoMoveZeroToUpper, BlockClickStatus))
};

}  // namespace Trevanik::Kestrum::Snap
