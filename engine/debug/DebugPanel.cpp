/*
 * Draws the developers' panel with Dear ImGui through the engine's own shader and geometry. In the
 * layout phase the view feeds in the input, builds either the tab or the full-screen list of
 * options, and gathers the chosen actions to run once the ImGui frame has ended. The overlay draw
 * then uploads the font atlas if needed and renders the finished lists. The view and the panel
 * share the open flag and the open category, which layout both reads and writes.
 */
#include "engine/debug/DebugPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr Vec2 kReferenceSize{540, 960};
constexpr float kFontSize = 19;

// Positions arrive in pixels from the top left with y downwards, hence the flipped sign: on a 540
// x 960 screen, (270, 240) lands at (0, 0.5) in clip space.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;
void main() { fragment = vColor * texture(atlas, vUv); })";

ImVec4 Themed(const char* name) {
  const Color color = Project().palette.GetOr(name);
  return {color.r, color.g, color.b, color.a};
}

float PanelScale() { return std::min(ScreenSize().x, ScreenSize().y) / kReferenceSize.x; }

/// The tab lies over the game, and so shrinks with the game's own interface on a wide screen.
float TabScale() { return std::min(PanelScale(), ScreenSize().y / kReferenceSize.y); }

void LoadFont(float pixels) {
  const std::span<uint8_t> bytes = Font::Named("mainFont").Face().FileBytes();
  ImFontConfig config;
  // By default the atlas would take ownership and free these bytes, which are only borrowed from
  // the font's face.
  config.FontDataOwnedByAtlas = false;
  ImGui::GetIO().Fonts->AddFontFromMemoryTTF(bytes.data(), Count(bytes), pixels, &config);
  ImGui::GetIO().Fonts->Build();
}

void ApplyTheme(float scale) {
  // Starts from the defaults each time. LayOut calls this every frame, and scaling the previous
  // result again would let sizes grow: at scale 2, a padding of 10 would become 20, then 40.
  ImGuiStyle& style = ImGui::GetStyle() = {};
  style.FrameRounding = style.GrabRounding = 8;
  style.WindowBorderSize = 0;
  style.FramePadding = {10, 9};
  style.ItemSpacing = {8, 6};
  style.ScrollbarSize = 26;
  style.ScaleAllSizes(scale);
  style.Colors[ImGuiCol_WindowBg] = Themed("ground");
  style.Colors[ImGuiCol_Text] = Themed("text");
  style.Colors[ImGuiCol_TextDisabled] = Themed("muted");
  style.Colors[ImGuiCol_CheckMark] = Themed("action");
  style.Colors[ImGuiCol_FrameBg] = style.Colors[ImGuiCol_Header] = Themed("card");
  style.Colors[ImGuiCol_Button] = Themed("raised");
}

/// Shows a value; gives the new one when it has been edited.
Value Edit(const Value& value, bool isEditable) {
  if (!isEditable) {
    std::string text = value.If<std::string>() ? value.AsString() : "";
    if (value.If<bool>()) text = value.AsBool() ? "True" : "False";
    // The range test depends on Int32, Int64, Float and Double being neighbours in Kind; AsDouble
    // reads all four.
    if (value.GetKind() >= Value::Kind::Int32 && value.GetKind() <= Value::Kind::Double) {
      text = fmt::format("{:.6g}", value.AsDouble());
    }
    // The text goes in as an argument, so a percent sign in it is not taken for a format.
    ImGui::TextWrapped("%s", text.c_str());
    return {};
  }

  ImGui::SetNextItemWidth(-1);
  // The widgets edit this copy in place, which keeps its kind for the setter. If matches the exact
  // type, so at most one widget appears and they can share a label.
  Value edited = value;
  bool changed = false;
  if (bool* flag = edited.If<bool>()) changed = ImGui::Checkbox("##value", flag);
  if (int32_t* whole = edited.If<int32_t>()) changed = ImGui::InputInt("##value", whole);
  if (float* number = edited.If<float>()) changed = ImGui::InputFloat("##value", number, 0.1f);
  if (double* number = edited.If<double>()) changed = ImGui::InputDouble("##value", number, 0.1);
  if (std::string* text = edited.If<std::string>()) changed = ImGui::InputText("##value", text);
  return changed ? edited : Value();
}

void LayOutOption(const DebugOption& option, std::vector<Action>& chosen) {
  if (option.press) {
    if (ImGui::Button(option.name.c_str(), {-1, 0})) chosen.push_back(option.press);
    return;
  }
  Value value;
  Guarded(nullptr, [&] { value = option.get(); });
  ImGui::TextDisabled("%s", option.name.c_str());
  // Values line up at 55% of the width unless the name is longer: in a window 540 wide that is
  // 297, but a name ending at 320 moves the value to 328. The panel starts at x 0, so the name's
  // screen edge serves as a window position.
  ImGui::SameLine(std::max(ImGui::GetWindowWidth() * 0.55f, ImGui::GetItemRectMax().x + 8));
  const Value edited = Edit(value, option.set != nullptr);
  // Captures copies, because the action runs after the list that holds this option is gone.
  if (!edited.IsNone()) chosen.push_back([set = option.set, edited] { set(edited); });
}

}  // namespace

/// Lays the panel out each frame, with or without a window, and draws it.
class DebugPanel::View : public Listener {
 public:
  explicit View(DebugPanel& panel) : _panel(panel) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The same index that FeedInput sets in KeysDown.
    io.KeyMap[ImGuiKey_Backspace] = '\b';
    LoadFont(kFontSize * _fontScale);
    Listen(Runtime::Current().On(Phase::Layout), &View::LayOut);
    Listen(PerRun<Renderer>().onDrawOverlay, &View::Draw);
  }
  ~View() override { ImGui::DestroyContext(); }

 private:
  void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {ScreenSize().x, ScreenSize().y};
    // ImGui requires a positive time step, so a delta of zero is raised.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    // Touches() is empty while the open panel has captured input, so the panel reads the raw ones.
    const std::span<const Touch> touches = Input::RawTouches();
    io.MouseDown[0] = !touches.empty() && touches[0].phase != TouchPhase::Ended;
    // ImGui counts y from the top: on a screen 960 high, 200 becomes 760.
    if (!touches.empty()) io.MousePos = {touches[0].position.x, ScreenSize().y - touches[0].position.y};
    io.KeysDown['\b'] = Input::KeyDown('\b');
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
  }

  void LayOut() {
    FeedInput();
    const float scale = _panel.isOpen ? PanelScale() : TabScale();
    ApplyTheme(scale);
    // Corrects for the size at which the atlas was made: made at 2 and shown at 3, the factor is
    // 1.5, and the text comes out at 19 * 2 * 1.5 = 57 pixels.
    ImGui::GetIO().FontGlobalScale = scale / _fontScale;
    ImGui::NewFrame();
    std::vector<Action> chosen;
    constexpr ImGuiWindowFlags kFixed =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    if (_panel.isOpen) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
      ImGui::Begin("Panel", nullptr, kFixed);
      LayOutOptions(chosen);
    } else {
      ImGui::SetNextWindowPos({0, ScreenSize().y * 0.3f});
      ImGui::Begin("Tab", nullptr, kFixed | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
      _panel.isOpen = ImGui::Button("DEBUG");
    }
    ImGui::End();
    ImGui::Render();
    Input::SetCaptured(_panel.isOpen);
    // Runs last, when the ImGui frame is closed and the options are no longer being walked, so an
    // action may change the containers or close the panel.
    for (const Action& action : chosen) Guarded(nullptr, action);
  }

  void LayOutOptions(std::vector<Action>& chosen) {
    _panel.isOpen = !ImGui::Button("Close", {-1, 0});
    const std::vector<DebugOption> options = _panel.Options();
    for (int i = 0; i < Count(options); ++i) {
      const std::string& category = options[i].category;
      const bool isOpen = category == _panel.openCategory;
      // Options() sorts by category, so a change from the row before marks the start of a group
      // and needs a header.
      if (i == 0 || category != options[i - 1].category) {
        ImGui::SetNextItemOpen(isOpen);
        // The header was just set to isOpen, so a different answer means a click. Opening one
        // category replaces the name of the other, which leaves at most one open.
        if (ImGui::CollapsingHeader(category.c_str()) != isOpen) _panel.openCategory = isOpen ? "" : category;
      }
      // Rows share the label "##value"; the index gives each widget its own identity.
      ImGui::PushID(i);
      if (isOpen) LayOutOption(options[i], chosen);
      ImGui::PopID();
    }
  }

  void Draw() {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is nothing to draw until a first layout has called Render.
    if (!data) return;
    if (!_atlas.IsUploaded()) {
      unsigned char* pixels = nullptr;
      glm::ivec2 size;
      ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
      _atlas.Upload(size.x, size.y, Gl::Format::Rgba, pixels);
    }
    Gl::SetState(Gl::Blend::Alpha);
    _atlas.Bind();
    _shader.Use();
    _shader.Set("screenSize", ScreenSize());
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
      // Widens ImGui's indices, 16 bits by default, to the 32 bits used here.
      const std::vector<uint32_t> indices(list->IdxBuffer.begin(), list->IdxBuffer.end());
      _geometry.Upload(list->VtxBuffer.Data, list->VtxBuffer.Size, indices, true);
      for (const ImDrawCmd& command : list->CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // ImGui's rectangle counts from the top and the scissor from the bottom, so the edges
        // swap: on a height of 960, y from 100 to 300 becomes 660 to 860.
        Gl::SetScissor(Rect{{clip.x, ScreenSize().y - clip.w}, {clip.z, ScreenSize().y - clip.y}});
        _geometry.Draw(command.IdxOffset, command.ElemCount);
      }
    }
    Gl::SetScissor(std::nullopt);
  }

  DebugPanel& _panel;
  float _fontScale = std::max(PanelScale(), 1.0f);  ///< What the atlas was made for.
  Gl::Shader _shader{kVertexShader, kFragmentShader};
  Gl::Texture _atlas;
  Gl::Geometry _geometry{sizeof(ImDrawVert),
                         {{Gl::Attribute::Float, 2, offsetof(ImDrawVert, pos)},
                          {Gl::Attribute::Float, 2, offsetof(ImDrawVert, uv)},
                          {Gl::Attribute::UnitByte, 4, offsetof(ImDrawVert, col)}}};
};

DebugOption DebugOption::View(std::string category, std::string name, std::function<Value()> get,
                              std::function<void(const Value&)> set, int priority) {
  return {std::move(category), std::move(name), priority, std::move(get), std::move(set)};
}

DebugOption DebugOption::Button(std::string category, std::string name, Action press, int priority) {
  return {std::move(category), std::move(name), priority, {}, {}, std::move(press)};
}

// Showing the panel's own container from the start makes options given to Add appear.
DebugPanel::DebugPanel() { Show(_loose); }
DebugPanel::~DebugPanel() = default;

void DebugPanel::SetUp() {
  if (!_view) _view = std::make_unique<View>(*this);
}

void DebugPanel::Show(DebugOptionContainer& container) { AddUnique(_shown, &container); }
void DebugPanel::Hide(DebugOptionContainer& container) { RemoveFirst(_shown, &container); }

std::vector<DebugOption> DebugPanel::Options() const {
  std::vector<DebugOption> options;
  for (const DebugOptionContainer* container : _shown) {
    if (container) options.insert(options.end(), container->options.begin(), container->options.end());
  }
  // A stable sort keeps options of equal category and priority in the order in which they were
  // shown and added.
  std::stable_sort(options.begin(), options.end(), [](const DebugOption& a, const DebugOption& b) {
    return std::tie(a.category, a.priority) < std::tie(b.category, b.priority);
  });
  return options;
}

}  // namespace Engine
