#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Rijndael256.h"

namespace test {

// The other way of the game's cipher, written from the cipher's definition byte by byte
// (no shared tables), so a test can read what the game sent and a fault in one
// direction cannot hide in the other.
class Rijndael256Decryptor {
 public:
  explicit Rijndael256Decryptor(const engine::Rijndael256::Key& key);
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;
  // CBC; the zero padding is left on.
  std::vector<uint8_t> DecryptCbc(const engine::Rijndael256::Block& iv, const std::vector<uint8_t>& cipher) const;
  // The text with its zero padding taken off.
  std::string DecryptText(const engine::Rijndael256::Block& iv, const std::vector<uint8_t>& cipher) const;

 private:
  // 15 round keys of 32 bytes, column-major like the state.
  std::vector<std::array<uint8_t, 32>> _roundKeys;
};

// libmcrypt's "rijndael-256" in CBC mode: an implementation the game does not share,
// for the tests and the benchmark only.
class McryptRijndael256 {
 public:
  static std::optional<std::vector<uint8_t>> Encrypt(const engine::Rijndael256::Key& key,
                                                     const engine::Rijndael256::Block& iv, std::vector<uint8_t> padded);
  static std::optional<std::vector<uint8_t>> Decrypt(const engine::Rijndael256::Key& key,
                                                     const engine::Rijndael256::Block& iv, std::vector<uint8_t> cipher);
};

// A key or an initialisation vector from text (its UTF-8 bytes) or Base64.
engine::Rijndael256::Key KeyOfText(const std::string& text);
engine::Rijndael256::Block BlockOfBase64(const std::string& base64);

}  // namespace test
