/*
 * Encrypts and decrypts single 32-byte blocks, with lookup tables that are worked out at compile
 * time. The constructor expands the key once into fifteen round keys, and both directions only
 * read them. Encrypt walks them from first to last, and Decrypt undoes the same steps from last to
 * first. Chaining several blocks is left to the caller, who can use Xor for it.
 */
#include "sdk/core/store/Rijndael.h"

#include <bit>

// A block is eight columns of four bytes, one column after the other.

namespace OrvalleGames::KobbinModule {
namespace {

using Block = Rijndael256::Block;
using Table = std::array<uint8_t, 256>;

/// Multiplies by two in the cipher's field.
constexpr uint8_t Doubled(uint8_t byte) { return static_cast<uint8_t>(byte << 1 ^ (byte >> 7) * 0x1b); }

constexpr Table kSubstitution = [] {
  // The powers of three run through every non-zero element, which gives each one's inverse.
  Table powers{1};
  // Three times x is x ^ Doubled(x). The cycle has length 255, so powers[255] is 1 again and
  // powers[255 - i] is the inverse of powers[i].
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] ^ Doubled(powers[i - 1]);
  // Zero is no power of three and has no inverse, so its entry is set here. For 1, the loop gives
  // 0x63 ^ 0x1f = 0x7c.
  Table table{0x63};
  for (size_t i = 0; i < 255; ++i) {
    const uint8_t inverse = powers[255 - i];
    table[powers[i]] = 0x63;
    for (int turn = 0; turn < 5; ++turn) table[powers[i]] ^= std::rotl(inverse, turn);
  }
  return table;
}();

constexpr Table kInverseSubstitution = [] {
  Table table{};
  for (size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = static_cast<uint8_t>(i);
  return table;
}();

/// Where each byte comes from when the rows are shifted.
constexpr Block kShiftSource = [] {
  // These shifts belong to the eight-column block. Byte 3 comes from 3 + 16 = 19, and byte 31 from
  // 47 % 32 = 15.
  constexpr size_t kRowShifts[] = {0, 1, 3, 4};
  Block source{};
  for (size_t i = 0; i < source.size(); ++i) source[i] = (i + 4 * kRowShifts[i % 4]) % source.size();
  return source;
}();

Block SubstituteAndShift(const Block& state) {
  Block next;
  for (size_t i = 0; i < next.size(); ++i) next[i] = kSubstitution[state[kShiftSource[i]]];
  return next;
}

Block UndoSubstituteAndShift(const Block& state) {
  Block next;
  for (size_t i = 0; i < next.size(); ++i) next[kShiftSource[i]] = kInverseSubstitution[state[i]];
  return next;
}

Block MixColumns(Block state) {
  for (uint8_t* column = state.begin(); column != state.end(); column += 4) {
    // The column is overwritten in place, so the old bytes are copied, with the first repeated for
    // row 3 to wrap round to.
    const uint8_t old[] = {column[0], column[1], column[2], column[3], column[0]};
    const uint8_t all = old[0] ^ old[1] ^ old[2] ^ old[3];
    for (size_t row = 0; row < 4; ++row) column[row] ^= all ^ Doubled(old[row] ^ old[row + 1]);
  }
  return state;
}

/// The inverse matrix is the forward one times a sparse one.
Block UndoMixColumns(Block state) {
  for (uint8_t* column = state.begin(); column != state.end(); column += 4) {
    for (size_t row = 0; row < 2; ++row) {
      const uint8_t term = Doubled(Doubled(column[row] ^ column[row + 2]));
      column[row] ^= term;
      column[row + 2] ^= term;
    }
  }
  return MixColumns(state);
}

Block NextRoundKey(Block key, uint8_t roundConstant) {
  // Bytes 28 to 31 still hold the previous round key here. The loop below overwrites them, so this
  // step must come first.
  for (size_t row = 0; row < 4; ++row) key[row] ^= kSubstitution[key[28 + (row + 1) % 4]];
  key[0] ^= roundConstant;
  // Bytes 16 to 19 get an extra substitution, without the rotation used above.
  for (size_t i = 4; i < key.size(); ++i) key[i] ^= i / 4 == 4 ? kSubstitution[key[i - 4]] : key[i - 4];
  return key;
}

}  // namespace

Block Xor(Block left, const Block& right) {
  for (size_t i = 0; i < left.size(); ++i) left[i] ^= right[i];
  return left;
}

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
  uint8_t roundConstant = 1;
  for (int round = 1; round <= kRounds; ++round, roundConstant = Doubled(roundConstant)) {
    _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
  }
}

Block Rijndael256::Encrypt(Block state) const {
  state = Xor(state, _roundKeys[0]);
  for (int round = 1; round < kRounds; ++round) state = Xor(MixColumns(SubstituteAndShift(state)), _roundKeys[round]);
  // The last round has no MixColumns, which is why Decrypt starts without UndoMixColumns.
  return Xor(SubstituteAndShift(state), _roundKeys[kRounds]);
}

Block Rijndael256::Decrypt(Block state) const {
  state = UndoSubstituteAndShift(Xor(state, _roundKeys[kRounds]));
  for (int round = kRounds - 1; round > 0; --round) {
    state = UndoSubstituteAndShift(UndoMixColumns(Xor(state, _roundKeys[round])));
  }
  return Xor(state, _roundKeys[0]);
}

}  // namespace OrvalleGames::KobbinModule
