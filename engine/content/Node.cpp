#include "engine/content/Node.h"

#include <fmt/format.h>
#include <yaml.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

class Parser {
 public:
  Parser(std::string_view text, std::string fileName)
      : _file(std::make_shared<const std::string>(std::move(fileName))) {
    yaml_parser_initialize(&_parser);
    yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                 text.size());
  }
  ~Parser() {
    yaml_event_delete(&_event);
    yaml_parser_delete(&_parser);
  }

  /// Reads on past the faults that leave the rest readable, and throws them all at the end.
  Node ParseDocument() {
    Node root{.line = 1, .file = _file};
    try {
      Advance();
      if (Advance() != YAML_STREAM_END_EVENT) {
        Advance();
        root = ParseNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) Fault(Line(), "expected one document a file");
      }
    } catch (const Unreadable&) {
    }
    if (!_faults.empty()) throw ContentError(fmt::format("{}", fmt::join(_faults, "\n")));
    return root;
  }

 private:
  static constexpr int kDeepest = 100;

  /// Thrown where the parser cannot go on, once that fault is noted.
  struct Unreadable {};

  yaml_event_type_t Advance() {
    yaml_event_delete(&_event);
    if (!yaml_parser_parse(&_parser, &_event)) NoteSyntaxFault();
    if (_event.type == YAML_SCALAR_EVENT) {
      _lastScalar = {Line(), static_cast<int>(_event.end_mark.line) + 1,
                     _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE};
    }
    return _event.type;
  }

  /// A bracket or quote left open is named where it opened, rather than where the parser gave up looking for its end. A
  /// quote that a later apostrophe closes leaves the parser stumbling on what follows that apostrophe: the quoted
  /// scalar that ends on the faulty line, having begun on an earlier one, is named where it began.
  [[noreturn]] void NoteSyntaxFault() {
    const std::string_view problem = _parser.problem ? _parser.problem : "unreadable YAML";
    const int line = static_cast<int>(_parser.problem_mark.line) + 1;
    const std::string_view context = _parser.context ? _parser.context : "";
    const int opened = static_cast<int>(_parser.context_mark.line) + 1;
    const bool isOpening = context.find("flow") != context.npos || context.find("quoted") != context.npos;
    if (isOpening && opened < line) {
      const std::string_view what = context.substr(std::min(context.find(' ', context.find(' ') + 1), context.size()));
      Fault(opened, fmt::format("{} opens here and is not closed: {} at line {}", Trimmed(what), problem, line));
    } else if (_lastScalar.isQuoted && _lastScalar.endLine == line && _lastScalar.startLine < line) {
      Fault(_lastScalar.startLine,
            fmt::format("a quoted scalar opens here and runs on to line {}, where it ends: {}", line, problem));
    } else {
      Fault(line, problem);
    }
    throw Unreadable();
  }

  Node ParseNode(int depth) {
    Node node{.line = Line(), .file = _file};
    if (depth > kDeepest) {
      Fault(node.line, "nested too deeply");
      Skip();
      return node;
    }
    switch (_event.type) {
      case YAML_SCALAR_EVENT:
        node.tag = TagName(_event.data.scalar.tag);
        node.text.assign(reinterpret_cast<const char*>(_event.data.scalar.value), _event.data.scalar.length);
        node.isQuoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        if (node.isQuoted || !(node.text.empty() || node.text == "~")) node.kind = Node::Kind::Scalar;
        break;
      case YAML_SEQUENCE_START_EVENT:
        node.kind = Node::Kind::List;
        node.tag = TagName(_event.data.sequence_start.tag);
        while (Advance() != YAML_SEQUENCE_END_EVENT) node.children.push_back(ParseNode(depth + 1));
        break;
      case YAML_MAPPING_START_EVENT:
        node.kind = Node::Kind::Map;
        node.tag = TagName(_event.data.mapping_start.tag);
        while (Advance() != YAML_MAPPING_END_EVENT) ParseEntry(node, depth + 1);
        break;
      default:
        Fault(node.line, "expected a value; use a template or `like` in place of an alias");
    }
    return node;
  }

  /// An entry whose key is faulty is left out; the first of two with one key stays.
  void ParseEntry(Node& map, int depth) {
    Node key = ParseNode(depth);
    Advance();
    Node value = ParseNode(depth);
    if (!key.IsScalar() || key.text.empty()) return Fault(key.line, "expected a name as the key");
    if (map.Find(key.text)) return Fault(key.line, fmt::format("\"{}\" is written twice", key.text));
    Node& entry = map.children.emplace_back(std::move(value));
    entry.key = std::move(key.text);
    entry.line = key.line;
  }

  /// Passes over the present node and all that it holds.
  void Skip() {
    for (int open = 0;; Advance()) {
      const yaml_event_type_t type = _event.type;
      open += type == YAML_SEQUENCE_START_EVENT || type == YAML_MAPPING_START_EVENT;
      open -= type == YAML_SEQUENCE_END_EVENT || type == YAML_MAPPING_END_EVENT;
      if (open <= 0) return;
    }
  }

  static std::string TagName(const yaml_char_t* tag) { return tag ? reinterpret_cast<const char*>(tag) + 1 : ""; }
  int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }
  void Fault(int line, std::string_view problem) { _faults.push_back(fmt::format("{}:{}: {}", *_file, line, problem)); }

  /// Where a scalar begins and ends, so that a fault just after a quoted one can be named where it began.
  struct ScalarLines {
    int startLine = 0;
    int endLine = 0;
    bool isQuoted = false;
  };

  std::shared_ptr<const std::string> _file;
  std::vector<std::string> _faults;
  ScalarLines _lastScalar;
  yaml_parser_t _parser{};
  yaml_event_t _event{};
};

}  // namespace

const Node* Node::Find(std::string_view entryKey) const {
  for (const Node& child : children) {
    if (child.key == entryKey) return &child;
  }
  return nullptr;
}

std::string Node::Location() const { return fmt::format("{}:{}", file ? *file : "?", line); }

Node ParseYaml(std::string_view text, std::string fileName) {
  return Parser(text, std::move(fileName)).ParseDocument();
}

}  // namespace Engine
