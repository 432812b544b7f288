/*
 * Checks a save record's starting values, what a reset keeps, and that a record survives being
 * written as text and read back. Played supplies a record full of changed values. The reset test
 * compares it with a fresh record plus the members that must survive, while the round-trip test
 * sends it through Serialize and Deserialize and compares whole records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/privacy/UIPrivacyController.h"
#include "game/save/SaveGameData.h"
#include "game/save/SaveGameSerializer.h"

namespace {

using AgeRange = game::UIPrivacyController::AgeRangeType;
using game::SaveGameData;

// Every member away from its new-record value.
SaveGameData Played() {
  SaveGameData d;
  d.Version = "0.0.9";
  d.Score = 31;
  d.HighScore = std::numeric_limits<int>::max();
  d.GamePlayCounter = 12;
  d.GameOverScoreList = {31, 28, 0};  // a final score is never below 0
  d.AlphaModifier = 0.25f;
  d.BackgroundMusicEnabled = false;
  d.SoundEffectsEnabled = false;
  // Neither 0.3 nor 0.7 is exact in binary, so the text must carry enough digits to give back the
  // very same float.
  d.BackgroundMusicVolume = 0.3f;
  d.SoundEffectsVolume = 0.7f;
  d.VibrateEnabled = false;
  d.TutorialEnabled = false;
  d.CrossPromotionUsedPidList = {4, 9};
  d.AgeRangeType = AgeRange::ThirteenToSeventeen;
  d.CCPAComplianceEnabled = true;
  d.UIRateGameEnabled = false;
  d.UIRateGameNextShowTime = std::numeric_limits<int64_t>::min();
  d.Coin = 1234;
  d.CurrentEquippedShopItem = 49;
  // Index 49 is the last of the fifty slots, so the round trip reaches the end of the array.
  d.OwnShopItemArray[49] = true;
  d.AdAction = "show \"the\" bee \u00e9\u6d77";
  d.HashOfContents = "5e1f";
  return d;
}

TEST(SaveGameDataTest, ANewRecordOwnsOnlyTheDefaultBasketOfFifty) {
  const SaveGameData d;
  ASSERT_EQ(d.OwnShopItemArray.size(), 50u);
  EXPECT_TRUE(d.OwnShopItemArray[0]);
  // Slot 0 is true and the count is 1, so slots 1 to 49 must be false.
  EXPECT_EQ(std::count(d.OwnShopItemArray.begin(), d.OwnShopItemArray.end(), true), 1);
  EXPECT_EQ(d.AgeRangeType, AgeRange::None);
  EXPECT_TRUE(d.UIRateGameEnabled);
  EXPECT_EQ(d.BackgroundMusicVolume, 1.0f);
}

TEST(SaveGameDataTest, ResetGameStartsOverButKeepsVersionRatingAdActionAndDigest) {
  SaveGameData d = Played();
  d.ResetGame();
  SaveGameData expected;
  expected.Version = "0.0.9";
  expected.UIRateGameEnabled = false;
  expected.UIRateGameNextShowTime = std::numeric_limits<int64_t>::min();
  expected.AdAction = Played().AdAction;
  expected.HashOfContents = "5e1f";
  EXPECT_EQ(d, expected);
}

TEST(SaveGameDataTest, EveryMemberReadsBackExactlyFromItsText) {
  const SaveGameData d = Played();
  const std::string text = game::SaveGameSerializer::Serialize(d);
  const auto read = game::SaveGameSerializer::Deserialize(text);
  ASSERT_TRUE(read.has_value()) << text;
  EXPECT_EQ(*read, d) << text;
  EXPECT_EQ(game::SaveGameSerializer::Serialize(*read), text) << "the same record gives the same text";
}

TEST(SaveGameDataTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  SaveGameData d;
  d.AdAction = "bad \xff\xfe bytes";
  const auto read = game::SaveGameSerializer::Deserialize(game::SaveGameSerializer::Serialize(d));
  ASSERT_TRUE(read.has_value());
  // Each bad byte becomes its own three-byte U+FFFD (EF BF BD), so two bytes turn into six.
  EXPECT_EQ(read->AdAction, "bad \xef\xbf\xbd\xef\xbf\xbd bytes");
}

}  // namespace
