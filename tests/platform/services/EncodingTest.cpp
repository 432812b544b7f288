/*
 * Compares digests, Base64 and URL escapes with fixed expected text and then checks that decoding
 * undoes encoding. The tests share no state and can run in any order. Both decoders answer with an
 * optional, so refused input shows as nullopt and stays distinct from an empty result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Base64.h"
#include "platform/services/Sha256.h"
#include "platform/services/Url.h"

namespace {

using engine::Base64;
using engine::Sha256;
using engine::Url;

TEST(EncodingTest, Sha256MatchesPublishedDigests) {
  EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // Text is hashed as its UTF-8 bytes.
  EXPECT_EQ(Sha256::Hex("\xc3\xa9"), Sha256::ToHex(Sha256::Of(std::string("\xc3\xa9"))));
}

TEST(EncodingTest, Base64RoundTripsThePublishedVectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const std::vector<Case> cases = {{"", ""},
                                   {"f", "Zg=="},
                                   {"fo", "Zm8="},
                                   {"foo", "Zm9v"},
                                   {"foob", "Zm9vYg=="},
                                   {"fooba", "Zm9vYmE="},
                                   {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64::Encode(std::string(c.plain)), c.encoded);
    const auto decoded = Base64::Decode(c.encoded);
    // Stops the test here on a refusal, because the next line dereferences the optional.
    ASSERT_TRUE(decoded.has_value()) << c.encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
  }
  // These bytes are not text: 0x00 would end a C string, and 0xff and 0xfe never occur in UTF-8.
  const std::vector<uint8_t> binary{0x00, 0xff, 0xfe, 0x10, 0x80};
  EXPECT_EQ(Base64::Decode(Base64::Encode(binary)), binary);
  EXPECT_EQ(Base64::Decode("Zm9v\nYmFy"), Base64::Decode("Zm9vYmFy")) << "line breaks are skipped";
}

TEST(EncodingTest, Base64RefusesWhatIsNotBase64) {
  // "Zm9" is one character short of a group of four, "Zg=a" has data after padding, "Z===" holds
  // six bits, less than a byte, and "Zg==Zg==" goes on after its padding.
  for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "=Zm9", "Zg==Zg=="})
    EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

TEST(EncodingTest, UrlEscapingUsesLowerCaseHexAndRoundTrips) {
  // A space is written as a plus, so a real plus must become %2b or it would come back as a space.
  EXPECT_EQ(Url::Escape("a+b/c="), "a%2bb%2fc%3d");
  EXPECT_EQ(Url::Escape("Az09-_.~"), "Az09-_.~");
  EXPECT_EQ(Url::Escape("two words&more"), "two+words%26more");
  EXPECT_EQ(Url::Escape("\xc3\xa9"), "%c3%a9");
  for (const char* text : {"q+/w==", "sp ace", "\xc3\xa9t\xc3\xa9", "100%"})
    EXPECT_EQ(Url::Unescape(Url::Escape(text)), text);
  EXPECT_EQ(Url::Unescape("%2B%2f"), "+/") << "either case decodes";
  EXPECT_EQ(Url::Unescape("50%"), std::nullopt);
  EXPECT_EQ(Url::Unescape("%zz"), std::nullopt);
}

}  // namespace
