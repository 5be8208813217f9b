#include "engine/content/Node.h"

#include <fmt/core.h>
#include <yaml.h>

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

  Node ParseDocument() {
    Advance();
    if (Advance() == YAML_STREAM_END_EVENT) return Node{.line = 1, .file = _file};
    Advance();
    Node root = ParseNode(0);
    Advance();
    if (Advance() != YAML_STREAM_END_EVENT) Fail(Line(), "expected one document a file");
    return root;
  }

 private:
  static constexpr int kDeepest = 100;

  yaml_event_type_t Advance() {
    yaml_event_delete(&_event);
    if (!yaml_parser_parse(&_parser, &_event)) {
      Fail(static_cast<int>(_parser.problem_mark.line) + 1, _parser.problem ? _parser.problem : "unreadable YAML");
    }
    return _event.type;
  }

  Node ParseNode(int depth) {
    if (depth > kDeepest) Fail(Line(), "nested too deeply");
    Node node{.line = Line(), .file = _file};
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
        Fail(Line(), "expected a value; use a template or `like` in place of an alias");
    }
    return node;
  }

  void ParseEntry(Node& map, int depth) {
    Node key = ParseNode(depth);
    if (!key.IsScalar() || key.text.empty()) Fail(key.line, "expected a name as the key");
    if (map.Find(key.text)) Fail(key.line, fmt::format("\"{}\" is written twice", key.text));
    Advance();
    Node& entry = map.children.emplace_back(ParseNode(depth));
    entry.key = std::move(key.text);
    entry.line = key.line;
  }

  static std::string TagName(const yaml_char_t* tag) { return tag ? reinterpret_cast<const char*>(tag) + 1 : ""; }
  int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }
  [[noreturn]] void Fail(int line, std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", *_file, line, problem));
  }

  std::shared_ptr<const std::string> _file;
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
