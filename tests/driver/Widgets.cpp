#include "tests/driver/Widgets.h"

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

constexpr float kFaintest = 0.05f;
/// Out of the way of the fingers that scripts number.
constexpr int kTappingFinger = 9;

bool IsControl(UIComponent& part) { return dynamic_cast<IPointerHandler*>(&part) && part.CatchesTouches(); }

bool IsNamed(const Widget& widget, std::string_view name) {
  return ("/" + widget.object->Path()).ends_with("/" + std::string(name));
}

/// Front first: for each widget with that name or text, the control that it is or lies on.
std::vector<Widget> ControlsMatching(std::string_view wanted, bool byName, bool byText) {
  const std::vector<Widget> all = VisibleWidgets();
  std::vector<Widget> found;
  for (auto widget = all.rbegin(); widget != all.rend(); ++widget) {
    if (!(byName && IsNamed(*widget, wanted)) && !(byText && widget->text == wanted)) continue;
    for (auto control = all.rbegin(); control != all.rend(); ++control) {
      if (!control->isControl || !widget->object->transform().IsWithin(control->object->transform())) continue;
      found.push_back(*control);
      break;
    }
  }
  return found;
}

bool TapFirst(Driver& driver, const std::vector<Widget>& controls) {
  for (const Widget& control : controls) {
    if (!control.canBeTapped) continue;
    TapAt(driver, control.rect.Center());
    return true;
  }
  return false;
}

/// `tap NAME`, `tap PATH/TAIL`, `tap "TEXT"`; with #N, the Nth of several that fit, front first.
void Tap(Driver& driver, Command& command) {
  const std::string& wanted = command.Word(0);
  const auto [name, number] = SplitOrdinal(wanted);
  std::vector<Widget> controls;
  for (const Widget& control : ControlsMatching(name, !command.IsQuoted(0), command.IsQuoted(0))) {
    const bool isKnown =
        std::ranges::any_of(controls, [&](const Widget& other) { return other.object == control.object; });
    if (!isKnown) controls.push_back(control);
  }
  if (controls.empty()) throw CommandError("nothing to tap called " + name + " is on the screen");
  if (controls.size() > 1 && !number) {
    std::string paths;
    for (size_t i = 0; i < controls.size(); ++i)
      paths += fmt::format("{}{}#{}", i ? ", " : "", controls[i].object->Path(), i + 1);
    throw CommandError(
        fmt::format("{} fits {} controls; write more of the path, or add #N: {}", wanted, controls.size(), paths));
  }
  if (number && (*number < 1 || *number > Count(controls))) {
    throw CommandError(fmt::format("{} fits only {} controls", name, controls.size()));
  }
  const Widget& control = controls[number ? *number - 1 : 0];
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

}  // namespace

std::vector<Widget> VisibleWidgets() {
  std::vector<Widget> widgets;
  UI::VisitScreen([&](UIComponent& part, const CanvasState& state) {
    const auto* text = dynamic_cast<Text*>(&part);
    const bool isText = text && text->color.a >= kFaintest && !text->PlainText().empty();
    if (state.alpha < kFaintest || !(isText || IsControl(part))) return;
    const Rect rect = isText ? text->InkRect() : part.rect().ScreenRect();
    if (!state.mask.value_or(Rect{Vec2(0), ScreenSize()}).Contains(rect.Center())) return;
    widgets.push_back({&part.object(), isText ? text->PlainText() : "", rect, !isText});
  });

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
  std::vector<Widget> widgets;
  std::vector<std::string> paths;
  for (const Widget& widget : VisibleWidgets()) {
    if (std::ranges::any_of(widgets, [&](const Widget& known) { return known.object == widget.object; })) continue;
    widgets.push_back(widget);
    paths.push_back(widget.object->Path());
  }
  return widgets[PickOne(paths, wanted, "widget")].rect;
}

void TapAt(Driver& driver, Vec2 pixels) {
  Input::FeedDown(kTappingFinger, pixels);
  driver.Step();
  Input::FeedUp(kTappingFinger);
  driver.Step();
}

bool TryTap(Driver& driver, std::string_view nameOrText) {
  return TapFirst(driver, ControlsMatching(nameOrText, true, true));
}

void AddWidgetCommands(Driver& driver) {
  driver.AddCommand("screen", ListScreen);
  driver.AddCommand("tap", Tap);
  driver.AddCommand("try-tap", [](Driver& running, Command& command) {
    command.answer["tapped"] = TryTap(running, command.Word(0));
  });
}

}  // namespace Driving
