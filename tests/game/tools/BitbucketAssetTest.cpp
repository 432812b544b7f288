/*
 * Tests the credits asset that produces a game's README page, along with its helpers for matching
 * sound clips, dating log entries and naming licences. Entry and ClipCredits build the sample
 * data. The page test fills an asset, calls Setup for the game name and store links, and then
 * compares the whole text from READMEText. The remaining tests take up one rule at a time:
 * whole-word clip matching, entries made from the current time, the years a designer file may
 * hold, and licence names.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "game/tools/BitbucketAsset.h"
#include "platform/scene/AssetResolver.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/ReadContext.h"

using game::BitbucketAsset;
using Credit = game::BitbucketAssetData;
using License = Credit::LicenseType;
using LogEntry = game::BitbucketDevelopmentLogData;
using Month = LogEntry::MonthType;

namespace {

LogEntry Entry(Month month, int day, int year, std::vector<std::string> lines) {
  LogEntry entry;
  entry.Month = month;
  entry.Day = day;
  entry.Year = year;
  entry.LogList = std::move(lines);
  return entry;
}

// The credit list as the game ships it: ButtonClick1..25, MissionComplete0..9 and
// MissionClaim0..9, in that order.
std::vector<Credit> ClipCredits() {
  std::vector<Credit> credits;
  // Both ends are included, so the three calls give 25 + 10 + 10 = 45 credits. ButtonClickN lands
  // at index N - 1, MissionComplete0 at 25 and MissionClaim0 at 35, and the tests below rely on
  // these positions.
  auto add = [&](const std::string& stem, int from, int to) {
    for (int n = from; n <= to; ++n)
      credits.push_back({"Corvell_Audio_SoundEffect_" + stem + std::to_string(n), "", License::Other, stem});
  };
  add("ButtonClick", 1, 25);
  add("MissionComplete", 0, 9);
  add("MissionClaim", 0, 9);
  return credits;
}

TEST(BitbucketAssetTest, SetupNamesTheGameAfterItsFolderAndWritesNAForAnAppleIdOfZero) {
  struct Case {
    const char* folder;
    int appleID;
    const char* name;
    const char* iOS;
  };
  // A negative Apple ID counts as missing just as zero does, even though a link is passed in.
  // "BEE" shows that capitals already in the folder name are left alone.
  for (const Case& c : {Case{"my-bee-game", 0, "My Bee Game", "N/A"}, Case{"honey-flick", -3, "Honey Flick", "N/A"},
                        Case{"BEE", 1234, "BEE", "https://apps.apple.com/app/id1234"}}) {
    BitbucketAsset asset;
    asset.Setup(c.folder, BitbucketAsset::StoreLinks{"https://play.google.com/store/apps/details?id=x",
                                                     "https://apps.apple.com/app/id1234", c.appleID});
    EXPECT_EQ(asset.FernlatticeVersion, "v2.2.1");
    EXPECT_EQ(asset.GameName, c.name);
    EXPECT_EQ(asset.AndroidURL, "https://play.google.com/store/apps/details?id=x");
    EXPECT_EQ(asset.IOSURL, c.iOS);
  }
  BitbucketAsset noController;
  noController.AndroidURL = "kept";
  noController.Setup("x", std::nullopt);
  EXPECT_EQ(noController.AndroidURL, "kept") << "without a game controller the links stay as they were";
}

TEST(BitbucketAssetTest, ThePageHasItsTitleLinksTablesRowsAndLogInOrder) {
  BitbucketAsset asset;
  asset.DeveloperFullName = "Ada Bee";
  asset.WikiAddress = "https://wiki.example/";
  // The values are the asset's name, its URL, its licence and the text shown as the licence when
  // that is Other. An entry with only a URL still gets a row, with an empty name cell.
  asset.FontAssetList = {{"Quicksand", "https://fonts.example/q", License::SIL_OpenFontLicense, ""},
                         {"", "", License::ApacheLicenseV2, ""},  // neither: no row
                         {"", "https://only.example/", License::Other, "Our Own"}};
  asset.SoundEffectsAssetList = {{"Coin", "tools/soundgen", License::CreativeCommonsCC0V1UniversalLicense, ""}};
  asset.SoundClipCreditList = ClipCredits();
  // Index 9 is ButtonClick10. Its URL must turn up in the row for that clip in the sound effects
  // table.
  asset.SoundClipCreditList[9].URL = "https://sounds.example/10";
  // Only March reaches the page. Its blank second line is skipped, April is dropped whole because
  // its first line is blank, and May is dropped because it has no lines.
  asset.DevelopmentLogList = {
      Entry(Month::March, 4, 2024, {"re-balanced spawn", "  ", "faster bees"}),
      Entry(Month::April, 1, 2024, {" \t", "hidden, the first line is blank"}),
      Entry(Month::May, 2, 2024, {}),
  };
  // Setup has to run before READMEText, since the game name and both store links on the page come
  // from it.
  asset.Setup("my-bee-game", BitbucketAsset::StoreLinks{"https://play.example/a", "https://apple.example/i", 0});

  // The argument lists the clip names in use. ButtonClick10 adds a row from its credit, while
  // "Coin" and "Nope" match no credit and add none; the Coin row comes from the asset list.
  // Sections without assets still print their heading and table header, rows end in a space, and
  // the hyphen in "re-balanced" is dropped.
  EXPECT_EQ(asset.READMEText({"Coin", "Corvell_Audio_SoundEffect_ButtonClick10", "Corvell_Audio_SoundEffect_Nope"}),
            "# [Fernlattice v2.2.1](https://wiki.example/v2.2.1)\n\n"
            "# My Bee Game\n"
            "Developer: Ada Bee\n\n"
            "Android: https://play.example/a\n\n"
            "iOS: N/A\n\n"
            "### Font Assets\n"
            "| Asset Name | URL | License |\n"
            "| ---------- | --- | ------- |\n"
            "| Quicksand | https://fonts.example/q | SIL Open Font License (OFL) | \n"
            "|  | https://only.example/ | Our Own | \n"
            "\n"
            "### Background Music Assets\n"
            "| Asset Name | URL | License |\n"
            "| ---------- | --- | ------- |\n"
            "\n"
            "### Sound Effects Assets\n"
            "| Asset Name | URL | License |\n"
            "| ---------- | --- | ------- |\n"
            "| Coin | tools/soundgen | Creative Commons CC0 1.0 Universal License | \n"
            "| Corvell_Audio_SoundEffect_ButtonClick10 | https://sounds.example/10 | ButtonClick | \n"
            "\n"
            "### Art And General Assets\n"
            "| Asset Name | URL | License |\n"
            "| ---------- | --- | ------- |\n"
            "\n"
            "### Development Log\n\n"
            "March 4, 2024\n\n"
            "- rebalanced spawn\n"
            "- faster bees\n"
            "\n");
}

TEST(BitbucketAssetTest, AClipMatchesTheFirstCreditThatStandsInItsNameAsAWholeWord) {
  BitbucketAsset asset;
  asset.SoundClipCreditList = ClipCredits();
  // The search returns a pointer into the asset's own list, so the checks compare addresses and
  // the list must not change in between.
  const auto& list = asset.SoundClipCreditList;
  // ButtonClick1 comes earlier in the list and is also the start of this name, but the 0 after it
  // means it doesn't stand there as a whole word.
  EXPECT_EQ(asset.FindClipCredit("Corvell_Audio_SoundEffect_ButtonClick10"), &list[9]) << "the tenth, not the first";
  EXPECT_EQ(asset.FindClipCredit("Corvell_Audio_SoundEffect_ButtonClick1"), &list[0]);
  EXPECT_EQ(asset.FindClipCredit("Corvell_Audio_SoundEffect_MissionClaim0"), &list[35]);
  // The slash before the name and the dot after it count as word ends, so a path with an extension
  // still finds its credit.
  EXPECT_EQ(asset.FindClipCredit("ui/Corvell_Audio_SoundEffect_ButtonClick2.wav"), &list[1]);
  // ButtonClick2 is in the list, but here a 6 follows it, so it must not match.
  EXPECT_EQ(asset.FindClipCredit("Corvell_Audio_SoundEffect_ButtonClick26"), nullptr);
  EXPECT_EQ(asset.FindClipCredit("xCorvell_Audio_SoundEffect_ButtonClick2"), nullptr);
  // The credit's name is looked for inside the clip's name and not the other way round, so a bare
  // stem finds nothing.
  EXPECT_EQ(asset.FindClipCredit("ButtonClick"), nullptr) << "our own clips carry none of these names";

  // Names are matched as text, never as a pattern.
  EXPECT_TRUE(BitbucketAsset::ContainsWholeWord("sfx Clip.1 loud", "Clip.1"));
  // Read as a pattern, the dot would match the A.
  EXPECT_FALSE(BitbucketAsset::ContainsWholeWord("ClipA", "Clip."));
  // An empty word is never found; otherwise a credit without a name could match clips it has
  // nothing to do with.
  EXPECT_FALSE(BitbucketAsset::ContainsWholeWord("anything", ""));
}

TEST(BitbucketAssetTest, AnEntryMadeTodayIsKeptAndYearsRunOnPastTheFirstList) {
  // The entry and the expected date both come from this one time value, so the test can't fail by
  // running across midnight.
  const std::time_t now = std::time(nullptr);
  LogEntry today = LogEntry::NewEntry(now);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(today.Year, local.tm_year + 1900);
  EXPECT_EQ(today.Day, local.tm_mday);
  ASSERT_EQ(today.LogList.size(), 1u);
  EXPECT_EQ(today.LogList.front(), "") << "one empty line to fill in";
  // The line has to be filled in, because an entry whose first line is blank is left off the page.
  today.LogList.front() = "pop-ups over the garden";

  BitbucketAsset asset;
  asset.DevelopmentLogList = {today};
  const std::string page = asset.READMEText({});
  // The search starts at the day number, so the month's name isn't checked here.
  EXPECT_NE(page.find(std::to_string(local.tm_mday) + ", " + std::to_string(local.tm_year + 1900) +
                      "\n\n- popups over the garden\n"),
            std::string::npos)
      << page;

  // A designer file holds any year from 2019 on, as its number.
  for (const auto& [year, accepted] : {std::pair{2019, true}, {2026, true}, {2031, true}, {2018, false}}) {
    const nlohmann::ordered_json json = {{"Month", "December"}, {"Day", 24}, {"Year", year}, {"LogList", {"x"}}};
    const engine::AssetResolver assets;
    // Problems are collected in this object. A new one for each year keeps the refusal of 2018
    // from counting against another year.
    engine::ReadContext::Shared shared;
    engine::ReadContext context("data/credits.json", assets, shared);
    LogEntry read;
    engine::FieldCodec<LogEntry>::Read(json, read, context, {});
    EXPECT_EQ(shared.problems.empty(), accepted) << year;
    if (accepted) {
      EXPECT_EQ(read.Year, year);
    }
  }
}

TEST(BitbucketAssetTest, EveryLicenceHasItsName) {
  EXPECT_EQ(Credit::LicenseEnumToLicenseName(License::Fonts1001FreeForCommercialUseLicense, ""),
            "1001Fonts Free for Commercial Use License");
  EXPECT_EQ(Credit::LicenseEnumToLicenseName(License::K_TypeCommercialLicense, ""), "K-Type Commercial License");
  EXPECT_EQ(Credit::LicenseEnumToLicenseName(License::Other, "Made Here"), "Made Here");
  // 99 is no listed licence, so the result is empty even though a text for Other was passed.
  EXPECT_EQ(Credit::LicenseEnumToLicenseName(static_cast<License>(99), "Made Here"), "");
  // Runs over the enum's own value list, so a licence added later without a name fails here.
  for (const License license : engine::EnumValueList<License>())
    if (license != License::Other) {
      EXPECT_FALSE(Credit::LicenseEnumToLicenseName(license, "").empty()) << engine::EnumName(license);
    }
}

}  // namespace
