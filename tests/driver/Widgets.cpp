#include "tests/driver/Widgets.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

constexpr float kFaintest = 0.05f;
/// As near to opaque as a byte of alpha comes below 1.
constexpr float kOpaque = 0.99f;
/// Out of the way of the fingers that scripts number.
constexpr int kTappingFinger = 9;

bool IsControl(UIComponent& part) { return dynamic_cast<IPointerHandler*>(&part) && part.CatchesTouches(); }

bool IsNamed(const Widget& widget, std::string_view name) { return PathFits(widget.object->Path(), name); }

/// The frontmost of the widgets, listed back to front, that is a control and that the object is or lies on.
std::optional<size_t> ControlOf(const std::vector<Widget>& all, const SceneObject& object) {
  for (size_t control = all.size(); control-- > 0;) {
    if (all[control].isControl && object.transform().IsWithin(all[control].object->transform())) return control;
  }
  return std::nullopt;
}

/// In the order that `screen` lists them: for each widget with that name or text, the frontmost control that it is or
/// lies on, once.
std::vector<Widget> ControlsMatching(std::string_view wanted, bool byName, bool byText) {
  const std::vector<Widget> all = VisibleWidgets();
  std::vector<size_t> found;
  for (const Widget& widget : all) {
    if (!(byName && IsNamed(widget, wanted)) && !(byText && widget.text == wanted)) continue;
    const std::optional<size_t> control = ControlOf(all, *widget.object);
    if (control && !Contains(found, *control)) found.push_back(*control);
  }
  std::ranges::sort(found);
  std::vector<Widget> controls;
  for (const size_t control : found) controls.push_back(all[control]);
  return controls;
}

/// The control that a named object is or lies on. The object is numbered as every command numbers them, so that
/// `tap Name#4` and `get Name#4@SceneObject` are one object; without a number, the name is to fit one control.
Widget NamedControl(std::string_view wanted) {
  const auto [name, number] = SplitOrdinal(wanted);
  const std::vector<Widget> all = VisibleWidgets();
  const std::vector<SceneObject*> objects = NumberedObjects();
  const auto isShown = [&](const SceneObject& object) {
    return std::ranges::any_of(all, [&](const Widget& widget) { return widget.object == &object; });
  };
  if (number) {
    std::vector<std::string> paths;
    for (const SceneObject* object : objects) paths.push_back(object->Path());
    const SceneObject& object = *objects[PickOne(paths, wanted, "object")];
    const std::optional<size_t> control = isShown(object) ? ControlOf(all, object) : std::nullopt;
    if (control) return all[*control];
    throw CommandError(fmt::format("{} ({}) {}", wanted, object.Path(),
                                   isShown(object) ? "lies on no control" : "is not on the screen"));
  }
  std::vector<size_t> controls;
  std::vector<std::pair<std::string, size_t>> numbered;
  size_t count = 0;
  for (const SceneObject* object : objects) {
    if (!PathFits(object->Path(), name)) continue;
    ++count;
    const std::optional<size_t> control = isShown(*object) ? ControlOf(all, *object) : std::nullopt;
    if (!control || Contains(controls, *control)) continue;
    controls.push_back(*control);
    numbered.emplace_back(object->Path(), count);
  }
  if (controls.empty()) throw CommandError("nothing to tap called " + name + " is on the screen");
  if (controls.size() > 1) RefuseSeveral(wanted, "control", numbered);
  return all[controls[0]];
}

/// The one control with that text; with #N, the Nth of those, in the order of the screen.
Widget ControlWithText(std::string_view wanted) {
  const std::vector<Widget> controls = ControlsMatching(SplitOrdinal(wanted).first, false, true);
  if (controls.empty()) throw CommandError("nothing to tap called " + SplitOrdinal(wanted).first + " is on the screen");
  std::vector<std::string> paths;
  for (const Widget& control : controls) paths.push_back(control.object->Path());
  return controls[PickFitting(paths, wanted, "control")];
}

bool TapFirst(Driver& driver, const std::vector<Widget>& controls) {
  for (const Widget& control : controls) {
    if (!control.canBeTapped) continue;
    TapAt(driver, control.rect.Center());
    return true;
  }
  return false;
}

/// `tap NAME`, `tap PATH/TAIL`, `tap "TEXT"`; with #N, the Nth of several that fit.
void Tap(Driver& driver, Command& command) {
  const std::string& wanted = command.Word(0);
  const Widget control = command.IsQuoted(0) ? ControlWithText(wanted) : NamedControl(wanted);
  if (control.canBeTapped) return TapAt(driver, control.rect.Center());

  const SceneObject* hit = UI::HitAt(control.rect.Center());
  const bool isCovered = hit && !hit->transform().IsWithin(control.object->transform());
  throw CommandError(wanted + (isCovered ? " is covered by " + hit->Path() : " is not interactable"));
}

void ListScreen(Driver&, Command& command) {
  Value::List widgets;
  for (const Widget& widget : VisibleWidgets()) {
    const glm::ivec4 box(glm::round(Vec4(widget.rect.min, widget.rect.Size())));
    Value::Map entry{
        {"path", widget.object->Path()}, {"text", widget.text}, {"rect", Value::List{box.x, box.y, box.z, box.w}}};
    if (widget.isControl) entry["tappable"] = widget.canBeTapped;
    widgets.push_back(entry);
  }
  command.answer["widgets"] = widgets;
}

/// A plain shape with no see-through part, such as a card: what it is drawn over cannot be seen where it lies.
std::optional<Rect> OpaqueRect(UIComponent& part, const CanvasState& state) {
  const auto* image = dynamic_cast<Image*>(&part);
  if (!image || image->sprite || !image->icon.empty() || image->FillAmount() < 1) return std::nullopt;
  const float alpha = state.alpha * std::min(image->color.a, image->gradient.value_or(image->color).a);
  if (alpha < kOpaque) return std::nullopt;
  Rect rect = image->rect().ScreenRect();
  if (state.mask) rect = {glm::max(rect.min, state.mask->min), glm::min(rect.max, state.mask->max)};
  return rect;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

std::vector<Widget> VisibleWidgets() {
  struct Cover {
    Rect rect;
    const SceneObject* object;
    size_t drawnAfter;  ///< How many widgets there were when it was drawn.
  };
  std::vector<Widget> widgets;
  std::vector<Cover> covers;
  UI::VisitScreen([&](UIComponent& part, const CanvasState& state) {
    if (const std::optional<Rect> opaque = OpaqueRect(part, state))
      covers.push_back({*opaque, &part.object(), widgets.size()});
    const auto* text = dynamic_cast<Text*>(&part);
    const bool isText = text && text->color.a >= kFaintest && !text->PlainText().empty();
    if (state.alpha < kFaintest || !(isText || IsControl(part))) return;
    const Rect rect = isText ? text->InkRect() : part.rect().ScreenRect();
    if (!state.mask.value_or(Rect{Vec2(0), ScreenSize()}).Contains(rect.Center())) return;
    // An object is one widget, however many of its parts take touches.
    const auto same =
        std::ranges::find(widgets, &part.object(), [](const Widget& widget) { return widget.object.Get(); });
    if (same == widgets.end()) {
      return widgets.push_back({&part.object(), isText ? text->PlainText() : "", rect, !isText});
    }
    if (isText && same->text.empty()) same->text = text->PlainText();
    if (!isText && !same->isControl) {
      same->isControl = true;
      same->rect = rect;
    }
  });

  // Hidden wholly by a card drawn in front of it, other than one of its own parts.
  for (size_t widget = widgets.size(); widget-- > 0;) {
    const Widget& hidden = widgets[widget];
    const bool isHidden = std::ranges::any_of(covers, [&](const Cover& cover) {
      return cover.drawnAfter > widget && !cover.object->transform().IsWithin(hidden.object->transform()) &&
             Encloses(cover.rect, hidden.rect);
    });
    if (isHidden) widgets.erase(widgets.begin() + static_cast<ptrdiff_t>(widget));
  }

  for (Widget& control : widgets) {
    if (!control.isControl) continue;
    const Button* button = control.object->GetComponent<Button>();
    control.canBeTapped = (!button || button->interactable) && UI::HandlerAt(control.rect.Center()) == control.object;
    for (const Widget& label : widgets) {
      if (!button || label.isControl || !label.object->transform().IsWithin(button->transform())) continue;
      control.text += (control.text.empty() ? "" : " ") + label.text;
    }
  }
  return widgets;
}

std::vector<Widget> TappableControls() {
  std::vector<Widget> controls = VisibleWidgets();
  std::erase_if(controls, [](const Widget& widget) { return !widget.canBeTapped; });
  return controls;
}

std::vector<Widget> PageControls() {
  std::vector<Widget> controls = TappableControls();
  std::erase_if(controls, [](const Widget& control) {
    return control.object->name.ends_with("Tab") || IsNamed(control, "SettingsButton") || IsNamed(control, "BannerAd");
  });
  return controls;
}

Rect WidgetRect(std::string_view wanted) {
  const std::vector<Widget> widgets = VisibleWidgets();
  std::vector<std::string> paths;
  for (const Widget& widget : widgets) paths.push_back(widget.object->Path());
  return widgets[PickOne(paths, wanted, "widget")].rect;
}

void TapAt(Driver& driver, Vec2 pixels) {
  Input::FeedDown(kTappingFinger, pixels);
  driver.Step();
  Input::FeedUp(kTappingFinger);
  driver.Step();
}

bool TryTap(Driver& driver, std::string_view nameOrText) {
  std::vector<Widget> controls = ControlsMatching(nameOrText, true, true);
  std::ranges::reverse(controls);
  return TapFirst(driver, controls);
}

std::unordered_map<const SceneObject*, size_t> ScreenPlaces() {
  std::unordered_map<const SceneObject*, size_t> places;
  for (const Widget& widget : VisibleWidgets()) places.emplace(widget.object.Get(), places.size());
  return places;
}

void AddWidgetCommands(Driver& driver) {
  driver.AddCommand("screen", ListScreen);
  driver.AddCommand("tap", Tap);
  driver.AddCommand("try-tap", [](Driver& running, Command& command) {
    command.answer["tapped"] = TryTap(running, command.Word(0));
  });
}

}  // namespace Driving
