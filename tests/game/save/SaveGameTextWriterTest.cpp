/*
 * Compares the save text from SaveGameTextWriter with a reference text built from a JSON tree.
 * Records supplies the cases, from a new record to broken UTF-8, and TreeText builds the expected
 * text for each, with ShortestDecimal preparing its fractions. One writer goes through the whole
 * list twice, so text left over from an earlier record would show up as a difference.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/save/SaveGameData.h"
#include "game/save/SaveGameTextWriter.h"

namespace {

using game::SaveGameData;
using Json = nlohmann::ordered_json;

// The save text as the game has always written it, through a tree of JSON values: the
// yardstick the kept-buffer writer must match byte for byte, so that every save file
// and its digest stay what they were.
double ShortestDecimal(float value) {
  // The shortest digits that identify the float are read back as a double, so 0.7f becomes "0.7"
  // and then the double 0.7. Widening the float directly would put 0.699999988079071 in the text.
  char digits[32];
  // The last byte of the buffer is held back for the terminator that strtod needs, as to_chars
  // writes none.
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits - 1, value);
  *end = '\0';
  return error == std::errc() ? std::strtod(digits, nullptr) : value;
}

std::string TreeText(const SaveGameData& d) {
  // An ordered_json keeps its keys in the order they are assigned, so the order of these
  // assignments is the order of the lines in the text.
  Json j;
  j["Version"] = d.Version;
  j["Score"] = d.Score;
  j["HighScore"] = d.HighScore;
  j["GamePlayCounter"] = d.GamePlayCounter;
  j["GameOverScoreList"] = d.GameOverScoreList;
  j["AlphaModifier"] = ShortestDecimal(d.AlphaModifier);
  j["BackgroundMusicEnabled"] = d.BackgroundMusicEnabled;
  j["SoundEffectsEnabled"] = d.SoundEffectsEnabled;
  j["BackgroundMusicVolume"] = ShortestDecimal(d.BackgroundMusicVolume);
  j["SoundEffectsVolume"] = ShortestDecimal(d.SoundEffectsVolume);
  j["VibrateEnabled"] = d.VibrateEnabled;
  j["TutorialEnabled"] = d.TutorialEnabled;
  j["CrossPromotionUsedPidList"] = d.CrossPromotionUsedPidList;
  j["AgeRangeType"] = static_cast<int>(d.AgeRangeType);
  j["CCPAComplianceEnabled"] = d.CCPAComplianceEnabled;
  j["UIRateGameEnabled"] = d.UIRateGameEnabled;
  j["UIRateGameNextShowTime"] = d.UIRateGameNextShowTime;
  j["Coin"] = d.Coin;
  j["CurrentEquippedShopItem"] = d.CurrentEquippedShopItem;
  j["OwnShopItemArray"] = d.OwnShopItemArray;
  j["AdAction"] = d.AdAction;
  j["HashOfContents"] = d.HashOfContents;
  std::string text = "{\n";
  size_t left = j.size();
  for (const auto& [key, value] : j.items()) {
    text += "  \"" + key + "\": " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The count drops before the test, so it reaches 0 at the last member and that line gets no
    // comma.
    text += --left > 0 ? ",\n" : "\n";
  }
  return text + "}\n";
}

struct RecordCase {
  const char* what;
  SaveGameData record;
};

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
SaveGameData With(void (*change)(SaveGameData&)) {
  SaveGameData d;
  change(d);
  return d;
}

std::vector<RecordCase> Records() {
  return {
      {"a new record", SaveGameData{}},
      {"weeks of play", With([](SaveGameData& d) {
         d.Version = "1.4.2";
         d.Score = 4100;
         d.HighScore = std::numeric_limits<int>::max();
         d.GamePlayCounter = 380;
         d.GameOverScoreList = {4100, 3900, 0, 45};
         d.CrossPromotionUsedPidList = {4, 9, 1200};
         d.AgeRangeType = game::AgeRangeType::EighteenAndOlder;
         d.UIRateGameNextShowTime = std::numeric_limits<int64_t>::min();
         d.Coin = 12345;
         d.CurrentEquippedShopItem = 49;
         for (int i = 0; i < 50; i += 3) d.OwnShopItemArray[static_cast<size_t>(i)] = true;
         d.HashOfContents = std::string(64, 'a');
       })},
      {"fractions written by their shortest digits", With([](SaveGameData& d) {
         // A third as a float is written 0.33333334, the fewest digits that still lead back to the
         // same float.
         d.AlphaModifier = 1.0f / 3.0f;
         d.BackgroundMusicVolume = 0.7f;
         d.SoundEffectsVolume = 1e-7f;
       })},
      {"whole and tiny volumes", With([](SaveGameData& d) {
         d.BackgroundMusicVolume = 0.0f;
         d.SoundEffectsVolume = std::numeric_limits<float>::denorm_min();
         d.UIRateGameNextShowTime = std::numeric_limits<int64_t>::max();
       })},
      {"quotes, backslashes and control characters",
       With([](SaveGameData& d) { d.AdAction = "say \"hi\" \\ then\n\ttab\r\b\f\x01\x1f\x7f end"; })},
      {"non-ASCII text", With([](SaveGameData& d) {
         d.Version = "2.0-\u00e9";
         d.AdAction = "bee \u00e9\u6d77 \U0001F41D";
       })},
      {"text that is not UTF-8", With([](SaveGameData& d) {
         // Covers bytes that can't occur in UTF-8, a three-byte sequence broken off by a space, a
         // continuation byte with no lead, and a four-byte sequence cut by the end of the text.
         d.AdAction = "bad \xff\xfe bytes, a cut \xe2\x82 sign, a lone \x80 and an end cut \xf0\x9f";
       })},
      {"an empty owned list and a long text", With([](SaveGameData& d) {
         d.OwnShopItemArray.clear();
         d.AdAction = std::string(2000, 'x');
       })},
  };
}

TEST(SaveGameTextWriterTest, WritesTheSameTextAsTheJsonTreeDid) {
  game::SaveGameTextWriter writer;  // one writer for all: a kept buffer carries nothing over
  for (const RecordCase& c : Records()) EXPECT_EQ(writer.Write(c.record), TreeText(c.record)) << c.what;
  // The second round starts with the short new record straight after the 2000-character one, which
  // is where a buffer that wasn't reset would show its old tail.
  for (const RecordCase& c : Records()) EXPECT_EQ(writer.Write(c.record), TreeText(c.record)) << c.what << ", again";
}

}  // namespace
