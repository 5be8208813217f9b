#pragma once

#include <string>
#include <string_view>

namespace Trevanik::SaveSystem {

/// A save's bytes as they are written: its content, then a mark and the content's sum, so that damage that the content
/// still decodes through is found.
std::string WithSum(std::string content);
/// The content of a save's bytes, checked against the sum after it. A save written before saves had a sum is content
/// alone; a damaged mark leaves bytes after the content, which its reader refuses. Throws ValueError when the sum does
/// not match.
std::string_view ContentOf(std::string_view bytes);

}  // namespace Trevanik::SaveSystem
