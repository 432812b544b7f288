/*
 * Decrypts Rijndael with 32-byte blocks and 32-byte keys in two separate ways, so that one result
 * can be held against the other. The first way works the S-box out from field arithmetic, expands
 * the key once in the constructor and then undoes the rounds block by block under CBC. The second
 * passes whole buffers to libmcrypt and reports failure as an empty optional, where the first
 * throws. Two small helpers turn text and Base64 into the fixed-size keys and blocks both ways
 * take.
 */
#include "support/Rijndael256Decryptor.h"

#include <mcrypt.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/services/Base64.h"

namespace test {

namespace {

// Multiplies in the field of 256 elements: adding is XOR, and a bit shifted out of the top is
// folded back with 0x1b. Mul(0x80, 2) shifts 0x80 to 0, folds it to 0x1b and returns 0x1b.
uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t p = 0;
  for (int i = 0; i < 8; ++i) {
    if (b & 1) p ^= a;
    const bool high = a & 0x80;
    a = static_cast<uint8_t>(a << 1);
    if (high) a ^= 0x1b;
    b >>= 1;
  }
  return p;
}

// Tries the candidates in turn, which is slow but needs no table. Zero has no inverse and maps to
// itself, as the S-box requires; Inverse(2) is 0x8d.
uint8_t Inverse(uint8_t x) {
  if (x == 0) return 0;
  for (int y = 1; y < 256; ++y)
    if (Mul(x, static_cast<uint8_t>(y)) == 1) return static_cast<uint8_t>(y);
  return 0;
}

uint8_t Sbox(uint8_t x) {
  const uint8_t b = Inverse(x);
  uint8_t result = 0;
  for (int bit = 0; bit < 8; ++bit) {
    // Each result bit is the XOR of five bits of the inverse and one of 0x63. Sbox(0) is therefore
    // 0x63, and Sbox(1) is 0x1f ^ 0x63 = 0x7c.
    const int v = ((b >> bit) ^ (b >> ((bit + 4) % 8)) ^ (b >> ((bit + 5) % 8)) ^ (b >> ((bit + 6) % 8)) ^
                   (b >> ((bit + 7) % 8)) ^ (0x63 >> bit)) &
                  1;
    result = static_cast<uint8_t>(result | (v << bit));
  }
  return result;
}

struct Boxes {
  uint8_t forward[256];
  uint8_t inverse[256];
  // The S-box is a permutation, so filling `inverse` through `forward` sets all 256 entries.
  Boxes() {
    for (int x = 0; x < 256; ++x) {
      forward[x] = Sbox(static_cast<uint8_t>(x));
      inverse[forward[x]] = static_cast<uint8_t>(x);
    }
  }
};

// Built on the first call and shared afterwards, as the 256 brute-force inversions are too dear to
// repeat for each byte.
const Boxes& TheBoxes() {
  static const Boxes boxes;
  return boxes;
}

constexpr int kColumns = 8;
// How far each row moves with eight columns; the third row moves by 3, not by 2 as with the four
// columns of AES.
constexpr int kShift[4] = {0, 1, 3, 4};

// state[row + 4 * column]
using State = std::array<uint8_t, 32>;

void AddRoundKey(State& s, const std::array<uint8_t, 32>& k) {
  for (int i = 0; i < 32; ++i) s[i] ^= k[i];
}

void InvShiftRows(State& s) {
  // Reads come from a copy, since writing in place would overwrite bytes not yet moved. The byte
  // in row 3, column 6 goes to column (6 + 4) % 8 = 2.
  State t = s;
  for (int row = 1; row < 4; ++row)
    for (int c = 0; c < kColumns; ++c) s[row + 4 * ((c + kShift[row]) % kColumns)] = t[row + 4 * c];
}

void InvSubBytes(State& s) {
  for (auto& b : s) b = TheBoxes().inverse[b];
}

void InvMixColumns(State& s) {
  for (int c = 0; c < kColumns; ++c) {
    uint8_t* col = s.data() + 4 * c;
    // All four bytes are read first because each new byte depends on the whole old column. The
    // factors 14, 11, 13 and 9 undo the encryption's 2, 3, 1 and 1.
    const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    col[0] = Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9);
    col[1] = Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13);
    col[2] = Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11);
    col[3] = Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14);
  }
}

}  // namespace

Rijndael256Decryptor::Rijndael256Decryptor(const engine::Rijndael256::Key& key) {
  // The key schedule byte by byte: 120 words of 4 bytes.
  std::vector<std::array<uint8_t, 4>> w(120);
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) w[i][j] = key[4 * i + j];
  uint8_t rcon = 1;
  // Each word is the one eight places back XORed with the previous word, which is first changed at
  // every fourth word: rotated, substituted and given the round constant when i % 8 is 0, only
  // substituted when it is 4.
  for (int i = 8; i < 120; ++i) {
    std::array<uint8_t, 4> t = w[i - 1];
    if (i % 8 == 0) {
      std::rotate(t.begin(), t.begin() + 1, t.end());
      for (auto& b : t) b = TheBoxes().forward[b];
      t[0] ^= rcon;
      // Doubling must be done in the field: the constant reaches 0x80 at word 64 and becomes 0x1b
      // at word 72, where a plain shift would leave 0.
      rcon = Mul(rcon, 2);
    } else if (i % 8 == 4) {
      for (auto& b : t) b = TheBoxes().forward[b];
    }
    for (int j = 0; j < 4; ++j) w[i][j] = w[i - 8][j] ^ t[j];
  }
  _roundKeys.resize(15);
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 8; ++c)
      for (int j = 0; j < 4; ++j) _roundKeys[r][4 * c + j] = w[8 * r + c][j];
}

void Rijndael256Decryptor::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  State s;
  std::memcpy(s.data(), in, 32);
  // Undoes the rounds from the last key to the first. The round keys are kept in their encryption
  // form, so each must be XORed in before InvMixColumns, not after it. The closing steps leave
  // InvMixColumns out because the last encryption round mixes no columns.
  AddRoundKey(s, _roundKeys[14]);
  for (int round = 13; round >= 1; --round) {
    InvShiftRows(s);
    InvSubBytes(s);
    AddRoundKey(s, _roundKeys[round]);
    InvMixColumns(s);
  }
  InvShiftRows(s);
  InvSubBytes(s);
  AddRoundKey(s, _roundKeys[0]);
  std::memcpy(out, s.data(), 32);
}

std::vector<uint8_t> Rijndael256Decryptor::DecryptCbc(const engine::Rijndael256::Block& iv,
                                                      const std::vector<uint8_t>& cipher) const {
  if (cipher.size() % 32 != 0) throw std::invalid_argument("cipher text is not whole blocks");
  std::vector<uint8_t> plain(cipher.size());
  // Points at the cipher block before the current one, or at the vector for the first block. It
  // may point into `cipher` because the plain text goes to a buffer of its own.
  const uint8_t* chain = iv.data();
  for (size_t offset = 0; offset < cipher.size(); offset += 32) {
    DecryptBlock(cipher.data() + offset, plain.data() + offset);
    for (int i = 0; i < 32; ++i) plain[offset + i] ^= chain[i];
    chain = cipher.data() + offset;
  }
  return plain;
}

std::string Rijndael256Decryptor::DecryptText(const engine::Rijndael256::Block& iv,
                                              const std::vector<uint8_t>& cipher) const {
  // Zeros are taken only from the end; a text that itself ends in zero bytes loses those too, as
  // they look the same as padding.
  std::vector<uint8_t> plain = DecryptCbc(iv, cipher);
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return std::string(plain.begin(), plain.end());
}

namespace {
// Works in place on its own copy of the data. Part blocks give nullopt, and empty data comes back
// as it is without opening the library.
std::optional<std::vector<uint8_t>> RunMcrypt(const engine::Rijndael256::Key& key, const engine::Rijndael256::Block& iv,
                                              std::vector<uint8_t> data, bool encrypt) {
  if (data.size() % 32 != 0) return std::nullopt;
  if (data.empty()) return data;
  char algorithm[] = "rijndael-256";
  char mode[] = "cbc";
  MCRYPT td = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
  if (td == MCRYPT_FAILED) return std::nullopt;
  // The library takes pointers to non-const data, so it gets copies of the key and the vector.
  engine::Rijndael256::Key keyCopy = key;
  engine::Rijndael256::Block ivCopy = iv;
  if (mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data()) < 0) {
    // After a failed init there is only the module to close; the deinit below belongs to a
    // successful init.
    mcrypt_module_close(td);
    return std::nullopt;
  }
  const int status = encrypt ? mcrypt_generic(td, data.data(), static_cast<int>(data.size()))
                             : mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  if (status != 0) return std::nullopt;
  return data;
}
}  // namespace

// The caller does the padding: data that is not a multiple of 32 bytes gives nullopt.
std::optional<std::vector<uint8_t>> McryptRijndael256::Encrypt(const engine::Rijndael256::Key& key,
                                                               const engine::Rijndael256::Block& iv,
                                                               std::vector<uint8_t> padded) {
  return RunMcrypt(key, iv, std::move(padded), true);
}

std::optional<std::vector<uint8_t>> McryptRijndael256::Decrypt(const engine::Rijndael256::Key& key,
                                                               const engine::Rijndael256::Block& iv,
                                                               std::vector<uint8_t> cipher) {
  return RunMcrypt(key, iv, std::move(cipher), false);
}

engine::Rijndael256::Key KeyOfText(const std::string& text) {
  engine::Rijndael256::Key key{};
  // Counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts as two.
  if (text.size() != key.size()) throw std::invalid_argument("a key is 32 bytes");
  std::memcpy(key.data(), text.data(), key.size());
  return key;
}

engine::Rijndael256::Block BlockOfBase64(const std::string& base64) {
  const auto bytes = engine::Base64::Decode(base64);
  engine::Rijndael256::Block block{};
  // Bad Base64 and a wrong length end in the same exception; 32 bytes are 44 Base64 characters.
  if (!bytes || bytes->size() != block.size()) throw std::invalid_argument("a block is 32 bytes");
  std::copy(bytes->begin(), bytes->end(), block.begin());
  return block;
}

}  // namespace test
