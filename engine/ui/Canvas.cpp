/*
 * Lays out, draws and hit-tests the interface by walking object trees. Enabled canvases register
 * in a list that belongs to the run; its system refreshes them in the Layout phase, laying out
 * again only roots whose digest changed, and paints them when the renderer asks. Drawing and
 * hit-testing share one walk, which hands a state of matrix, alpha, touch flags and mask down the
 * tree, so both see the same order and the same masks.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Graphic.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelStage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Pointer.h"

namespace Engine {
namespace {

/// An object's enabled components, sorted by what a canvas wants of them.
struct Parts {
  explicit Parts(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      const std::type_info& type = typeid(*component);
      // The canvas and the stage are noted even when disabled, because a walk must stop at a
      // disabled canvas and leave a stage's children alone.
      if (type == typeid(Canvas)) canvas = static_cast<Canvas*>(component.get());
      if (type == typeid(ModelStage)) stage = static_cast<ModelStage*>(component.get());
      if (!component->IsEnabled() || count == storage.size()) continue;
      if (auto* part = dynamic_cast<UIComponent*>(component.get())) storage[count++] = part;
    }
  }

  auto begin() const { return storage.begin(); }
  auto end() const { return storage.begin() + count; }

  std::array<UIComponent*, 12> storage;
  size_t count = 0;
  Canvas* canvas = nullptr;
  ModelStage* stage = nullptr;
};

// Inactive children are left out, so switching one on or off changes the digest. What hangs below
// a stage does not count.
void Digest(const SceneObject& object, LayoutDigest& digest) {
  const Parts parts(object);
  digest.Add(std::array<const void*, 2>{&object, object.transform().Parent()}, parts.count);
  for (const UIComponent* part : parts) part->AddTo(digest);
  if (parts.stage) return;
  for (const Transform* child : object.transform().Children()) {
    if (child->object().IsActiveSelf()) Digest(child->object(), digest);
  }
}

bool IsSortedApart(const Canvas& canvas) { return canvas.sortOrder != 0 || canvas.IsRoot(); }

/// Visits one canvas in drawing order, leaving out the canvases within it that have a turn of their own.
struct Walk {
  void Run(const Canvas& canvas, const Mat4& worldToClip) const { Enter(canvas.object(), {worldToClip}, &canvas); }

  void Enter(const SceneObject& object, CanvasState state, const Canvas* root) const {
    const Vec3 scale = object.transform().LocalScale();
    if (!object.IsActiveSelf() || scale.x == 0 || scale.y == 0) return;
    const Parts parts(object);
    // Other canvases are cut out here: a disabled one hides all below it, and one sorted apart is
    // walked in its own turn.
    if (parts.canvas && parts.canvas != root && (!parts.canvas->IsEnabled() || IsSortedApart(*parts.canvas))) return;

    // All parts change the state before any is visited, so a mask or group also governs parts that
    // precede it on its object.
    for (const UIComponent* part : parts) part->Modify(state);
    // Only painting stops at full transparency. Hit-testing goes on, so an invisible part can
    // still catch touches.
    if (painter && state.alpha <= 0) return;
    for (UIComponent* part : parts) visit(*part, state);
    if (parts.stage) return painter ? painter->AddStage(*parts.stage, state) : void();
    for (const Transform* child : object.transform().Children()) Enter(child->object(), state, root);
  }

  const UI::Visitor& visit;
  Painter* painter = nullptr;
};

// Maps 0 to -1 and the screen's size to 1: on a width of 1000, x = 250 becomes 250 * 0.002 - 1 =
// -0.5.
Mat4 PixelsToClip() {
  const Vec2 scale = 2.0f / ScreenSize();
  return ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(scale, 0));
}

/// Lays out, draws and feeds touches to the enabled canvases.
class CanvasSystem : public Listener {
 public:
  CanvasSystem() {
    Listen(Runtime::Current().On(Phase::Input), [] { UI::DispatchTouches(); });
    Listen(Runtime::Current().On(Phase::Layout), &CanvasSystem::RefreshAll);
    Listen(PerRun<Renderer>().onDrawInWorld, [this](const Camera& camera) { DrawWorld(camera, false); });
    Listen(PerRun<Renderer>().onDrawInterface, &CanvasSystem::DrawScreen);
  }

  /// From back to front.
  std::vector<Canvas*> OnScreen() const {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : canvases) {
      if (canvas->mode != CanvasMode::World && IsSortedApart(*canvas)) sorted.push_back(canvas);
    }
    // The distance is negated to put farther canvases first: of 100 and 50, -100 sorts before -50.
    // Ties keep the order of enabling.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
      return std::pair(a->sortOrder, -a->planeDistance) < std::pair(b->sortOrder, -b->planeDistance);
    });
    return sorted;
  }

  std::vector<Canvas*> canvases;

 private:
  void RefreshAll() {
    // Walks a copy, since enabling or disabling a canvas meanwhile would change the list.
    for (Canvas* canvas : std::vector(canvases)) Guarded(canvas, [&] { canvas->Refresh(); });
  }

  void DrawScreen() {
    // See-through world canvases come first, in the camera's viewport, so that screen canvases
    // cover them.
    if (const Camera* camera = Camera::Main()) {
      Gl::SetViewport(camera->PixelRect());
      DrawWorld(*camera, true);
      Gl::SetViewport({Vec2(0), ScreenSize()});
    }
    Paint(OnScreen(), PixelsToClip(), ScreenSize(), Gl::Depth::Off);
  }

  void DrawWorld(const Camera& camera, bool seeThrough) {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : canvases) {
      if (canvas->mode == CanvasMode::World && canvas->seeThrough == seeThrough) sorted.push_back(canvas);
    }
    const auto order = [eye = camera.transform().Position()](const Canvas* canvas) {
      return std::pair(canvas->sortOrder, -Distance(eye, canvas->transform().Position()));
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](Canvas* a, Canvas* b) { return order(a) < order(b); });
    Paint(sorted, camera.WorldToClip(), camera.PixelRect().Size(), seeThrough ? Gl::Depth::Off : Gl::Depth::Test);
  }

  void Paint(const std::vector<Canvas*>& sorted, const Mat4& worldToClip, Vec2 viewport, Gl::Depth depth) {
    if (sorted.empty()) return;
    _painter.Begin(viewport);
    const UI::Visitor draw = [this](UIComponent& part, const CanvasState& state) {
      _painter.SetObject(part.transform(), state);
      part.Draw(_painter);
    };
    for (const Canvas* canvas : sorted) Walk{draw, &_painter}.Run(*canvas, worldToClip);
    _painter.End(depth);
  }

  Painter _painter;
};

}  // namespace

bool Canvas::IsRoot() const {
  const Transform* parent = transform().Parent();
  return mode == CanvasMode::World || !parent || !parent->object().GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
  PerRun<CanvasSystem>().canvases.push_back(this);
  Refresh();
}

void Canvas::OnDisable() { std::erase(PerRun<CanvasSystem>().canvases, this); }

void Canvas::Modify(CanvasState& state) const {
  if (!apparentScale) return;
  const Mat4 toClip = state.worldToClip * transform().LocalToWorld();
  // How large the canvas looks against the reference height, as clip space is 2 high. With limits
  // of 1 and 2, a scale of 0.5 is doubled and one of 4 halved. Behind a perspective camera w is
  // negative, and nothing is changed.
  const float scale = glm::length(Vec2(toClip[1])) / toClip[3].w * kReferenceSize.y / 2;
  if (scale > 0)
    Flourish{.scale = glm::clamp(scale, apparentScale->x, apparentScale->y) / scale}.Apply(transform(), state);
}

void Canvas::FitToScreen() {
  const Camera* camera = mode != CanvasMode::Camera ? nullptr : worldCamera ? worldCamera.Get() : Camera::Main();
  const Rect area = camera ? camera->PixelRect() : Rect{Vec2(0), ScreenSize()};
  const Vec2 ratio = area.Size() / kReferenceSize;
  // The smaller ratio lets the whole reference size fit, and the other axis gets more room: ratios
  // of 2 and 1.5 give a scale of 1.5 and a width a third above the reference. The floor keeps the
  // divisions below finite for an empty area.
  const float scale = std::max(std::min(ratio.x, ratio.y), 0.01f);
  for (int axis = 0; axis < 2; ++axis) rect().DriveSize(axis, area.Size()[axis] / scale);
  transform().SetLocalScale(Vec3(scale));
  rect().SetScreenPosition(area.Center());
}

void Canvas::Refresh() {
  if (!IsRoot()) return;
  if (mode != CanvasMode::World) FitToScreen();
  const auto digest = [this] {
    LayoutDigest sum;
    Digest(object(), sum);
    return sum.value;
  };
  if (digest() == _digest) return;
  rect().Relayout();
  // Summed again, because the layout may change what the digest covers; the sum from before would
  // then ask for another layout next time.
  _digest = digest();
  ++_layoutCount;
}

void CanvasGroup::Modify(CanvasState& state) const {
  // Groups combine: 0.5 within 0.5 gives 0.25, and no inner group can undo a false flag.
  state.alpha *= Clamp01(alpha);
  state.interactable &= interactable;
  state.blocksTouches &= blocksTouches;
}

void Mask::Modify(CanvasState& state) const {
  const Rect own = ProjectRect(state.worldToClip * transform().LocalToWorld(), rect().LocalRect(), ScreenSize());
  const Rect outer = state.mask.value_or(own);
  const Vec2 min = glm::max(own.min, outer.min);
  // Nested masks intersect. Where they do not meet, the maximum is raised to the minimum: 0..10
  // within 20..30 gives 20..20, empty and not inside out.
  state.mask = {min, glm::max(glm::min(own.max, outer.max), min)};
}

void UI::VisitScreen(const Visitor& visit) {
  for (const Canvas* canvas : PerRun<CanvasSystem>().OnScreen()) Walk{visit}.Run(*canvas, PixelsToClip());
}

bool Graphic::IsShown() const {
  // Stays false when the walk never gets here, as under an inactive object. A mask counts by the
  // graphic's centre alone.
  bool isShown = false;
  UI::VisitScreen([&](UIComponent& part, const CanvasState& state) {
    if (&part != this) return;
    isShown = state.alpha * color.a > 0 && (!state.mask || state.mask->Contains(rect().ScreenRect().Center()));
  });
  return isShown;
}

SceneObject* UI::HitAt(Vec2 pixels) {
  SceneObject* topmost = nullptr;
  VisitScreen([&](UIComponent& part, const CanvasState& state) {
    if (!state.blocksTouches || !part.CatchesTouches() || (state.mask && !state.mask->Contains(pixels))) return;
    // The walk goes from back to front, so the last hit is the topmost.
    if (part.rect().ContainsScreenPoint(pixels)) topmost = &part.object();
  });
  return topmost;
}

Tween Tweens::Fade(CanvasGroup& group, float to, float seconds) {
  return To(
      &group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; }, to, seconds);
}

}  // namespace Engine
