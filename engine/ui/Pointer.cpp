/*
 * Turns each frame's touches into handler calls, with one Finger per touch id kept from its first
 * touch until it lifts. DispatchTouches feeds a touch to Follow, which updates the hovered object,
 * then the press or the drag; Lift ends them and decides on a click. Targets are found by walking
 * up from the object hit to the nearest one with a willing handler.
 */
#include "engine/ui/Pointer.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// How far a finger travels before it drags, in canvas units.
constexpr float kDragThreshold = 10;

// The list is complete before a handler runs, so handlers may add or remove components. Handles
// let Send skip one that has gone in the meantime.
std::vector<Handle<IPointerHandler>> HandlersOf(const SceneObject* object) {
  std::vector<Handle<IPointerHandler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<IPointerHandler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

void Send(SceneObject* object, void (IPointerHandler::*method)(const PointerEvent&), const PointerEvent& pointer) {
  for (IPointerHandler* handler : HandlersOf(object)) {
    if (handler) Guarded(object, [&] { (handler->*method)(pointer); });
  }
}

/// The nearest object, from this one upward, with a handler that passes the test.
template <class Test>
SceneObject* Nearest(SceneObject* object, Test test) {
  for (Transform* at = object ? &object->transform() : nullptr; at; at = at->Parent()) {
    for (const IPointerHandler* handler : HandlersOf(&at->object())) {
      if (test(*handler)) return &at->object();
    }
  }
  return nullptr;
}

bool IsInteractable(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->Parent()) {
    const auto* group = at->object().GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

/// What one finger is doing to the interface.
class Finger {
 public:
  void Follow(const Touch& touch) {
    _pointer = {touch.finger, touch.position, touch.delta};
    if (touch.phase == TouchPhase::Stationary) return;
    Hover(UI::HandlerAt(touch.position));
    if (touch.phase == TouchPhase::Began) {
      _start = touch.position;
      _pressed = _hovered;
      return Send(_pressed, &IPointerHandler::OnPointerDown, _pointer);
    }
    // Asked before OnDrag is sent, so the movement that starts a drag is also the first one
    // delivered.
    if (!_hasTravelled) LookForDrag();
    if (touch.delta != Vec2(0)) Send(_dragged, &IPointerHandler::OnDrag, _pointer);
  }

  void Lift(bool mayClick) {
    // Decided before anything is sent, because the handlers called below may change what is
    // pressed or hovered.
    const bool clicks = mayClick && _pressed == _hovered && !_dragged;
    Send(_pressed, &IPointerHandler::OnPointerUp, _pointer);
    Send(_dragged, &IPointerHandler::OnEndDrag, _pointer);
    if (clicks) Send(_pressed, &IPointerHandler::OnPointerClick, _pointer);
    Hover(nullptr);
  }

 private:
  void Hover(SceneObject* object) {
    if (object == _hovered) return;
    Send(std::exchange(_hovered, object), &IPointerHandler::OnPointerExit, _pointer);
    Send(_hovered, &IPointerHandler::OnPointerEnter, _pointer);
  }

  void LookForDrag() {
    const Vec2 travel = _pointer.position - _start;
    // The threshold grows with the object's world scale: at a scale of 2 the finger must travel 20
    // pixels.
    if (!_pressed || glm::length(travel) < kDragThreshold * _pressed->transform().WorldScale().x) return;
    // Set even if no handler takes the drag, so the question is put once per touch; the press then
    // stays and can still click.
    _hasTravelled = true;
    _dragged = Nearest(_pressed, [&](const IPointerHandler& handler) { return handler.TakesDrag(travel); });
    // When an ancestor takes the drag, the pressed object is released at once and forgotten, so
    // Lift does not release it again.
    if (_dragged && _dragged != _pressed)
      Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _pointer);
  }

  PointerEvent _pointer;
  Vec2 _start{0};
  bool _hasTravelled = false;
  Handle<SceneObject> _hovered;
  Handle<SceneObject> _pressed;
  Handle<SceneObject> _dragged;
};

struct Fingers {
  std::map<int, Finger> down;
};

}  // namespace

SceneObject* UI::HandlerAt(Vec2 pixels) {
  // A nearest handler that is not interactable ends the search with null; the touch does not pass
  // to a handler further up.
  SceneObject* object = Nearest(HitAt(pixels), [](const IPointerHandler&) { return true; });
  return object && IsInteractable(*object) ? object : nullptr;
}

void UI::DispatchTouches() {
  std::map<int, Finger>& down = PerRun<Fingers>().down;
  // A tool has captured the touches.
  if (Input::Touches().empty()) {
    // The map is emptied before the handlers run, and no clicks are sent.
    for (auto& [id, finger] : std::exchange(down, {})) finger.Lift(false);
  }
  for (const Touch& touch : Input::Touches()) {
    down[touch.finger].Follow(touch);
    // Follow has already moved the hover to the final position, which the click depends on. Taking
    // the finger out gives the next touch with this id a fresh state.
    if (touch.phase == TouchPhase::Ended) down.extract(touch.finger).mapped().Lift(true);
  }
}

}  // namespace Engine
