/*
 * Cuts a text in one pass from left to right, with the depth of open brackets and the open quote
 * as the state that decides whether a separator counts. The pieces are views into the text, which
 * must outlive them.
 */
#include "tests/driver/Words.h"

#include <algorithm>

namespace Driving {
namespace {

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::vector<Piece> SplitOutside(std::string_view text, std::string_view separators, std::string_view brackets) {
  std::vector<Piece> pieces;
  Piece piece;
  int depth = 0;
  char quote = 0;
  const auto end = [&](size_t at) {
    piece.text = text.substr(piece.start, at - piece.start);
    piece.isBalanced = piece.isBalanced && !quote && depth == 0;
    if (!piece.text.empty()) pieces.push_back(piece);
    piece = {.start = at + 1};
  };
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // An even place in `brackets` opens and an odd one closes: in "[]{}", `{` is at 2 and `}` at
    // 3.
    const size_t bracket = brackets.find(c);
    if (quote) {
      quote = c == quote ? 0 : quote;
    } else if ((c == '"' || c == '\'') && (at == 0 || !IsLetterOrDigit(text[at - 1]))) {
      quote = c;
    } else if (bracket != brackets.npos && bracket % 2 == 0) {
      ++depth;
    } else if (bracket != brackets.npos) {
      // One that closes what was never opened is kept in the piece, which it unbalances.
      piece.isBalanced = piece.isBalanced && depth > 0;
      // Kept from going below 0, so that a separator after a stray bracket still cuts: "a] b"
      // gives "a]", unbalanced, and "b".
      depth = std::max(depth - 1, 0);
    } else if (depth == 0 && separators.find(c) != separators.npos) {
      end(at);
    }
  }
  end(text.size());
  return pieces;
}

}  // namespace Driving
