#include "platform/services/Sha256.h"

// The digest functions of libcrypto itself, not its EVP interface: EVP's first digest
// sets up the library (its configuration file, its providers), a couple of milliseconds
// of every start, since the save file is checked as the game starts. These compute the
// same SHA-256 with nothing to set up. OpenSSL 3 marks them deprecated in favour of EVP.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace engine {

Sha256::Digest Sha256::Of(std::span<const uint8_t> bytes) {
  Digest digest{};
  SHA256_CTX context;
  SHA256_Init(&context);
  SHA256_Update(&context, bytes.data(), bytes.size());
  SHA256_Final(digest.data(), &context);
  return digest;
}

Sha256::Digest Sha256::Of(std::string_view text) {
  return Of(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Sha256::Hex(std::string_view text) { return ToHex(Of(text)); }

namespace {

void WriteHex(const Sha256::Digest& digest, char* out) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (uint8_t byte : digest) {
    *out++ = kDigits[byte >> 4];
    *out++ = kDigits[byte & 0x0F];
  }
}

}  // namespace

void Sha256::HexInto(std::string_view text, std::string& hex) {
  const Digest digest = Of(text);
  hex.resize(digest.size() * 2);
  WriteHex(digest, hex.data());
}

std::string Sha256::ToHex(const Digest& digest) {
  std::string hex(digest.size() * 2, '0');
  WriteHex(digest, hex.data());
  return hex;
}

}  // namespace engine
