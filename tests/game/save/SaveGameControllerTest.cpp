/*
 * Puts save files of many kinds into the test's data folder, starts the game on them and checks
 * three things against each other: the live record, the text left on disk and the save
 * controller's log lines. The helpers build a sealed save, change its text, and either leave the
 * old digest in place, which makes the save tampered, or seal it again with SealText, which makes
 * it a valid save with odd contents. Launch resets the engine before it starts a new one, so a
 * reference from an earlier Launch must not be used after the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "app/SnapshotGameState.h"
#include "game/privacy/UIPrivacyController.h"
#include "game/world/GameController.h"
#include "platform/services/Sha256.h"

namespace save_test {
namespace {

using AgeRange = game::UIPrivacyController::AgeRangeType;
using game::SaveGameController;
using game::SaveGameData;

// Replaces the first `from` in the text by `to`.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  // A text that does not hold `from` fails the test but comes back unchanged. Without that check a
  // change in the file's format would leave the edit undone, and the caller would go on with an
  // unedited save.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The base save of most cases below. Its values are valid, so a launch has nothing to mend, and
// many differ from a new record's, so a member that fell back to its default shows up. It owns
// item 0, which a new record already owns, and item 7, which it also wears. The digest is left for
// Sealed to fill in.
SaveGameData ProgressedRecord() {
  SaveGameData record;
  record.Version = std::string(engine::Application::Version());
  record.Coin = 500;
  record.HighScore = 900;
  record.GameOverScoreList = {900, 120, 45};
  record.AgeRangeType = AgeRange::EighteenAndOlder;
  record.CCPAComplianceEnabled = true;
  record.UIRateGameEnabled = false;
  record.OwnShopItemArray[7] = true;
  record.CurrentEquippedShopItem = 7;
  record.BackgroundMusicVolume = 0.5f;
  record.SoundEffectsVolume = 0.7f;
  return record;
}

class SaveGameControllerTest : public SaveFixture {};

TEST_F(SaveGameControllerTest, AFirstLaunchWritesANewRecordSealedWithTheRunningVersion) {
  SaveGameController& save = Launch();
  EXPECT_FALSE(save.Hacked());
  const std::string text = FileText();
  // The ordered kind of JSON keeps the members as they stand in the file. Plain nlohmann::json
  // sorts them by name, and the comparison of the order below would mean nothing.
  const nlohmann::ordered_json file = nlohmann::ordered_json::parse(text);

  std::vector<std::string> keys;
  for (const auto& [key, value] : file.items()) keys.push_back(key);
  const std::vector<std::string> expected = {"Version",
                                             "Score",
                                             "HighScore",
                                             "GamePlayCounter",
                                             "GameOverScoreList",
                                             "AlphaModifier",
                                             "BackgroundMusicEnabled",
                                             "SoundEffectsEnabled",
                                             "BackgroundMusicVolume",
                                             "SoundEffectsVolume",
                                             "VibrateEnabled",
                                             "TutorialEnabled",
                                             "CrossPromotionUsedPidList",
                                             "AgeRangeType",
                                             "CCPAComplianceEnabled",
                                             "UIRateGameEnabled",
                                             "UIRateGameNextShowTime",
                                             "Coin",
                                             "CurrentEquippedShopItem",
                                             "OwnShopItemArray",
                                             "AdAction",
                                             "HashOfContents"};
  EXPECT_EQ(keys, expected);
  // 22 members, one line for each brace, and a line break after the closing brace too: 22 + 2 =
  // 24.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24) << "one member a line between the braces:\n" << text;

  EXPECT_EQ(file["Version"], std::string(engine::Application::Version()));
  std::vector<bool> owned(50, false);
  owned[0] = true;
  EXPECT_EQ(file["OwnShopItemArray"].get<std::vector<bool>>(), owned);
  const std::string digest = file["HashOfContents"];
  EXPECT_EQ(digest.size(), 64u);
  EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;
  // 14 is the length of HashOfContents without quotes, so the cut falls right after the name and
  // before its closing quote. The digest's own value lies behind the cut, which is why it can be
  // written in without changing what it seals.
  const size_t cut = text.rfind("HashOfContents") + 14;
  EXPECT_EQ(digest, engine::Sha256::Hex(text.substr(0, cut))) << "the digest seals the text up to its own name";
  EXPECT_EQ(save.GetSaveGameData(), *game::SaveGameSerializer::Deserialize(text)) << "the live record is the file's";

  // A second start on the file just written: its digest must match, and the text must stay the
  // same byte for byte.
  EXPECT_FALSE(Launch().Hacked()) << "the game's own file loads untampered";
  EXPECT_EQ(FileText(), text) << "loading a good save writes nothing";
  EXPECT_TRUE(SaveLogLines().empty());
}

// A save written by an earlier build of the game (tests/data/save/GameData.dat): the
// format and the seal must stay readable, and a launch never writes over progress.
TEST_F(SaveGameControllerTest, AnEarlierSaveKeepsItsCoinsAndHighScoreThroughALaunchAndACoinChange) {
  const auto earlier = engine::FileSystem::ReadAllText(std::string(HF_TEST_DATA_DIR) + "/save/GameData.dat");
  ASSERT_TRUE(earlier.has_value());
  WriteFile(*earlier);

  SaveGameController& save = Launch();
  ASSERT_FALSE(save.Hacked());
  EXPECT_EQ(save.GetSaveGameData().Coin, 500);
  EXPECT_EQ(save.GetSaveGameData().HighScore, 900);
  EXPECT_EQ(FileText(), *earlier) << "the launch itself writes nothing";

  auto* game = engine::GameObject::Create("Game Controller")->AddComponent<game::GameController>();
  // The order matters. AddCoin saves the whole record, so a score set before it would be in that
  // file, and the check below that the score was not saved could not hold.
  game->AddCoin(1, 0.0f);
  game->SetScore(35, 0.0f);

  const SaveGameController& next = Launch();
  EXPECT_FALSE(next.Hacked());
  EXPECT_EQ(next.GetSaveGameData().Coin, 501);
  EXPECT_EQ(next.GetSaveGameData().HighScore, 900);
  EXPECT_EQ(next.GetSaveGameData().Score, 0) << "a score change alone is not saved";
  EXPECT_EQ(next.GetSaveGameData().OwnShopItemArray[7], true);
}

TEST_F(SaveGameControllerTest, OneChangedDigitOfCoinMarksTheSaveTamperedUntilTheTextIsRestored) {
  const std::string original = Sealed(ProgressedRecord());
  // The edit comes after sealing and the digest is not renewed, so the stored digest still belongs
  // to the text with 500 coins.
  const std::string tampered = Edited(original, "\"Coin\": 500", "\"Coin\": 900");
  WriteFile(tampered);

  SaveGameController& save = Launch();
  EXPECT_TRUE(save.Hacked());
  EXPECT_EQ(save.GetSaveGameData().Coin, 900) << "the edited value is live";
  auto* game = engine::GameObject::Create("Game Controller")->AddComponent<game::GameController>();
  game->AddCoin(5, 0.0f);
  game->RemoveCoin(20, 0.2f);
  save.SaveGame();
  // 900 + 5 - 20: play goes on in memory from the edited value, although nothing reaches the file.
  EXPECT_EQ(save.GetSaveGameData().Coin, 885);
  EXPECT_EQ(FileText(), tampered) << "nothing is saved over a tampered file";
  EXPECT_EQ(save.SaveCount(), 0);
  // One line for the whole run: the coin gain, the coin loss and the explicit save do not add one
  // each.
  EXPECT_EQ(SaveLogLines().size(), 1u);

  EXPECT_TRUE(Launch().Hacked()) << "still tampered at the next start";
  WriteFile(original);
  // The tampered mark follows from the file's text at each start, so putting the original text
  // back is enough to clear it.
  SaveGameController& restored = Launch();
  EXPECT_FALSE(restored.Hacked());
  EXPECT_EQ(restored.GetSaveGameData().Coin, 500);
}

TEST_F(SaveGameControllerTest, ASpaceInsideTheStoredDigestMarksTheSaveTampered) {
  const std::string original = Sealed(ProgressedRecord());
  // 16 is the length of the member's name with both its quotes. The search from there finds the
  // quote that opens the value, and the 1 added steps to the digest's first character.
  const size_t value = original.find('"', original.rfind("\"HashOfContents\"") + 16) + 1;
  std::string tampered = original;
  tampered.insert(value + 10, " ");
  // Both texts give the same computed digest, since its value is not part of what is sealed. The
  // save can therefore only be marked because the stored value, now 65 characters long, is
  // compared exactly.
  ASSERT_EQ(game::SaveGameDigest::Of(tampered), game::SaveGameDigest::Of(original)) << "the value is not sealed";
  WriteFile(tampered);
  SaveGameController& save = Launch();
  EXPECT_TRUE(save.Hacked());
  EXPECT_EQ(save.GetSaveGameData().Coin, 500);
}

TEST_F(SaveGameControllerTest, ASaveOfAnotherVersionAsksTheAgeGateAgainInMemoryOnly) {
  SaveGameData record = ProgressedRecord();
  record.Version = "0.0.9";
  const std::string text = Sealed(record);
  WriteFile(text);

  SaveGameController& save = Launch();
  EXPECT_FALSE(save.Hacked());
  const SaveGameData& live = save.GetSaveGameData();
  // Another version resets the age range, the CCPA choice and the rating prompt in the live
  // record; coins and the equipped item stay as loaded.
  EXPECT_EQ(live.AgeRangeType, AgeRange::None);
  EXPECT_FALSE(live.CCPAComplianceEnabled);
  EXPECT_TRUE(live.UIRateGameEnabled);
  EXPECT_EQ(live.Coin, 500) << "progress is kept";
  EXPECT_EQ(live.CurrentEquippedShopItem, 7);
  EXPECT_EQ(FileText(), text) << "the file keeps the old values until the next save";

  // An ordinary save carries the reset answers to the file together with the running version, so
  // the file no longer names the version that caused the reset.
  save.SaveGame();
  const nlohmann::json file = nlohmann::json::parse(FileText());
  EXPECT_EQ(file["Version"], std::string(engine::Application::Version()));
  EXPECT_EQ(file["AgeRangeType"], 0);
  EXPECT_EQ(file["CCPAComplianceEnabled"], false);
}

TEST_F(SaveGameControllerTest, AFileThatHoldsNoSaveIsKeptAsideAndANewRecordStarts) {
  const std::string whole = Sealed(ProgressedRecord());
  struct Case {
    const char* name;
    std::string text;
  };
  // Several of these are valid JSON and must still be refused: a list, null, an object with no
  // known member, and a text with kMaxFileSize letters plus the JSON around them, which puts it
  // over the limit. The cut by 2 takes the closing brace and the line break after it. The binary
  // case gives its length because a string made from the bare literal would stop at the first zero
  // byte and repeat the empty case.
  const std::vector<Case> cases = {
      {"garbage", "Honey honey honey, not a save at all"},
      {"empty", ""},
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"cut before the last brace", whole.substr(0, whole.size() - 2)},
      {"binary", std::string("\0\xff\xfe{\"Coin\"\x01", 10)},
      {"a list", "[1, 2, 3]"},
      {"null", "null"},
      {"an object of nothing the save holds", R"({"Gold": 99999})"},
      {"larger than any save", "{\"AdAction\": \"" + std::string(SaveGameController::kMaxFileSize, 'x') + "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one data folder. A copy left by the case before would make this one's copy
    // take a numbered name, and the old log lines would add to the count below.
    std::filesystem::remove(KeptUnreadableFile());
    std::filesystem::remove(_folder / "Debug.dat");
    WriteFile(c.text);

    SaveGameController& save = Launch();
    EXPECT_FALSE(save.Hacked());
    SaveGameData expected;
    expected.Version = std::string(engine::Application::Version());
    // The digest is taken from the live record so that the comparison is about the other members.
    // It is not left unchecked: Sealed works it out anew for the comparison with the file.
    expected.HashOfContents = save.GetSaveGameData().HashOfContents;
    EXPECT_EQ(save.GetSaveGameData(), expected) << "a new record";
    EXPECT_EQ(FileText(), Sealed(expected)) << "written as the new save";
    EXPECT_EQ(engine::FileSystem::ReadAllText(KeptUnreadableFile()), c.text) << "what was there is not lost";
    EXPECT_EQ(SaveLogLines().size(), 1u);
    EXPECT_FALSE(Launch().Hacked());
  }
}

// The save's line of one member, its value replaced (`value` empty: the line removed).
std::string WithMember(std::string text, const std::string& key, const std::string& value) {
  // The indent and both quotes are part of the search, so Score does not match inside HighScore.
  const size_t at = text.find("  \"" + key + "\": ");
  EXPECT_NE(at, std::string::npos) << key;
  if (at == std::string::npos) return text;
  // The 6 characters besides the name are two spaces, two quotes, the colon and a space. In `
  // "Coin": 500,` the name has 4 letters, so the value starts at 4 + 6 = 10.
  const size_t valueAt = at + key.size() + 6;
  size_t end = text.find('\n', at);
  // The comma stays outside the replaced part, so the text remains valid JSON. The last member has
  // none.
  if (text[end - 1] == ',') --end;
  // Removes the line with its comma and line break. This suits any member but the last, whose
  // removal would leave a comma before the closing brace.
  if (value.empty()) return text.erase(at, text.find('\n', at) + 1 - at);
  return text.replace(valueAt, end - valueAt, value);
}

// Writes a JSON list of `count` flags, true at the places named in `owned`: Flags(3, {0, 2}) gives
// [true,false,true]. The count is free so that lists shorter and longer than the save's 50 can be
// made.
std::string Flags(int count, std::vector<int> owned) {
  std::string list = "[";
  for (int i = 0; i < count; ++i)
    list += std::string(std::find(owned.begin(), owned.end(), i) != owned.end() ? "true" : "false") +
            (i + 1 < count ? "," : "");
  return list + "]";
}

// The 50 flags a loaded record holds. The items must lie in 0 to 49, as they are not checked here.
std::vector<bool> Owned(std::vector<int> items) {
  std::vector<bool> flags(50, false);
  for (int i : items) flags[i] = true;
  return flags;
}

TEST_F(SaveGameControllerTest, OddMembersAreMendedAndTheRestOfTheSaveIsKept) {
  struct Case {
    const char* key;
    std::string value;                          // empty: the member is missing
    std::function<void(SaveGameData&)> mended;  // how the loaded record differs
  };
  // A value of the wrong kind gives the member its default and is not converted: 0 is no flag,
  // 12.5 is no coin count, and one bad entry spoils its whole list. 4294967796 is 2^32 + 500, so a
  // reader that cut it to 32 bits would return the base record's 500 coins unnoticed; 0 is
  // expected instead. The equipped item stays 7 even in the cases where the list no longer owns
  // it.
  const std::vector<Case> cases = {
      {"OwnShopItemArray", Flags(3, {0, 2}),
       [](SaveGameData& d) {
         // The missing flags count as false, so item 7 of the base record is no longer owned.
         d.OwnShopItemArray = Owned({0, 2});
       }},
      {"OwnShopItemArray", Flags(60, {0, 2, 55}),
       [](SaveGameData& d) {
         // The list is cut to its first 50 flags, and item 55 goes with the rest.
         d.OwnShopItemArray = Owned({0, 2});
       }},
      {"OwnShopItemArray", Flags(50, {7}), [](SaveGameData&) {}},  // the default basket is always owned
      {"OwnShopItemArray", "[true,1,false]", [](SaveGameData& d) { d.OwnShopItemArray = Owned({0}); }},
      {"CurrentEquippedShopItem", "77", [](SaveGameData& d) { d.CurrentEquippedShopItem = 0; }},
      {"CurrentEquippedShopItem", "-1", [](SaveGameData& d) { d.CurrentEquippedShopItem = 0; }},
      {"Coin", "\"lots\"", [](SaveGameData& d) { d.Coin = 0; }},
      {"Coin", "4294967796", [](SaveGameData& d) { d.Coin = 0; }},
      {"Coin", "12.5", [](SaveGameData& d) { d.Coin = 0; }},
      {"AgeRangeType", "9", [](SaveGameData& d) { d.AgeRangeType = AgeRange::None; }},
      {"GameOverScoreList", "[900,\"x\",45]", [](SaveGameData& d) { d.GameOverScoreList.clear(); }},
      {"BackgroundMusicVolume", "null", [](SaveGameData& d) { d.BackgroundMusicVolume = 1.0f; }},
      {"BackgroundMusicVolume", "1e300", [](SaveGameData& d) { d.BackgroundMusicVolume = 1.0f; }},
      {"VibrateEnabled", "0", [](SaveGameData& d) { d.VibrateEnabled = true; }},
      {"HighScore", "", [](SaveGameData& d) { d.HighScore = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    // Sealing again after the edit is what makes this a test of mending: with the old digest the
    // save would be marked tampered.
    WriteFile(SealText(WithMember(Sealed(ProgressedRecord()), c.key, c.value)));
    SaveGameController& save = Launch();
    EXPECT_FALSE(save.Hacked());
    SaveGameData expected = ProgressedRecord();
    c.mended(expected);
    expected.HashOfContents = save.GetSaveGameData().HashOfContents;
    EXPECT_EQ(save.GetSaveGameData(), expected);
    EXPECT_FALSE(engine::FileSystem::Exists(KeptUnreadableFile()));
  }
}

// A sealed save whose values are of the right kind but out of range: each is brought to
// the nearest value in range, with one log line; values in range are untouched.
TEST_F(SaveGameControllerTest, ValuesOutOfRangeAreBroughtIntoRangeWithOneLogLine) {
  struct Case {
    const char* key;
    std::string value;
    std::function<void(SaveGameData&)> mended;  // how the loaded record differs
    bool inRange = false;
  };
  // Unlike a value of the wrong kind, a number out of range does not bring back the default: a
  // sound volume of -5 becomes 0. 1e30 is far too large for a volume but still fits a float.
  const std::vector<Case> cases = {
      {"Coin", "-500", [](SaveGameData& d) { d.Coin = 0; }},
      {"Score", "-1", [](SaveGameData& d) { d.Score = 0; }},
      {"HighScore", "-7", [](SaveGameData& d) { d.HighScore = 0; }},
      {"GameOverScoreList", "[900,-3,45]",
       [](SaveGameData& d) {
         // Only the negative entry changes. A list with an entry of the wrong kind is emptied
         // instead, as the test above shows.
         d.GameOverScoreList = {900, 0, 45};
       }},
      {"BackgroundMusicVolume", "1e30", [](SaveGameData& d) { d.BackgroundMusicVolume = 1.0f; }},
      {"SoundEffectsVolume", "-5", [](SaveGameData& d) { d.SoundEffectsVolume = 0.0f; }},
      {"AlphaModifier", "-1e30", [](SaveGameData& d) { d.AlphaModifier = 0.0f; }},
      {"AlphaModifier", "1.5", [](SaveGameData& d) { d.AlphaModifier = 1.0f; }},
      // The ends of each range stay as they are.
      {"Coin", "0", [](SaveGameData& d) { d.Coin = 0; }, true},
      {"Coin", "2147483647", [](SaveGameData& d) { d.Coin = 2147483647; }, true},
      {"SoundEffectsVolume", "0", [](SaveGameData& d) { d.SoundEffectsVolume = 0.0f; }, true},
      {"BackgroundMusicVolume", "1", [](SaveGameData& d) { d.BackgroundMusicVolume = 1.0f; }, true},
      {"AlphaModifier", "0.25", [](SaveGameData& d) { d.AlphaModifier = 0.25f; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    std::filesystem::remove(_folder / "Debug.dat");
    WriteFile(SealText(WithMember(Sealed(ProgressedRecord()), c.key, c.value)));
    SaveGameController& save = Launch();
    EXPECT_FALSE(save.Hacked());
    SaveGameData expected = ProgressedRecord();
    c.mended(expected);
    expected.HashOfContents = save.GetSaveGameData().HashOfContents;
    EXPECT_EQ(save.GetSaveGameData(), expected);
    const std::vector<std::string> lines = SaveLogLines();
    // The count must be asserted, because the checks below read lines[0], which an empty list does
    // not have.
    ASSERT_EQ(lines.size(), c.inRange ? 0u : 1u);
    if (!c.inRange) {
      EXPECT_NE(lines[0].find(std::string(c.key) + " "), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("out of their range"), std::string::npos) << lines[0];
    }
  }
}

// Every unreadable save is kept under a name of its own: a second one never replaces the
// first, and the newest few stay.
TEST_F(SaveGameControllerTest, EachUnreadableSaveIsKeptAsANumberedCopy) {
  // Two more than are kept, so exactly copies 0 and 1 must be gone after the loop.
  const int launches = SaveGameController::kKeptUnreadableCopies + 2;
  for (int i = 0; i < launches; ++i) {
    WriteFile("broken save number " + std::to_string(i));
    // Each start moves the broken text aside and writes a new save in its place, which the next
    // round overwrites.
    Launch();
  }
  const auto copy = [&](int number) {
    return number == 0 ? KeptUnreadableFile() : _folder / ("GameData.dat.bad." + std::to_string(number));
  };
  for (int i = 0; i < launches; ++i) {
    if (i < launches - SaveGameController::kKeptUnreadableCopies) {
      EXPECT_FALSE(std::filesystem::exists(copy(i))) << "the oldest go: " << copy(i);
    } else {
      EXPECT_EQ(engine::FileSystem::ReadAllText(copy(i)), "broken save number " + std::to_string(i)) << copy(i);
    }
  }
  // A gap left by a copy the player took away is not filled: numbers only go up.
  std::filesystem::remove(copy(launches - 2));
  // The highest number in use is launches - 1, so this save becomes copy `launches`, although
  // launches - 2 is free.
  WriteFile("one more");
  Launch();
  EXPECT_EQ(engine::FileSystem::ReadAllText(copy(launches)), "one more");
  EXPECT_EQ(engine::FileSystem::ReadAllText(copy(launches - 1)), "broken save number " + std::to_string(launches - 1));

  // Once the numbers run out, the copies move down to the first ones, in their order.
  for (int i = 0; i <= launches; ++i) std::filesystem::remove(copy(i));
  const int last = SaveGameController::kMaxUnreadableNumber;
  // Copy last - 1 is left out on purpose: moving down must close the gap, so last - 2 and last
  // become 0 and 1, and the new copy takes 2.
  ASSERT_TRUE(engine::FileSystem::WriteAllText(copy(last - 2), "older"));
  ASSERT_TRUE(engine::FileSystem::WriteAllText(copy(last), "newer"));
  WriteFile("the newest");
  Launch();
  EXPECT_EQ(engine::FileSystem::ReadAllText(copy(0)), "older");
  EXPECT_EQ(engine::FileSystem::ReadAllText(copy(1)), "newer");
  EXPECT_EQ(engine::FileSystem::ReadAllText(copy(2)), "the newest");
  EXPECT_FALSE(std::filesystem::exists(copy(last)));
}

// A save a stopped run did not finish leaves its temporary file: the next start removes
// it and loads the save that was there.
TEST_F(SaveGameControllerTest, AStaleTemporaryFileIsRemovedAtStart) {
  WriteFile(Sealed(ProgressedRecord()));
  // The text breaks off inside a string, so nothing could be loaded from it; the 500 coins below
  // can only come from the save itself.
  ASSERT_TRUE(engine::FileSystem::WriteAllText(TemporaryFile(), "{\n  \"Version\": \"half a sa"));
  SaveGameController& save = Launch();
  EXPECT_FALSE(std::filesystem::exists(TemporaryFile()));
  EXPECT_EQ(save.GetSaveGameData().Coin, 500);
  EXPECT_FALSE(save.Hacked());
  ASSERT_EQ(SaveLogLines().size(), 1u);
  EXPECT_NE(SaveLogLines()[0].find("GameData.dat.tmp"), std::string::npos);
}

TEST_F(SaveGameControllerTest, UnknownMembersArePassedOver) {
  // The unknown member holds an object with a list inside, so the reader has to pass over a nested
  // value and still find Coin after it.
  const std::string text = Edited(Sealed(ProgressedRecord()), "  \"Coin\"", "  \"Gold\": {\"a\": [1]},\n  \"Coin\"");
  WriteFile(SealText(text));
  SaveGameController& save = Launch();
  EXPECT_FALSE(save.Hacked());
  SaveGameData expected = ProgressedRecord();
  expected.HashOfContents = save.GetSaveGameData().HashOfContents;
  EXPECT_EQ(save.GetSaveGameData(), expected);
}

TEST_F(SaveGameControllerTest, AFailedWriteKeepsTheOldFileAndTheLiveRecordWithOneLogLine) {
  WriteFile(Sealed(ProgressedRecord()));
  SaveGameController& save = Launch();
  const std::string before = FileText();
  // Blocked only after the launch, so the save loads normally and the write made by AddCoin is the
  // first to fail.
  BlockWrites();

  auto* game = engine::GameObject::Create("Game Controller")->AddComponent<game::GameController>();
  game->AddCoin(3, 0.0f);
  EXPECT_EQ(save.GetSaveGameData().Coin, 503) << "the live record goes on";
  EXPECT_EQ(FileText(), before);
  ASSERT_EQ(SaveLogLines().size(), 1u);
  EXPECT_NE(SaveLogLines()[0].find("could not be saved"), std::string::npos) << SaveLogLines()[0];

  UnblockWrites();
  // 500 + 3 + 1: a save writes the whole live record, so the 3 coins whose write failed reach the
  // file with this one.
  game->AddCoin(1, 0.0f);
  EXPECT_EQ(Launch().GetSaveGameData().Coin, 504) << "the next save that can be written holds everything";
}

// No save yet and nowhere to write one: the game starts on a new record in memory once,
// rather than erasing and loading again and again.
TEST_F(SaveGameControllerTest, ANewSaveThatCannotBeWrittenLeavesTheGameRunningInMemory) {
  // Blocked before the launch, so even the first write of the new record fails.
  BlockWrites();
  SaveGameController& save = Launch();
  EXPECT_FALSE(save.Hacked());
  SaveGameData expected;
  expected.Version = std::string(engine::Application::Version());
  expected.HashOfContents = save.GetSaveGameData().HashOfContents;
  EXPECT_EQ(save.GetSaveGameData(), expected);
  EXPECT_FALSE(engine::FileSystem::Exists(SaveFile()));
  ASSERT_EQ(SaveLogLines().size(), 1u);
  EXPECT_NE(SaveLogLines()[0].find("in memory"), std::string::npos) << SaveLogLines()[0];

  UnblockWrites();
  // Writing through the returned reference changes the live record alone; SaveGame brings it to
  // the file.
  save.GetSaveGameData().Coin = 12;
  save.SaveGame();
  EXPECT_EQ(Launch().GetSaveGameData().Coin, 12);
}

TEST_F(SaveGameControllerTest, TheStateDumpReadsTheLiveRecord) {
  WriteFile(SealText(Edited(Sealed(ProgressedRecord()), "\"Coin\": 500", "\"Coin\": 501")));
  // The score is changed in memory and not saved, so the 42 in the dump can only come from the
  // live record, while the 501 coins come from the loaded file.
  Launch().GetSaveGameData().Score = 42;
  nlohmann::ordered_json dump;
  app::AddGameState(dump);
  EXPECT_EQ(dump["coins"], 501);
  EXPECT_EQ(dump["highScore"], 900);
  EXPECT_EQ(dump["score"], 42);
  EXPECT_EQ(dump["hacked"], false);
  // The dump gives the age range by name, whereas the save file stores it as a number.
  EXPECT_EQ(dump["ageRange"], "EighteenAndOlder");
}

}  // namespace
}  // namespace save_test
