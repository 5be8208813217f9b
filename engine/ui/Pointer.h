#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// One finger, in screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};
};

/// For a component that hears touches. They go to the nearest object, from the one touched upward, that has one.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the finger lifts, and also when a drag takes it away.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

  /// Asked, from the touched object upward, once the finger has travelled a little.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Lets content and code hear the touches on a rectangle.
class PointerEvents final : public UIComponent, public IPointerHandler {
 public:
  CallList onDown;
  CallList onUp;
  CallList onClick;
  CallList onEnter;
  CallList onExit;

 private:
  bool CatchesTouches() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
  void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
  void OnPointerEnter(const PointerEvent&) override { onEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { onExit.Raise(); }

  REFLECT(PointerEvents, UIComponent, FIELDS(onDown, onUp, onClick, onEnter, onExit))
};

namespace UI {

/// The object whose handlers would hear a touch at those pixels, or null.
SceneObject* HandlerAt(Vec2 pixels);
/// Hands this frame's touches to their handlers.
void DispatchTouches();

}  // namespace UI
}  // namespace Engine
