/*
 * Checks how store links are built from an Apple id, store addresses and the project folder's
 * name, first on the validator alone and then through the designer command. The command tests
 * write a small asset tree into a scratch folder, point the global asset root at it, run the
 * command and parse the scene file again to see what was written. The same run is also expected to
 * carry the reward setting over to the ad controller's entry in that scene.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/ValidateStoreLinks.h"
#include "game/tools/StoreLinkValidator.h"
#include "platform/services/AssetPaths.h"
#include "platform/ui/Clipboard.h"
#include "support/ScratchFolder.h"

using game::StoreLinkValidator;

namespace {

// The prefix ends in a dot because the folder name is appended directly: "com.maker." and
// "honeyflick" give "com.maker.honeyflick".
const StoreLinkValidator::StoreAddresses Stores{"https://play.example", "https://apps.example", "com.maker."};

// Letters are lowered, and digits, dots and underscores may stay; a hyphen, a space or a query
// sign is dropped, so "Honey Flick 2" becomes "honeyflick2". A trailing slash must not shift which
// folder counts as the one above.
TEST(StoreLinkValidatorTest, TheProjectFolderNameComesFromTheFolderAboveTheAssets) {
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/home/me/Honey-Flick/assets"), "honeyflick");
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/home/me/Honey Flick 2/assets/"), "honeyflick2");
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/home/me/a&b=c?d/assets"), "abcd") << "nothing a query could read";
  // A relative path names the folder it names from the working folder.
  const std::string working = std::filesystem::current_path().filename().string();
  // Worked out here with the same filter, since the working folder's name differs from one machine
  // to the next.
  std::string expected;
  for (char c : working)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')
      expected.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // In "x/../assets" the folder above is the working folder only once the ".." is resolved; taking
  // the plain parent would end on ".." instead.
  for (const char* relative : {"assets", "./assets", "assets/", "x/../assets"})
    EXPECT_EQ(StoreLinkValidator::ProjectFolderName(relative), expected) << relative;
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/assets"), "") << "no folder above";
}

// Only the id is clamped: -3 gives "id0" in the iOS link, while 1234567 passes through as it is.
// The Android link doesn't depend on the id.
TEST(StoreLinkValidatorTest, ANegativeAppleIdBecomesZeroAndBothLinksAreRebuilt) {
  const auto links = StoreLinkValidator::Validate(-3, Stores, "/work/HoneyFlick/assets");
  EXPECT_EQ(links.appleID, 0);
  EXPECT_EQ(links.iOSURL, "https://apps.example/ca/app/id0?mt=8");
  EXPECT_EQ(links.androidURL, "https://play.example/store/apps/details?id=com.maker.honeyflick");
  EXPECT_EQ(StoreLinkValidator::Validate(1234567, Stores, "/p/x/assets").iOSURL,
            "https://apps.example/ca/app/id1234567?mt=8");
}

TEST(StoreLinkValidatorTest, TestingAnEmptyLinkFailsAndASetLinkGoesToTheClipboard) {
  // A known text is put in first, so a refused link that still touched the clipboard would show.
  engine::Clipboard::SetText("before");
  EXPECT_FALSE(StoreLinkValidator::TestAndroidURL(""));
  EXPECT_FALSE(StoreLinkValidator::TestIOSURL(""));
  EXPECT_EQ(engine::Clipboard::GetText(), "before");
  EXPECT_TRUE(StoreLinkValidator::TestIOSURL("https://apps.example/ca/app/id5?mt=8"));
  EXPECT_EQ(engine::Clipboard::GetText(), "https://apps.example/ca/app/id5?mt=8");
  EXPECT_EQ(StoreLinkValidator::AndroidURLError,
            "Build Error - Android store page URL not setup properly.\nWill fail android publish build.");
}

// The designer command on a copy of the data, in a project folder named "Honey-Flick".
class ValidateStoreLinksCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before SetRoot below replaces it; the root is shared by the whole process, and TearDown
    // has to put this one back for later tests.
    _previousRoot = engine::AssetPaths::Root();
    _assets = testing_support::ScratchFolder("store-links") / "Honey-Flick" / "assets";
    std::filesystem::create_directories(_assets / "data");
    std::filesystem::create_directories(_assets / "scenes");
    // Starts with a negative id and no link fields, so a run that validated can be told from one
    // that changed nothing. The currency name sits between them to show that key order survives.
    WriteGame({{"type", "GameController"}, {"_currencyName", "Coin"}, {"_appleID", -3}});
    Write("store.json", {{"androidStoreAddress", "https://play.example"},
                         {"iOSStoreAddress", "https://apps.example"},
                         {"packagePrefix", "com.maker."}});
    engine::AssetPaths::SetRoot(_assets);
  }
  void TearDown() override { engine::AssetPaths::SetRoot(_previousRoot); }

  void Write(const std::string& name, const nlohmann::ordered_json& json) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the command reads it.
    std::ofstream(_assets / "data" / name) << json.dump(2);
  }
  // A "Game" scene whose game controller has these fields, and those other objects.
  void WriteGame(const nlohmann::ordered_json& controller,
                 const nlohmann::ordered_json& others = nlohmann::ordered_json::array()) {
    nlohmann::ordered_json scene = {
        {"children", {{{"name", "Game Controller"}, {"components", nlohmann::ordered_json::array({controller})}}}}};
    // The game controller is always child 0, which ReadGame relies on; the first of the others
    // becomes child 1.
    for (const auto& other : others) scene["children"].push_back(other);
    std::ofstream(_assets / "scenes" / "Game.json") << scene.dump(2);
  }
  // Returns a copy of the component, because the parsed document is gone once the statement ends.
  nlohmann::ordered_json ReadGame() {
    return nlohmann::ordered_json::parse(
        std::ifstream(_assets / "scenes" / "Game.json"))["children"][0]["components"][0];
  }

  std::filesystem::path _assets;
  std::filesystem::path _previousRoot;
};

TEST_F(ValidateStoreLinksCommandTest, TestingBeforeValidatingFailsThenValidatingRewritesTheLinksInPlace) {
  // The first flag asks for the Android link to be tested and the second for the iOS one; the
  // result is an exit code, 0 for success.
  EXPECT_EQ(app::RunValidateStoreLinks(true, false), 1) << "the Android link is still empty";
  EXPECT_EQ(app::RunValidateStoreLinks(false, false), 0);
  const auto game = ReadGame();
  EXPECT_EQ(game["_appleID"], 0);
  EXPECT_EQ(game["_androidURL"], "https://play.example/store/apps/details?id=com.maker.honeyflick");
  EXPECT_EQ(game["_iOSURL"], "https://apps.example/ca/app/id0?mt=8");
  // ordered_json keeps keys in file order, so the second key is still the one written second in
  // SetUp.
  EXPECT_EQ(std::next(game.begin()).key(), "_currencyName") << "the other values keep their place";
  EXPECT_EQ(app::RunValidateStoreLinks(true, true), 0);
  // With both links tested, the iOS one is what remains on the clipboard.
  EXPECT_EQ(engine::Clipboard::GetText(), "https://apps.example/ca/app/id0?mt=8");
}

// The reward setting reaches the rewarded ad's amount, which the free-coins question names.
TEST_F(ValidateStoreLinksCommandTest, TheRewardSettingBecomesTheRewardedAdsAmount) {
  const nlohmann::ordered_json ads = {{"name", "Ad Controller"}, {"components", {{{"type", "AdController"}}}}};
  const nlohmann::ordered_json assets = {{"name", "Asset Controller"}, {"components", {{{"type", "AssetController"}}}}};
  // Three different prices, so the amount written tells which item was picked. Items are chosen by
  // an index from zero: 2 means ShopItem3 and gives 90.
  Write("shop.json", {{"ShopItemDictionary",
                       {{"ShopItem1", {{"Title", "A"}, {"Sprite", ""}, {"Price", 0}}},
                        {"ShopItem2", {{"Title", "B"}, {"Sprite", ""}, {"Price", 60}}},
                        {"ShopItem3", {{"Title", "C"}, {"Sprite", ""}, {"Price", 90}}}}}});
  struct Case {
    const char* what;
    nlohmann::ordered_json controller;
    nlohmann::ordered_json others;
    // Empty means that the field must not be added at all; the command still succeeds in those
    // cases.
    std::optional<int> amount;  // the ad controller's, when the scene has one
  };
  const Case cases[] = {
      {"a set amount",
       {{"type", "GameController"},
        {"_currencyRewardVideoAdRewardAmountType", "SetToAmount"},
        {"_currencyRewardVideoAdRewardAmount", 40}},
       {ads, assets},
       40},
      {"the default: the second item's price", {{"type", "GameController"}}, {ads, assets}, 60},
      {"a chosen item's price",
       {{"type", "GameController"}, {"_currencyRewardVideoAdShopItemType", 2}},
       {ads, assets},
       90},
      {"an item the shop lacks keeps the amount",
       {{"type", "GameController"}, {"_currencyRewardVideoAdShopItemType", 7}},
       {ads, assets},
       std::nullopt},
      {"no catalogue without the asset controller",
       {{"type", "GameController"}},
       nlohmann::ordered_json::array({ads}),
       std::nullopt},
  };
  for (const Case& test : cases) {
    WriteGame(test.controller, test.others);
    EXPECT_EQ(app::RunValidateStoreLinks(false, false), 0) << test.what;
    const auto scene = nlohmann::ordered_json::parse(std::ifstream(_assets / "scenes" / "Game.json"));
    // Child 1 is the ad controller because every case lists it first among the other objects.
    const auto& adController = scene["children"][1]["components"][0];
    if (test.amount)
      EXPECT_EQ(adController["_admobRewardBasedVideoRewardAmount"], *test.amount) << test.what;
    else
      EXPECT_FALSE(adController.contains("_admobRewardBasedVideoRewardAmount")) << test.what;
  }

  WriteGame({{"type", "GameController"}, {"_currencyRewardVideoAdRewardAmountType", "Lots"}},
            nlohmann::ordered_json::array({ads}));
  EXPECT_EQ(app::RunValidateStoreLinks(false, false), 1) << "an unknown setting is named, and nothing written";
}

TEST_F(ValidateStoreLinksCommandTest, AMissingStoreFileIsReportedAndChangesNothing) {
  std::filesystem::remove(_assets / "data" / "store.json");
  EXPECT_EQ(app::RunValidateStoreLinks(false, false), 1);
  // A run that got as far as validating would have turned the -3 into 0.
  EXPECT_EQ(ReadGame()["_appleID"], -3);
}

}  // namespace
