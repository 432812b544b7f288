#include "platform/services/Rijndael256.h"

#include <cstring>
#include <utility>

namespace engine {

namespace {

// ---- the tables, made at compile time ---------------------------------------------

constexpr uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

constexpr std::array<uint8_t, 256> MakeSbox() {
  // Powers of 3, which runs through every non-zero byte of GF(2^8), and their logarithms:
  // the inverse of 3^k is 3^(255-k). (A search for each inverse takes too many steps for
  // some compilers' constant evaluation.)
  std::array<uint8_t, 256> power{};
  std::array<uint8_t, 256> logarithm{};
  uint8_t x = 1;
  for (int k = 0; k < 255; ++k) {
    power[k] = x;
    logarithm[x] = static_cast<uint8_t>(k);
    x = static_cast<uint8_t>(x ^ Times2(x));  // times 3
  }
  std::array<uint8_t, 256> box{};
  for (int value = 0; value < 256; ++value) {
    // The multiplicative inverse (0 for 0), then the affine map.
    const uint8_t inverse = value == 0 ? 0 : power[(255 - logarithm[value]) % 255];
    uint8_t result = 0x63;
    for (int shift = 0; shift < 5; ++shift)
      result ^= static_cast<uint8_t>((inverse << shift) | (inverse >> (8 - shift)));
    box[value] = result;
  }
  return box;
}

constexpr std::array<uint8_t, 256> kSbox = MakeSbox();
static_assert(kSbox[0x00] == 0x63 && kSbox[0x01] == 0x7c && kSbox[0x53] == 0xed && kSbox[0xff] == 0x16);

constexpr uint32_t RotateLeft(uint32_t word, int bits) { return (word << bits) | (word >> (32 - bits)); }

// A column's bytes are a word's bytes, row 0 lowest. Table r gives what the S-box output
// of row r's byte adds to the mixed column.
constexpr std::array<std::array<uint32_t, 256>, 4> MakeRoundTables() {
  std::array<std::array<uint32_t, 256>, 4> tables{};
  for (int x = 0; x < 256; ++x) {
    const uint8_t s = kSbox[x];
    const uint32_t column = static_cast<uint32_t>(Times2(s)) | static_cast<uint32_t>(s) << 8 |
                            static_cast<uint32_t>(s) << 16 | static_cast<uint32_t>(Times2(s) ^ s) << 24;
    for (int row = 0; row < 4; ++row) tables[row][x] = row == 0 ? column : RotateLeft(column, 8 * row);
  }
  return tables;
}

constexpr auto kRoundTables = MakeRoundTables();

// With eight columns, rows 1, 2 and 3 shift left by 1, 3 and 4 columns.
constexpr std::array<int, 4> kRowShift = {0, 1, 3, 4};

uint32_t LoadWord(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void StoreWord(uint32_t word, uint8_t* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(word >> (8 * i));
}

uint32_t SubWord(uint32_t word) {
  uint32_t result = 0;
  for (int i = 0; i < 4; ++i) result |= static_cast<uint32_t>(kSbox[(word >> (8 * i)) & 0xff]) << (8 * i);
  return result;
}

uint8_t ByteOf(uint32_t word, int row) { return static_cast<uint8_t>(word >> (8 * row)); }

}  // namespace

Rijndael256::Rijndael256(const Key& key) {
  constexpr int kKeyWords = static_cast<int>(kKeySize / 4);
  for (int i = 0; i < kKeyWords; ++i) _roundKeys[i] = LoadWord(key.data() + 4 * i);
  uint8_t roundConstant = 1;
  for (size_t i = kKeyWords; i < _roundKeys.size(); ++i) {
    uint32_t word = _roundKeys[i - 1];
    if (i % kKeyWords == 0) {
      // RotWord turns the column up by one row: byte 1 becomes byte 0.
      word = SubWord((word >> 8) | (word << 24)) ^ roundConstant;
      roundConstant = Times2(roundConstant);
    } else if (i % kKeyWords == 4) {
      word = SubWord(word);
    }
    _roundKeys[i] = _roundKeys[i - kKeyWords] ^ word;
  }
}

namespace {

// One full round for output column C: the S-box, the row shifts and the column mixing
// through the four tables, then the round key. Written per column so every index is a
// constant the compiler folds.
template <int C>
inline uint32_t RoundColumn(const uint32_t* in, const uint32_t* roundKey) {
  return kRoundTables[0][ByteOf(in[C], 0)] ^ kRoundTables[1][ByteOf(in[(C + kRowShift[1]) % 8], 1)] ^
         kRoundTables[2][ByteOf(in[(C + kRowShift[2]) % 8], 2)] ^
         kRoundTables[3][ByteOf(in[(C + kRowShift[3]) % 8], 3)] ^ roundKey[C];
}

template <int... C>
inline void Round(const uint32_t* in, uint32_t* out, const uint32_t* roundKey, std::integer_sequence<int, C...>) {
  ((out[C] = RoundColumn<C>(in, roundKey)), ...);
}

}  // namespace

void Rijndael256::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t a[kColumns];
  uint32_t b[kColumns];
  for (int c = 0; c < kColumns; ++c) a[c] = LoadWord(in + 4 * c) ^ _roundKeys[c];
  constexpr auto kEachColumn = std::make_integer_sequence<int, kColumns>{};
  // Thirteen full rounds, the state going back and forth between the two arrays.
  for (int round = 1; round < kRounds; round += 2) {
    Round(a, b, _roundKeys.data() + kColumns * round, kEachColumn);
    if (round + 1 < kRounds) Round(b, a, _roundKeys.data() + kColumns * (round + 1), kEachColumn);
  }
  // 13 full rounds end in b; the last round has no column mixing.
  const uint32_t* roundKey = _roundKeys.data() + kColumns * kRounds;
  for (int c = 0; c < kColumns; ++c) {
    uint32_t word = 0;
    for (int row = 0; row < 4; ++row)
      word |= static_cast<uint32_t>(kSbox[ByteOf(b[(c + kRowShift[row]) % kColumns], row)]) << (8 * row);
    StoreWord(word ^ roundKey[c], out + 4 * c);
  }
}

std::vector<uint8_t> Rijndael256::EncryptCbcZeroPadded(const Block& iv, std::span<const uint8_t> plain) const {
  std::vector<uint8_t> cipher(PaddedSize(plain.size()), 0);
  if (!plain.empty()) std::memcpy(cipher.data(), plain.data(), plain.size());
  const uint8_t* chain = iv.data();
  Block block{};
  for (size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
    for (size_t i = 0; i < kBlockSize; ++i) block[i] = static_cast<uint8_t>(cipher[offset + i] ^ chain[i]);
    EncryptBlock(block.data(), cipher.data() + offset);
    chain = cipher.data() + offset;
  }
  return cipher;
}

std::vector<uint8_t> Rijndael256::EncryptCbcZeroPadded(const Block& iv, std::string_view plain) const {
  return EncryptCbcZeroPadded(iv,
                              std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
}

}  // namespace engine
