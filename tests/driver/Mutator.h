#pragma once

#include "engine/Engine.h"
#include "engine/core/Random.h"

namespace Driving {

using namespace Engine;

/// Damages good input at random, with a liking for the values that readers tend to get wrong.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _random(seed) {}

  /// A few edits that know nothing of the format.
  std::string Bytes(std::string bytes);
  /// A few edits to whole words and lines, which mostly leave the syntax intact. `marks` are the format's own signs.
  std::string Words(std::string text, std::span<const std::string_view> marks);
  /// Changes about `edits` of the values in a tree: mostly to another of the same kind, now and then to any.
  Value Tree(Value tree, int edits);
  /// Changes about `edits` of the values in a tree, each to another of its kind, and the entries of its lists and maps,
  /// with every text whole: input that its writer could have written, for its reader to give back as it was.
  Value Whole(Value tree, int edits);
  /// Whether a text is UTF-8, as the texts of whole input are.
  static bool IsWholeText(std::string_view text);

  /// One of the numbers at which things change.
  int Int();
  int Below(int bound) { return _random.Range(0, bound); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  template <class List>
  const auto& Pick(const List& list) {
    return std::data(list)[Below(Count(list))];
  }

 private:
  Value Edit(Value tree, int edits, bool damages);
  void Visit(Value& value, int chances, const std::vector<std::string>& texts, bool damages);
  void Reshape(Value::List& list);
  void Reshape(Value::Map& map, const std::vector<std::string>& texts);
  Value OfKind(Value::Kind kind, const std::vector<std::string>& texts, bool damages);
  std::string_view WordAt(std::string_view text, size_t at) const;

  RandomStream _random;
};

}  // namespace Driving
