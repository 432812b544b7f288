/*
 * Follows a house ad from request to answer: player fields are withheld by age and consent, joined
 * with bars, encrypted and placed in the feed address, then the reply is parsed and accepted or
 * discarded. The tests call static functions with literal inputs, so they need no server and no
 * fixed order. Cipher text is not written out as an expected value; it is decrypted again by a
 * test-side decryptor or compared with a second encryption under the same key and vector.
 */
#include "game/ads/HouseAdRequest.h"

#include <gtest/gtest.h>

#include "game/ads/CustomAdData.h"
#include "game/ads/HouseAdAnswer.h"
#include "platform/services/Base64.h"
#include "platform/services/Url.h"
#include "support/Rijndael256Decryptor.h"

namespace {

using game::AgeRangeType;
using game::HouseAdRequest;

// The key is plain text of 32 characters. The vector is Base64: 44 characters, one of them
// padding, decode to 32 bytes, one cipher block. Both lengths matter, because a key or vector of
// another size is refused before an address is built.
constexpr const char* kKey = "k7Qm2Vx9Pz4Lr8Tn1Bw6Hy3Jd5Fs0Gca";
constexpr const char* kIv = "CzBVep/E6Q4zWH2ix+wRNluApcrvFDleg6jN8hc8YYY=";

TEST(HouseAdRequest, TheDataObjectJoinsItsFiveFieldsWithAnEmptyAddressWhenThereIsNone) {
  const HouseAdRequest::Fields fields{42, "My Game", "", "Pixel 7", "abc-123"};
  // The game's name alone is lower-cased; the model keeps its capital. An empty address still
  // leaves its two bars side by side, so later fields keep their positions for whoever splits the
  // text.
  EXPECT_EQ(HouseAdRequest::GetQueryStringParameter(fields), "42|my game||Pixel 7|abc-123");
  const HouseAdRequest::Fields full{7, "Honey Flick", "10.0.0.5", "PC", "d1"};
  EXPECT_EQ(HouseAdRequest::GetQueryStringParameter(full), "7|honey flick|10.0.0.5|PC|d1");
}

TEST(HouseAdRequest, OnlyAnAdultWhoAllowsItIsNamed) {
  struct Case {
    AgeRangeType range;
    bool ccpa;
    bool named;
  };
  // An unset age range counts as not adult, so None is withheld just like the two younger ranges.
  // The last two cases differ in the ccpa flag alone, which shows that being an adult is not
  // enough.
  for (const Case c :
       {Case{AgeRangeType::None, false, false}, Case{AgeRangeType::YoungerThanThirteen, false, false},
        Case{AgeRangeType::ThirteenToSeventeen, false, false}, Case{AgeRangeType::EighteenAndOlder, true, false},
        Case{AgeRangeType::EighteenAndOlder, false, true}}) {
    const auto fields = HouseAdRequest::Withheld({1, "g", "10.1.1.1", "PC", "id"}, c.range, c.ccpa);
    EXPECT_EQ(fields.localAddress, c.named ? "10.1.1.1" : "") << static_cast<int>(c.range);
    EXPECT_EQ(fields.deviceIdentifier, c.named ? "id" : "") << static_cast<int>(c.range);
    // The model is kept in all five cases; withholding blanks the address and the identifier and
    // does not drop the whole request.
    EXPECT_EQ(fields.deviceModel, "PC");
  }
}

// 64 bytes stay 64, 65 become 96, nothing stays nothing; each decrypts to the text.
TEST(HouseAdRequest, EncryptionPadsToWholeBlocksOnly) {
  const test::Rijndael256Decryptor decryptor(test::KeyOfText(kKey));
  // Blocks are 32 bytes, so 65 bytes need three of them, 96 in total. The 64-byte case tells this
  // padding from PKCS#7, which would add a whole extra block and give 96 there too.
  for (const auto& [length, encrypted] : {std::pair{0u, 0u}, std::pair{64u, 64u}, std::pair{65u, 96u}}) {
    const std::string text(length, 'q');
    std::string error;
    const auto base64 = HouseAdRequest::EncryptAes(text, kKey, kIv, error);
    ASSERT_TRUE(base64.has_value()) << error;
    const auto bytes = engine::Base64::Decode(*base64);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), encrypted) << length;
    EXPECT_EQ(decryptor.DecryptText(test::BlockOfBase64(kIv), *bytes), text);
  }
}

TEST(HouseAdRequest, AKeyOrVectorOfTheWrongSizeBuildsNoAddress) {
  struct Case {
    const char* key;
    const char* iv;
  };
  // The cases break one input at a time: a five-character key, a vector that decodes to 3 bytes,
  // and a vector that does not decode at all. Each must also leave a message in the error text.
  for (const Case c : {Case{"short", kIv}, Case{kKey, "AAAA"}, Case{kKey, "not base64!"}, Case{"", ""}}) {
    std::string error;
    EXPECT_FALSE(HouseAdRequest::GetFeedURL("https://x/adb?d={dataobject}", {}, c.key, c.iv, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

TEST(HouseAdRequest, TheAddressCarriesTheEscapedCipherText) {
  std::string error;
  const HouseAdRequest::Fields fields{42, "My Game", "", "Pixel 7", ""};
  const auto url = HouseAdRequest::GetFeedURL("https://ads.example/adb?d={dataobject}&p=u&size=320x50&type=1", fields,
                                              kKey, kIv, error);
  ASSERT_TRUE(url.has_value()) << error;
  const std::string prefix = "https://ads.example/adb?d=";
  ASSERT_EQ(url->rfind(prefix, 0), 0u);
  // Cutting at the first ampersand is sound because neither Base64 nor percent escapes contain
  // one, so the first one found belongs to the address template.
  const std::string escaped = url->substr(prefix.size(), url->find('&') - prefix.size());
  EXPECT_EQ(url->substr(url->find('&')), "&p=u&size=320x50&type=1");
  // These are the three Base64 characters with a meaning of their own in a query; an unescaped
  // plus, for instance, is commonly read back as a space and would spoil the cipher text.
  EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos) << escaped;
  const auto base64 = engine::Url::Unescape(escaped);
  ASSERT_TRUE(base64.has_value());
  // Comparing with a second encryption works because a fixed key and vector give the same output
  // for the same text. The text ends in a bar since the identifier is empty.
  EXPECT_EQ(*base64, HouseAdRequest::EncryptAes("42|my game||Pixel 7|", kKey, kIv, error));
}

TEST(CustomAdData, ReadsCapitalAndLowerCaseKeysAndRefusesWhatIsNotAnObjectOfTexts) {
  struct Case {
    const char* answer;
    bool read;
    const char* action;
    const char* body;
  };
  // A missing or null field reads as empty text and unknown keys are ignored, whatever their type.
  // A number or an object in a known field refuses the whole answer, even when the other field is
  // good.
  for (const Case c :
       {Case{R"({"Action":"normal","Body":"<p>x</p>"})", true, "normal", "<p>x</p>"},
        Case{R"({"action":"normal","body":"<p>x</p>"})", true, "normal", "<p>x</p>"},
        Case{R"({"action":"admob"})", true, "admob", ""}, Case{R"({"Action":null,"Extra":[1,2]})", true, "", ""},
        Case{R"({})", true, "", ""}, Case{R"([])", false, "", ""}, Case{R"("normal")", false, "", ""},
        Case{R"({"Action":1})", false, "", ""}, Case{R"({"Action":"normal","Body":{"a":1}})", false, "", ""},
        Case{"", false, "", ""}, Case{"{\"Action\":\"normal\"", false, "", ""}}) {
    std::string error;
    const auto data = game::CustomAdData::Read(c.answer, error);
    EXPECT_EQ(data.has_value(), c.read) << c.answer;
    if (data) {
      EXPECT_EQ(data->Action, c.action) << c.answer;
      EXPECT_EQ(data->Body, c.body) << c.answer;
    } else {
      EXPECT_FALSE(error.empty()) << c.answer;
    }
  }
}

TEST(HouseAdAnswer, AcceptsOnlyAGoodAnswerForAPlayerWhoMayHaveIt) {
  using Kind = game::HouseAdAnswer::Kind;
  using Outcome = engine::HttpClient::Outcome;
  const std::string body = R"({"Action":"backfill","Body":"<p>x</p>"})";
  struct Case {
    AgeRangeType range;
    bool ccpa;
    Outcome outcome;
    long status;
    Kind kind;
  };
  // The body is good in every case, so each discard comes from the age, the flag, the outcome or
  // the status. Status 204 is refused although it counts as success in HTTP, and a failed outcome
  // is refused although its status says 200. An unset age may receive an ad here, while its
  // request goes out without address and identifier.
  for (const Case c : {Case{AgeRangeType::None, false, Outcome::Answered, 200, Kind::HouseAd},
                       Case{AgeRangeType::EighteenAndOlder, false, Outcome::Answered, 200, Kind::HouseAd},
                       Case{AgeRangeType::YoungerThanThirteen, false, Outcome::Answered, 200, Kind::Discarded},
                       Case{AgeRangeType::ThirteenToSeventeen, false, Outcome::Answered, 200, Kind::Discarded},
                       Case{AgeRangeType::EighteenAndOlder, true, Outcome::Answered, 200, Kind::Discarded},
                       Case{AgeRangeType::EighteenAndOlder, false, Outcome::Answered, 204, Kind::Discarded},
                       Case{AgeRangeType::EighteenAndOlder, false, Outcome::Failed, 200, Kind::Discarded},
                       Case{AgeRangeType::EighteenAndOlder, false, Outcome::TimedOut, 0, Kind::Discarded}}) {
    const auto answer = game::HouseAdAnswer::Decide({c.outcome, c.status, body, ""}, c.range, c.ccpa);
    EXPECT_EQ(answer.kind, c.kind) << static_cast<int>(c.range) << " " << c.status;
    EXPECT_EQ(answer.adAction.has_value(), c.kind != Kind::Discarded);
  }
}

}  // namespace
