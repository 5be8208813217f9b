#include "framework/save/SaveSum.h"

#include "engine/core/Value.h"
#include "platform/Checksum.h"

namespace Trevanik::SaveSystem {
namespace {

using namespace std::string_view_literals;

/// Ahead of the sum. A save without a sum would have to end in it, and four bytes after it that its sum matches, to be
/// taken for one with a sum; and a save that only ends in it is refused, as a damaged one.
constexpr std::string_view kMark = "\xffsum"sv;
constexpr size_t kSumBytes = 4;

}  // namespace

std::string WithSum(std::string content) {
  const uint32_t sum = Platform::Crc32(content);
  content += kMark;
  for (size_t byte = 0; byte < kSumBytes; ++byte) content += static_cast<char>(sum >> (8 * byte) & 0xFF);
  return content;
}

std::string_view ContentOf(std::string_view bytes) {
  const size_t trailer = kMark.size() + kSumBytes;
  if (bytes.size() < trailer || bytes.substr(bytes.size() - trailer, kMark.size()) != kMark) return bytes;
  const std::string_view content = bytes.substr(0, bytes.size() - trailer);
  uint32_t sum = 0;
  for (size_t byte = 0; byte < kSumBytes; ++byte) {
    sum |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[content.size() + kMark.size() + byte])) << (8 * byte);
  }
  if (Platform::Crc32(content) != sum) throw Engine::ValueError("its sum does not match its content");
  return content;
}

}  // namespace Trevanik::SaveSystem
