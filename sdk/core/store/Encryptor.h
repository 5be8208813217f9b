#pragma once

#include <string>
#include <string_view>

/// The stores' cryptography, and the sums of the language files. Whatever fails throws std::runtime_error.
namespace OrvalleGames::KobbinModule::Encryptor {

/// A fresh 32-byte salt, a fresh 32-byte initialisation vector, then the text in Rijndael-256 CBC with PKCS #7
/// padding, under a key of PBKDF2-HMAC-SHA1 at 1000 iterations.
std::string Encrypt(std::string_view plainBytes, std::string_view passphrase);
std::string Decrypt(std::string_view encryptedBytes, std::string_view passphrase);

std::string Generate256BitsOfRandomEntropy();

/// The MD5 sum of the bytes, in 32 lowercase hexadecimal digits: how the language files are versioned.
std::string Md5Text(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace OrvalleGames::KobbinModule::Encryptor
