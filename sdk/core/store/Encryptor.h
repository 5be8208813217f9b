#pragma once

#include <string>
#include <string_view>

/// The stores' cryptography. Whatever fails throws std::runtime_error.
namespace OrvalleGames::KobbinModule::Encryptor {

/// A fresh 32-byte salt, a fresh 32-byte initialisation vector, then the text in Rijndael-256 CBC with PKCS #7
/// padding, under a key of PBKDF2-HMAC-SHA1 at 1000 iterations.
std::string Encrypt(std::string_view plainBytes, std::string_view passphrase);
std::string Decrypt(std::string_view encryptedBytes, std::string_view passphrase);

std::string Generate256BitsOfRandomEntropy();

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace OrvalleGames::KobbinModule::Encryptor
