/*
 * Works out two checksums over bytes in memory: MD5 as text through OpenSSL, and CRC-32 as a
 * number from tables built at compile time.
 */
#include "platform/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace Platform {

std::string Md5Text(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), sum.data(), &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("cannot work out an MD5 sum");
  }
  std::string text;
  // Two digits a byte keep leading zeros: 7 becomes "07", and MD5's 16 bytes make 32 digits.
  for (unsigned int at = 0; at < size; ++at) text += fmt::format("{:02x}", sum[at]);
  return text;
}

namespace {

/// Eight tables, so that the sum takes eight bytes a step: a save is summed twice each time it is written.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables tables{};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint32_t sum = byte;
    for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? 0xEDB88320u : 0);
    tables[0][byte] = sum;
  }
  for (uint32_t byte = 0; byte < 256; ++byte) {
    for (size_t table = 1; table < tables.size(); ++table) {
      // Each table carries the one before it over one more zero byte, so table 7 holds a byte's
      // effect with seven bytes after it.
      tables[table][byte] = (tables[table - 1][byte] >> 8) ^ tables[0][tables[table - 1][byte] & 0xFF];
    }
  }
  return tables;
}

constexpr Tables kTables = MakeTables();

// Goes through unsigned char, since a signed char of 0xFF would widen to 0xFFFFFFFF and spoil the
// sum.
uint32_t Byte(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  uint32_t sum = 0xFFFFFFFFu;
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    // Shifts put the bytes together lowest first, so the result does not depend on the machine's
    // byte order.
    const uint32_t low =
        sum ^ (Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24);
    sum = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
          kTables[4][low >> 24] ^ kTables[3][Byte(bytes, at + 4)] ^ kTables[2][Byte(bytes, at + 5)] ^
          kTables[1][Byte(bytes, at + 6)] ^ kTables[0][Byte(bytes, at + 7)];
  }
  // Takes the up to seven bytes left over: of 13, the loop above takes eight and this one five.
  for (; at < bytes.size(); ++at) sum = (sum >> 8) ^ kTables[0][(sum ^ Byte(bytes, at)) & 0xFF];
  return ~sum;
}

}  // namespace Platform
