/*
 * Wraps OpenSSL's block coder, adding the size arithmetic and the padding checks around it.
 */
#include "platform/services/Base64.h"

#include <openssl/evp.h>

#include <cctype>

namespace engine {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  // Every started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8. The
  // terminating zero OpenSSL adds lands on the string's own.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(written > 0 ? static_cast<size_t>(written) : 0);
  return text;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  if (compact.size() % 4 != 0) return std::nullopt;
  // Returning here guarantees at least 4 characters below, so indexing back from the end stays in
  // range.
  if (compact.empty()) return std::vector<uint8_t>{};
  size_t padding = 0;
  while (padding < 2 && compact[compact.size() - 1 - padding] == '=') ++padding;
  // "=" anywhere but in the last two places is not Base64; EVP_DecodeBlock would take it.
  if (compact.find('=') < compact.size() - padding) return std::nullopt;
  std::vector<uint8_t> bytes(compact.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                      static_cast<int>(compact.size()));
  if (decoded < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "TWE=" decodes to 3, less 1 leaves 2.
  bytes.resize(static_cast<size_t>(decoded) - padding);
  return bytes;
}

}  // namespace engine
