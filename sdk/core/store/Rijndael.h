#pragma once

#include <array>
#include <cstdint>

namespace OrvalleGames::KobbinModule {

/// Rijndael with a 256-bit key and a 256-bit block. That block size is not part of AES, so no library here has it.
class Rijndael256 {
 public:
  static constexpr size_t kBlockSize = 32;
  using Block = std::array<uint8_t, kBlockSize>;

  explicit Rijndael256(const Block& key);

  Block Encrypt(Block state) const;
  Block Decrypt(Block state) const;

 private:
  static constexpr int kRounds = 14;

  std::array<Block, kRounds + 1> _roundKeys;
};

Rijndael256::Block Xor(Rijndael256::Block left, const Rijndael256::Block& right);

}  // namespace OrvalleGames::KobbinModule
