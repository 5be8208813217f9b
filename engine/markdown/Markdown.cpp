/*
 * Turns Markdown into tagged rich text and a list of link addresses. The md4c parser walks the
 * source and calls the Writer as blocks, spans and text come by, and the Writer appends tags and
 * characters in that order. A closing block only owes its line breaks; the next Write pays them,
 * so none trail at the end. MarkdownRenderer gives the text to the Text on its object and keeps
 * the addresses, so that a click can be traced to one by its index.
 */
#include "engine/markdown/Markdown.h"

#include <md4c.h>

#include "engine/Types.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace Engine {
namespace {

std::string_view Decoded(std::string_view entity) {
  constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&amp;", "&"},  {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"},
      {"&nbsp;", " "}, {"&copy;", "©"}, {"&reg;", "®"}, {"&ndash;", "–"}, {"&mdash;", "—"}};
  for (const auto& [name, character] : kEntities) {
    if (name == entity) return character;
  }
  // An entity that is not in the table is shown as written.
  return entity;
}

/// Hears the parser, and writes the document.
class Writer {
 public:
  explicit Writer(float textSize) : _textSize(textSize) {}

  void EnterBlock(MD_BLOCKTYPE type, const void* detail) {
    // An empty entry stands for a bulleted list; a numbered one holds its next number, beginning
    // with the list's own start.
    if (type == MD_BLOCK_UL) _lists.emplace_back();
    if (type == MD_BLOCK_OL) _lists.emplace_back(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start);
    if (type == MD_BLOCK_LI) StartItem();
    if (type == MD_BLOCK_HR) Write("<color=muted>———</color>");
    if (type == MD_BLOCK_QUOTE || type == MD_BLOCK_CODE) Write("<color=muted>");
    if (type == MD_BLOCK_H) {
      const unsigned level = static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level;
      // With a text size of 20, headings get 30, 25 and, from level 3 on, 22.
      Write(fmt::format("<size={}><b><color=action>", _textSize * (level == 1 ? 1.5f : level == 2 ? 1.25f : 1.1f)));
    }
  }

  void LeaveBlock(MD_BLOCKTYPE type) {
    if (type == MD_BLOCK_UL || type == MD_BLOCK_OL) _lists.pop_back();
    // The parser ends each code line with a newline; the last one goes, as the owed breaks
    // separate the blocks.
    if (type == MD_BLOCK_CODE && document.text.ends_with('\n')) document.text.pop_back();
    // Appended directly, not through Write, which would first pay the breaks owed by a paragraph
    // inside the quote and put the closing tag on a later line.
    if (type == MD_BLOCK_QUOTE || type == MD_BLOCK_CODE) document.text += "</color>";
    if (type == MD_BLOCK_H) document.text += "</color></b></size>";
    // Two breaks leave a blank line; headings and blocks inside a list get one. The list must be
    // popped before this, so that closing the outermost one owes two.
    _owedBreaks = _lists.empty() && type != MD_BLOCK_H ? 2 : 1;
  }

  void EnterSpan(MD_SPANTYPE type, const void* detail) {
    if (type != MD_SPAN_A)
      return Write(type == MD_SPAN_STRONG ? "<b>" : type == MD_SPAN_EM ? "<color=white>" : "<color=muted>");
    const MD_ATTRIBUTE& address = static_cast<const MD_SPAN_A_DETAIL*>(detail)->href;
    // Written before the address is stored, when the size is still the index it will get: 0 for
    // the first link.
    Write(fmt::format("<link={}><color=video>", document.links.size()));
    document.links.push_back(ReplaceAll({address.text, address.size}, "&amp;", "&"));
  }

  void LeaveSpan(MD_SPANTYPE type) {
    Write(type == MD_SPAN_A ? "</color></link>" : type == MD_SPAN_STRONG ? "</b>" : "</color>");
  }

  // Entities are decoded before "<" is replaced, so one that stands for "<" is covered as well.
  void AddText(MD_TEXTTYPE type, std::string_view text) {
    if (type == MD_TEXT_SOFTBR || type == MD_TEXT_NULLCHAR) return Write(" ");
    // An empty pair of tags after each "<" keeps it from opening one.
    Write(ReplaceAll(type == MD_TEXT_ENTITY ? Decoded(text) : text, "<", "<<b></b>"));
  }

  RichDocument document;

 private:
  void StartItem() {
    constexpr size_t kDeepestIndent = 6;
    std::optional<unsigned>& number = _lists.back();
    // An item starts on its own line even when nothing is owed, as for a nested list right after
    // its parent's text; only at the very start of the document is there no break.
    _owedBreaks = document.text.empty() ? 0 : std::max(_owedBreaks, 1);
    // Four spaces for each level below the outermost, and no more than 24 however deep the list.
    Write(std::string(std::min(_lists.size() - 1, kDeepestIndent) * 4, ' '));
    Write(number ? fmt::format("{}.  <indent>", (*number)++) : "•  <indent>");
  }

  void Write(std::string_view text) { document.text.append(std::exchange(_owedBreaks, 0), '\n').append(text); }

  float _textSize;
  int _owedBreaks = 0;
  std::vector<std::optional<unsigned>> _lists;  ///< The open ones: each its next number, if it counts.
};

Writer& WriterAt(void* address) { return *static_cast<Writer*>(address); }

}  // namespace

RichDocument RenderMarkdown(std::string_view source, float textSize) {
  MD_PARSER parser{.flags = MD_FLAG_NOHTML | MD_FLAG_PERMISSIVEURLAUTOLINKS};
  // The callbacks are plain function pointers without captures, so the Writer travels as the user
  // pointer. Returning 0 tells the parser to go on.
  parser.enter_block = [](MD_BLOCKTYPE type, void* detail, void* to) {
    return WriterAt(to).EnterBlock(type, detail), 0;
  };
  parser.leave_block = [](MD_BLOCKTYPE type, void*, void* to) { return WriterAt(to).LeaveBlock(type), 0; };
  parser.enter_span = [](MD_SPANTYPE type, void* detail, void* to) { return WriterAt(to).EnterSpan(type, detail), 0; };
  parser.leave_span = [](MD_SPANTYPE type, void*, void* to) { return WriterAt(to).LeaveSpan(type), 0; };
  parser.text = [](MD_TEXTTYPE type, const char* text, MD_SIZE size, void* to) {
    return WriterAt(to).AddText(type, {text, size}), 0;
  };

  Writer writer(textSize);
  md_parse(source.data(), static_cast<MD_SIZE>(source.size()), &parser, &writer);
  return std::move(writer.document);
}

void MarkdownRenderer::SetSource(std::string source) {
  _source = std::move(source);
  Text& text = *GetComponent<Text>();
  // Heading sizes are computed from the Text's size at this moment; a later change of size reaches
  // them only when SetSource runs again.
  RichDocument document = RenderMarkdown(_source, text.size);
  text.text = std::move(document.text);
  _links = std::move(document.links);
}

void MarkdownRenderer::Validate(ContentCheck& check) const {
  // SetSource and OnPointerClick depend on this Text being there.
  check.Require(GetComponent<Text>(), "_source", "a Text on the same object");
}

void MarkdownRenderer::OnPointerClick(const PointerEvent& pointer) {
  const auto index = ParseInt(GetComponent<Text>()->LinkAt(pointer.position).value_or(""));
  // The number is the index that EnterSpan wrote into the link tag; at() throws if it lies outside
  // the list.
  if (index) TheDevice().OpenUrl(_links.at(*index));
}

void RegisterMarkdownTypes(TypeRegistry& types) { types.Add<MarkdownRenderer>(); }

}  // namespace Engine
