#pragma once

#include <string_view>
#include <vector>

namespace Driving {

/// A part of a text that SplitOutside cut at a separator.
struct Piece {
  std::string_view text;
  size_t start = 0;  ///< Where it stands in the text that was cut.
  /// Each quote and bracket that it opens closes in it, and no bracket closes there that it did not open.
  bool isBalanced = true;
};

/// Cuts a text at each of `separators` that stands outside quotes and outside the brackets that `brackets` gives in
/// pairs, such as "[]{}", and leaves out the empty parts. A quote, double or single, holds all up to the next one of
/// its kind; it opens only where no letter or digit stands before it, so that the apostrophe of "don't" is none. A
/// script's words, the forms of the commands and the values of a command's arguments are all cut so.
std::vector<Piece> SplitOutside(std::string_view text, std::string_view separators, std::string_view brackets = {});

}  // namespace Driving
