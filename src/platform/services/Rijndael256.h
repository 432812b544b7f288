#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Rijndael with a 256-bit key and a 256-bit block (the house-ad server's cipher; the
// AES standard only knows the 128-bit block). Encryption only: the game never reads
// anything back. Round keys live in the object; a block is encrypted without touching
// the heap, through four 256-entry word tables made when the program is compiled.
class Rijndael256 {
 public:
  static constexpr size_t kBlockSize = 32;
  static constexpr size_t kKeySize = 32;
  using Block = std::array<uint8_t, kBlockSize>;
  using Key = std::array<uint8_t, kKeySize>;

  explicit Rijndael256(const Key& key);

  void EncryptBlock(const uint8_t* in, uint8_t* out) const;

  // CBC from `iv`, the text padded with zero bytes to the next whole block (nothing
  // added when it already is one; an empty text gives nothing).
  std::vector<uint8_t> EncryptCbcZeroPadded(const Block& iv, std::span<const uint8_t> plain) const;
  std::vector<uint8_t> EncryptCbcZeroPadded(const Block& iv, std::string_view plain) const;

  // The padded length of `size` bytes.
  static constexpr size_t PaddedSize(size_t size) { return (size + kBlockSize - 1) / kBlockSize * kBlockSize; }

  static constexpr int kRounds = 14;
  static constexpr int kColumns = 8;

 private:
  std::array<uint32_t, kColumns*(kRounds + 1)> _roundKeys{};
};

}  // namespace engine
