/*
 * Checks how store links are built from an Apple ID, a set of base addresses and the assets path,
 * and how testing a link reports its result. The folder name taken from the path ends the Android
 * link, so its clean-up rules are checked on their own first.
 */
#include <gtest/gtest.h>

#include "platform/ui/Clipboard.h"
#include "tools/StoreLinkValidator.h"

using game::StoreLinkValidator;

namespace {

// The last part ends in a dot because the folder name follows it directly: "com.maker." and
// "honeyflick" give "com.maker.honeyflick".
const StoreLinkValidator::StoreAddresses Stores{"https://play.example", "https://apps.example", "com.maker."};

TEST(StoreLinkValidatorTest, TheProjectFolderNameComesFromTheFolderAboveTheAssets) {
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/home/me/Honey-Flick/assets"), "honeyflick");
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/home/me/Honey Flick 2/assets/"), "honeyflick2");
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("/home/me/a&b=c?d/assets"), "abcd") << "nothing a query could read";
  // With no folder above the assets the name is empty.
  EXPECT_EQ(StoreLinkValidator::ProjectFolderName("assets"), "");
}

TEST(StoreLinkValidatorTest, ANegativeAppleIdBecomesZeroAndBothLinksAreRebuilt) {
  const auto links = StoreLinkValidator::Validate(-3, Stores, "/work/HoneyFlick/assets");
  EXPECT_EQ(links.appleID, 0);
  EXPECT_EQ(links.iOSURL, "https://apps.example/ca/app/id0?mt=8");
  EXPECT_EQ(links.androidURL, "https://play.example/store/apps/details?id=com.maker.honeyflick");
  EXPECT_EQ(StoreLinkValidator::Validate(1234567, Stores, "/p/x/assets").iOSURL,
            "https://apps.example/ca/app/id1234567?mt=8");
}

// The clipboard is filled first, so that a failed test of an empty link can be seen to leave it
// alone.
TEST(StoreLinkValidatorTest, TestingAnEmptyLinkFailsAndASetLinkGoesToTheClipboard) {
  engine::Clipboard::SetText("before");
  EXPECT_FALSE(StoreLinkValidator::TestAndroidURL(""));
  EXPECT_FALSE(StoreLinkValidator::TestIOSURL(""));
  EXPECT_EQ(engine::Clipboard::GetText(), "before");
  EXPECT_TRUE(StoreLinkValidator::TestIOSURL("https://apps.example/ca/app/id5?mt=8"));
  EXPECT_EQ(engine::Clipboard::GetText(), "https://apps.example/ca/app/id5?mt=8");
  EXPECT_EQ(StoreLinkValidator::AndroidURLError,
            "Build Error - Android store page URL not setup properly.\nWill fail android publish build.");
}

}  // namespace
