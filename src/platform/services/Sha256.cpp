/*
 * Computes SHA-256 digests through OpenSSL's one-shot call and writes them as hexadecimal text;
 * the text forms hash the bytes as they stand.
 */
#include "platform/services/Sha256.h"

#include <openssl/evp.h>

namespace engine {

Sha256::Digest Sha256::Of(std::span<const uint8_t> bytes) {
  Digest digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  return digest;
}

Sha256::Digest Sha256::Of(std::string_view text) {
  return Of(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Sha256::Hex(std::string_view text) { return ToHex(Of(text)); }

std::string Sha256::ToHex(const Digest& digest) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (uint8_t byte : digest) {
    // High half first, and zeros are kept: byte 0x0A gives "0a", so the length is always 64.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace engine
