#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

/// Markdown in the tags of a Text. A link's id is its place in `links`.
struct RichDocument {
  std::string text;
  std::vector<std::string> links;
};

/// Headings, emphasis, lists, quotations, rules, code and links. Tags in the source are shown, not obeyed.
RichDocument RenderMarkdown(std::string_view source, float textSize);

/// Shows a markdown document in the Text of its own object. A tap on a link opens it.
class MarkdownRenderer final : public UIComponent, public IPointerHandler {
 public:
  const std::string& Source() const { return _source; }
  void SetSource(std::string source);
  void Validate(ContentCheck& check) const override;

 private:
  void Awake() override { SetSource(_source); }
  bool CatchesTouches() const override { return true; }
  void OnPointerClick(const PointerEvent& pointer) override;

  std::string _source;
  std::vector<std::string> _links;

  REFLECT(MarkdownRenderer, UIComponent, FIELDS(_source))
};

}  // namespace Engine
