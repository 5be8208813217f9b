#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// The CRC-32 of the bytes (the polynomial of zlib and PNG): a sum that any change of up to four bytes in a row, and
/// so any changed byte, alters. For finding damage that a file still decodes through, not for trust.
uint32_t Crc32(std::string_view bytes);

}  // namespace Platform
