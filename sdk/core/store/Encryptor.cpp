/*
 * Encrypts and decrypts whole byte strings with a passphrase and converts them to and from Base64.
 * A blob carries its own salt and initialisation vector in front, so Decrypt needs nothing but the
 * blob and the passphrase. Both directions derive the key through CipherFor and chain blocks in
 * the same way; a change to the layout, the iterations or the padding makes existing blobs
 * unreadable.
 */
#include "sdk/core/store/Encryptor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "sdk/core/store/Rijndael.h"

namespace OrvalleGames::KobbinModule::Encryptor {
namespace {

using Block = Rijndael256::Block;
// The 32 bytes serve as block, salt, vector and key size alike.
constexpr size_t kBlock = Rijndael256::kBlockSize;

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* Buffer(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

// Copies without a bounds check: the caller guarantees kBlock bytes from the offset on.
Block BlockAt(std::string_view bytes, size_t offset) {
  Block block;
  std::copy_n(Bytes(bytes) + offset, kBlock, block.begin());
  return block;
}

void Append(std::string& bytes, const Block& block) { bytes.append(block.begin(), block.end()); }

Rijndael256 CipherFor(std::string_view blob, std::string_view passphrase) {
  constexpr int kIterations = 1000;
  Block key;
  // The salt is the blob's first 32 bytes, so Encrypt must have put it there before it calls this.
  if (!PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()), Bytes(blob), kBlock, kIterations,
                              kBlock, key.data())) {
    throw std::runtime_error("cannot derive the key");
  }
  return Rijndael256(key);
}

}  // namespace

std::string Encrypt(std::string_view plainBytes, std::string_view passphrase) {
  // Ranges from 1 to 32: 10 bytes get 22 more, and 256 bytes get a full block of 32, so there is
  // padding to remove in every case.
  const size_t padding = kBlock - plainBytes.size() % kBlock;
  const std::string padded = std::string(plainBytes).append(padding, static_cast<char>(padding));

  std::string blob = Generate256BitsOfRandomEntropy();
  blob += Generate256BitsOfRandomEntropy();
  const Rijndael256 cipher = CipherFor(blob, passphrase);
  for (size_t at = 0; at < padded.size(); at += kBlock) {
    // The blob's last block is the vector in the first round and the previous encrypted block in
    // later ones, which is what CBC chains on.
    Append(blob, cipher.Encrypt(Xor(BlockAt(padded, at), BlockAt(blob, blob.size() - kBlock))));
  }
  return blob;
}

std::string Decrypt(std::string_view encryptedBytes, std::string_view passphrase) {
  // The least is 96 bytes: salt, vector and one block, as even an empty text is padded to a block.
  // This also ensures that plain.back() below has a byte to read.
  if (encryptedBytes.size() < 3 * kBlock || encryptedBytes.size() % kBlock != 0) {
    throw std::runtime_error("the data has an impossible length");
  }
  const Rijndael256 cipher = CipherFor(encryptedBytes, passphrase);
  std::string plain;
  // Starts at byte 64, the first encrypted block; the block before it, at 32, is the vector.
  for (size_t at = 2 * kBlock; at < encryptedBytes.size(); at += kBlock) {
    Append(plain, Xor(cipher.Decrypt(BlockAt(encryptedBytes, at)), BlockAt(encryptedBytes, at - kBlock)));
  }

  const size_t padding = static_cast<uint8_t>(plain.back());
  if (padding == 0 || padding > kBlock || !plain.ends_with(std::string(padding, plain.back()))) {
    throw std::runtime_error("the padding is invalid");
  }
  plain.erase(plain.size() - padding);
  return plain;
}

std::string Generate256BitsOfRandomEntropy() {
  std::string bytes(kBlock, '\0');
  if (RAND_bytes(Buffer(bytes), kBlock) != 1) throw std::runtime_error("there is no source of randomness");
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the terminating zero that
  // EVP_EncodeBlock writes: 352 bytes need 472 + 1. The resize then drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  // EVP_DecodeBlock counts padding as decoded bytes: 472 characters ending in "==" give 354, less
  // 2 is 352. Its error value of -1 lies below any padding count.
  const int padding = text.ends_with('=') + text.ends_with("==");
  if (length < padding) throw std::runtime_error("the text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace OrvalleGames::KobbinModule::Encryptor
