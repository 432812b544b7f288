/*
 * Checks a Rijndael cipher with 32-byte blocks, chained and padded with zeros, against three
 * references: recorded answers from a data file, a test decryptor and libmcrypt. The recorded key
 * and vector also serve the padding and chaining tests, while the comparison with libmcrypt makes
 * its own random input.
 */
#include "platform/services/Rijndael256.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/services/Base64.h"
#include "support/Rijndael256Decryptor.h"

namespace {

using engine::Rijndael256;

struct Vectors {
  Rijndael256::Key key{};
  Rijndael256::Block iv{};
  nlohmann::json cases;
};

Vectors LoadVectors() {
  std::ifstream in(std::string(HF_TEST_DATA_DIR) + "/feed/rijndael256-cbc-zeropad.json");
  const nlohmann::json file = nlohmann::json::parse(in);
  // The at calls throw when a name is absent, so a damaged data file fails the test instead of
  // running it with an empty key.
  return {test::KeyOfText(file.at("key")), test::BlockOfBase64(file.at("ivBase64")), file.at("cases")};
}

TEST(Rijndael256, KnownAnswersEncryptAndDecryptBothWays) {
  const Vectors vectors = LoadVectors();
  ASSERT_FALSE(vectors.cases.empty());
  const Rijndael256 cipher(vectors.key);
  const test::Rijndael256Decryptor decryptor(vectors.key);
  for (const auto& c : vectors.cases) {
    const std::string plain = c.at("plaintext");
    SCOPED_TRACE(plain);
    const std::vector<uint8_t> encrypted = cipher.EncryptCbcZeroPadded(vectors.iv, plain);
    EXPECT_EQ(encrypted.size(), c.at("ciphertextBytes").get<size_t>());
    EXPECT_EQ(engine::Base64::Encode(encrypted), c.at("ciphertextBase64").get<std::string>());
    // Compared with the unpadded text, so the decryptor has to drop the zeros that filled the last
    // block.
    EXPECT_EQ(decryptor.DecryptText(vectors.iv, encrypted), plain);
  }
}

TEST(Rijndael256, PaddingAddsOnlyWhatFillsTheLastBlock) {
  const Vectors vectors = LoadVectors();
  const Rijndael256 cipher(vectors.key);
  struct Case {
    size_t plain;
    size_t padded;
  };
  // Lengths round up to a multiple of 32, and an exact multiple gains no extra block: 32 stays 32,
  // 33 becomes 64, and an empty text gives no output at all.
  for (const Case c : {Case{0, 0}, Case{1, 32}, Case{31, 32}, Case{32, 32}, Case{33, 64}, Case{64, 64}, Case{65, 96}}) {
    EXPECT_EQ(cipher.EncryptCbcZeroPadded(vectors.iv, std::string(c.plain, 'x')).size(), c.padded) << c.plain;
  }
}

// libmcrypt agrees on random keys, vectors and texts of every length around the block
// edges, and each side reads what the other wrote.
TEST(Rijndael256, AgreesWithLibmcryptOnRandomInput) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(2027);
  auto randomBytes = [&](size_t count) {
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
  };
  for (size_t length : {1u, 31u, 32u, 33u, 64u, 95u, 1024u, 4099u}) {
    SCOPED_TRACE(length);
    Rijndael256::Key key{};
    Rijndael256::Block iv{};
    const auto keyBytes = randomBytes(32), ivBytes = randomBytes(32);
    std::copy(keyBytes.begin(), keyBytes.end(), key.begin());
    std::copy(ivBytes.begin(), ivBytes.end(), iv.begin());
    const std::vector<uint8_t> plain = randomBytes(length);

    const std::vector<uint8_t> ours = Rijndael256(key).EncryptCbcZeroPadded(iv, plain);
    // libmcrypt gets the zeros added beforehand, 33 bytes becoming 64. Decrypted data is compared
    // with this padded form, since random input may itself end in zeros that cannot be told from
    // padding.
    std::vector<uint8_t> padded = plain;
    padded.resize(Rijndael256::PaddedSize(length), 0);
    const auto theirs = test::McryptRijndael256::Encrypt(key, iv, padded);
    ASSERT_TRUE(theirs.has_value());
    EXPECT_EQ(ours, *theirs);
    EXPECT_EQ(test::McryptRijndael256::Decrypt(key, iv, ours), padded);
    EXPECT_EQ(test::Rijndael256Decryptor(key).DecryptCbc(iv, *theirs), padded);
  }
}

// A cipher block chain: changing one byte of the first block changes every later block.
TEST(Rijndael256, ChainsEveryBlockToTheOnesBefore) {
  const Vectors vectors = LoadVectors();
  const Rijndael256 cipher(vectors.key);
  std::string text(96, 'a');
  const auto first = cipher.EncryptCbcZeroPadded(vectors.iv, text);
  text[0] = 'b';
  const auto second = cipher.EncryptCbcZeroPadded(vectors.iv, text);
  // The 96 bytes fill three blocks. Only the first differs in the input, so without chaining
  // blocks 1 and 2 would come out the same both times.
  for (size_t block = 0; block < 3; ++block)
    EXPECT_NE(std::vector<uint8_t>(first.begin() + 32 * block, first.begin() + 32 * (block + 1)),
              std::vector<uint8_t>(second.begin() + 32 * block, second.begin() + 32 * (block + 1)))
        << block;
}

}  // namespace
