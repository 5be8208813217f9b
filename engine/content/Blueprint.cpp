#include "engine/content/Blueprint.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/Lists.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

using Kind = ContentSource::Kind;

std::string Fault(const Node& node, std::string_view object, std::string_view problem) {
  return fmt::format("{}: {}: {}", node.Location(), object, problem);
}

/// The faults of one blueprint, each listed once, however often its template is placed.
class Faults {
 public:
  explicit Faults(std::vector<std::string>& list) : _list(list) {}

  void Note(std::string fault) {
    ++_count;
    if (!Contains(_list, fault)) _list.push_back(std::move(fault));
  }
  void Note(const Node& node, std::string_view object, std::string_view problem) { Note(Fault(node, object, problem)); }
  /// Of the faults noted, those listed already included.
  size_t Count() const { return _count; }

 private:
  std::vector<std::string>& _list;
  size_t _count = 0;
};

std::string_view WithoutUnderscore(std::string_view key) { return key.starts_with('_') ? key.substr(1) : key; }

Node* FindEntry(std::vector<Node>& entries, std::string_view key) {
  for (Node& entry : entries) {
    if (WithoutUnderscore(entry.key) == WithoutUnderscore(key)) return &entry;
  }
  return nullptr;
}

void SetEntry(std::vector<Node>& entries, const Node& entry) {
  if (entry.IsNull()) return;
  Node* existing = FindEntry(entries, entry.key);
  (existing ? *existing : entries.emplace_back()) = entry;
}

/// An object while its templates are being worked out.
struct Draft {
  Draft* FindBelow(std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Draft*> queue = {this};
    for (size_t i = 0; i < queue.size(); ++i) {
      for (Draft& child : queue[i]->children) {
        if (child.entry.name != path.substr(0, slash)) {
          queue.push_back(&child);
          continue;
        }
        return slash == path.npos ? &child : child.FindBelow(path.substr(slash + 1));
      }
    }
    return nullptr;
  }

  /// Whether a template that it or an object inside it uses could not be placed, so that what it would hold is unknown.
  bool HoldsUnplaced() const {
    return isUnplaced || std::ranges::any_of(children, [](const Draft& child) { return child.HoldsUnplaced(); });
  }

  /// How faults name it: by its path from a root, or the scene's address for the scene.
  const std::string& Named() const { return path.empty() ? entry.name : path; }

  Blueprint::Entry entry;
  std::string path;
  std::vector<Draft> children;
  bool isUnplaced = false;
};

/// The values of one placed template's parameters. Each fault of them is noted.
class Arguments {
 public:
  Arguments(const Node& file, const Node* given, const Node& placement, std::string_view object, Faults& faults)
      : _object(object), _faults(faults) {
    if (const Node* declared = file.Find("params")) _values = declared->children;
    if (given && !given->IsMap() && !given->IsNull()) {
      _faults.Note(*given, object, "with: expected a map of parameters");
      return;
    }
    for (const Node& argument : given ? std::span(given->children) : std::span<const Node>()) {
      if (FindEntry(_values, argument.key)) {
        SetEntry(_values, argument);
      } else {
        _faults.Note(argument, object, fmt::format("{} has no parameter \"{}\"", *file.file, argument.key));
      }
    }
    for (const Node& value : _values) {
      if (value.IsWord("required")) {
        _faults.Note(placement, object, fmt::format("expected the parameter \"{}\"", value.key));
      }
    }
  }

  void Substitute(Node& node) {
    for (Node& child : node.children) Substitute(child);
    if (node.IsList()) std::erase_if(node.children, [](const Node& item) { return item.IsNull(); });
    if (!node.IsScalar()) return;

    if (!node.isQuoted && node.text.size() > 1 && node.text[0] == '$' && node.text[1] != '{') {
      const Node* value = ValueOf(node.text.substr(1), node);
      if (!value) return;
      std::string key = std::move(node.key);
      node = Node(*value);
      node.key = std::move(key);
      return;
    }
    for (size_t start = 0; (start = node.text.find("${", start)) != node.text.npos;) {
      const size_t end = node.text.find('}', start);
      if (end == node.text.npos) return _faults.Note(node, _object, "expected a closing }");
      const Node* value = ValueOf(node.text.substr(start + 2, end - start - 2), node);
      const std::string text = value ? value->text : node.text.substr(start, end - start + 1);
      node.text.replace(start, end - start + 1, text);
      start += text.size();
    }
  }

 private:
  const Node* ValueOf(const std::string& name, const Node& use) {
    const Node* value = FindEntry(_values, name);
    if (!value) _faults.Note(use, _object, fmt::format("\"{}\" is not among the template's params", name));
    return value;
  }

  std::vector<Node> _values;
  std::string_view _object;
  Faults& _faults;
};

/// Works out a blueprint, noting each fault and leaving out what it spoils: a template that cannot be placed leaves its
/// object with only what the placing file gives it.
class Expander {
 public:
  Expander(ContentSource& source, Faults& faults) : _source(source), _faults(faults) {}

  void AddChildren(Draft& parent, const Node& children) {
    if (children.IsScalar()) {
      return _faults.Note(children, parent.Named(), "children: expected a map or a list of objects");
    }
    for (const Node& body : children.children) {
      if (body.IsNull()) continue;
      // Past this, the rest is not worked out.
      if (++_objectCount > kMostObjects) throw ContentError(Fault(body, parent.Named(), "too many objects"));
      Draft child;
      child.entry.name = NameOf(body);
      child.path = parent.path.empty() ? child.entry.name : parent.path + "/" + child.entry.name;
      child.entry.namedIn = {body.file.get()};
      Apply(child, body);
      parent.children.push_back(std::move(child));
    }
  }

  void Place(Draft& draft, const std::string& address, const Node* arguments, const Node& placement) {
    const size_t earlierFaults = _faults.Count();
    const Node* file = nullptr;
    try {
      file = _source.Find(Kind::Template, address);
    } catch (const ContentError& error) {
      _faults.Note(error.what());
    }
    Node body;
    if (!file && _faults.Count() == earlierFaults) {
      _faults.Note(placement, draft.Named(), fmt::format("there is no template \"{}\"", address));
    } else if (file && Contains(_placing, address) && Count(_placing) > kDeepestNesting) {
      _faults.Note(placement, draft.Named(), fmt::format("the template \"{}\" contains itself", address));
    } else if (file) {
      body = *file;
      std::erase_if(body.children, [](const Node& entry) { return entry.key == "params"; });
      Arguments(*file, arguments, placement, draft.Named(), _faults).Substitute(body);
    }
    if (_faults.Count() > earlierFaults) {
      draft.isUnplaced = true;
      return;
    }

    draft.entry.rootOf.push_back(file->file.get());
    _placing.push_back(address);
    Apply(draft, body);
    _placing.pop_back();
  }

 private:
  // A template may stand inside itself by way of a parameter, as a panel within a panel does; only a cycle goes deep.
  static constexpr int kDeepestNesting = 32;
  static constexpr int kMostObjects = 50'000;

  static std::string NameOf(const Node& body) {
    if (!body.key.empty()) return body.key;
    if (const Node* name = body.Find("name")) return name->text;
    const Node* use = body.Find("use");
    return use ? std::string(Split(use->text, '/').back()) : "Object";
  }

  void Apply(Draft& draft, const Node& body) {
    if (body.IsNull()) return;
    if (!body.IsMap()) return _faults.Note(body, draft.Named(), "expected a map of properties and components");
    if (const Node* use = body.Find("use"); use && !use->IsNull()) Place(draft, use->text, body.Find("with"), *use);

    for (const Node& item : body.children) {
      if (item.key == "use" || item.key == "name" || (item.key == "with" && body.Find("use"))) continue;
      if (item.key == "children") {
        AddChildren(draft, item);
      } else if (item.key == "override") {
        for (const Node& change : item.children) Override(draft, change);
      } else if (std::isupper(static_cast<unsigned char>(item.key[0]))) {
        SetComponent(draft, item);
      } else {
        SetEntry(draft.entry.properties, item);
      }
    }
  }

  void Override(Draft& draft, const Node& change) {
    Draft* target = draft.FindBelow(change.key);
    if (!target && !draft.HoldsUnplaced()) {
      _faults.Note(change, draft.Named(), fmt::format("override: there is no \"{}\" inside", change.key));
    }
    if (!target) return;
    target->entry.namedIn.push_back(change.file.get());
    Apply(*target, change);
  }

  static void SetComponent(Draft& draft, const Node& fields) {
    std::vector<Node>& components = draft.entry.components;
    if (fields.IsWord("none")) {
      std::erase_if(components, [&](const Node& component) { return component.key == fields.key; });
    } else if (Node* existing = FindEntry(components, fields.key)) {
      MergeFields(*existing, fields);
    } else {
      components.push_back(fields);
    }
  }

  ContentSource& _source;
  Faults& _faults;
  std::vector<std::string> _placing;
  int _objectCount = 0;
};

void Flatten(Draft& draft, int parent, std::vector<Blueprint::Entry>& entries) {
  const int index = Count(entries);
  draft.entry.parent = parent;
  draft.entry.depth = parent < 0 ? 0 : entries[parent].depth + 1;
  entries.push_back(std::move(draft.entry));
  for (Draft& child : draft.children) Flatten(child, index, entries);
  entries[index].subtreeEnd = Count(entries);
}

}  // namespace

void MergeFields(Node& base, const Node& changes) {
  if (changes.IsNull()) return;
  if (!base.IsMap() || !changes.IsMap()) {
    base = changes;
    return;
  }
  for (const Node& change : changes.children) SetEntry(base.children, change);
}

Blueprint Blueprint::Expand(ContentSource& source, Kind kind, std::string_view address) {
  const Node* file = source.Find(kind, address);
  if (!file)
    throw ContentError(fmt::format("there is no {} \"{}\"", kind == Kind::Scene ? "scene" : "template", address));

  Blueprint blueprint;
  Faults faults(blueprint.faults);
  Expander expander(source, faults);
  Draft top;
  try {
    if (kind == Kind::Scene) {
      top.entry.name = address;
      expander.AddChildren(top, *file);
    } else {
      Draft& root = top.children.emplace_back();
      root.entry.name = file->Find("name") ? file->Find("name")->text : Split(address, '/').back();
      root.path = root.entry.name;
      expander.Place(root, std::string(address), nullptr, *file);
    }
  } catch (const ContentError& error) {
    faults.Note(error.what());
    for (Draft& root : top.children) root.children.clear();
  }

  for (Draft& root : top.children) Flatten(root, -1, blueprint.entries);
  for (int i = 0; i < Count(blueprint.entries); ++i) blueprint._byName[blueprint.entries[i].name].push_back(i);
  return blueprint;
}

int Blueprint::Resolve(std::string_view path, int from, FileId file) const {
  const std::vector<std::string_view> names = Split(path, '/');
  int found = ResolveName(names[0], from, file);
  for (size_t i = 1; i < names.size() && found >= 0; ++i) found = ShallowestWithin(names[i], found, nullptr);
  return found;
}

int Blueprint::ResolveName(std::string_view name, int from, FileId file) const {
  if (name == "self") return from;

  int root = from;
  while (root >= 0 && !Contains(entries[root].rootOf, file)) root = entries[root].parent;
  if (name == "root") return root;

  // Outward from the referring object: first what its own file names, inside that template, then anything.
  for (const FileId onlyFile : {file, FileId{}}) {
    for (int ancestor = from;; ancestor = entries[ancestor].parent) {
      const int found = ShallowestWithin(name, ancestor, onlyFile);
      if (found != -1) return found;
      if (ancestor < 0 || (onlyFile && ancestor == root)) break;
    }
  }
  return -1;
}

int Blueprint::ShallowestWithin(std::string_view name, int ancestor, FileId onlyFile) const {
  const auto candidates = _byName.find(std::string(name));
  if (candidates == _byName.end()) return -1;

  int best = -1;
  bool isTied = false;
  for (const int candidate : candidates->second) {
    if (ancestor >= 0 && (candidate <= ancestor || candidate >= entries[ancestor].subtreeEnd)) continue;
    if (onlyFile && !Contains(entries[candidate].namedIn, onlyFile)) continue;
    if (best >= 0 && entries[candidate].depth > entries[best].depth) continue;
    isTied = best >= 0 && entries[candidate].depth == entries[best].depth;
    best = candidate;
  }
  return isTied ? -2 : best;
}

std::string Blueprint::PathOf(int index) const {
  const Entry& entry = entries[index];
  return entry.parent < 0 ? entry.name : PathOf(entry.parent) + "/" + entry.name;
}

}  // namespace Engine
