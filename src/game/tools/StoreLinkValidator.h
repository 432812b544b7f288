#pragma once

#include <string>
#include <string_view>

namespace game {

// The designer's check of the game's store links: rebuilds the Android and iOS store
// page addresses from the store addresses, the maker's package prefix, the project's
// folder name and the numeric iOS app id, and tests that a link is set before a
// publish build.
class StoreLinkValidator {
 public:
  static constexpr std::string_view AndroidURLError =
      "Build Error - Android store page URL not setup properly.\nWill fail android publish build.";
  static constexpr std::string_view IOSURLError =
      "Build Error - iOS store page URL not setup properly.\nWill fail iOS publish build.";
  static constexpr std::string_view PackageNameError =
      "Build Error - Android package name is empty: the folder that holds the assets gives no letters or "
      "digits.\nRename the project's folder; the store links were not rewritten.";

  struct StoreAddresses {
    std::string androidStoreAddress;  // such as https://play.example
    std::string iOSStoreAddress;
    std::string packagePrefix;  // the maker's reverse-domain prefix, such as com.maker.
  };

  struct Links {
    int appleID = 0;
    std::string androidURL;
    std::string iOSURL;
  };

  // The folder that holds the project's asset folder, from the asset folder's path:
  // lower-cased, dashes and spaces dropped ("/home/me/Honey-Flick/assets" gives
  // "honeyflick"). Only letters, digits, dots and underscores stay, the characters a
  // package id may hold. A relative path ("assets", "./assets") is made absolute from
  // the working folder first, so it names the same folder as its absolute form.
  static std::string ProjectFolderName(std::string_view dataPath);
  static std::string AndroidURL(const StoreAddresses& stores, std::string_view projectFolderName);
  static std::string IOSURL(const StoreAddresses& stores, int appleID);
  // A negative app id becomes 0; both links are rebuilt.
  static Links Validate(int appleID, const StoreAddresses& stores, std::string_view dataPath);

  // The two test actions: an empty link logs its "Build Error - " line and gives false;
  // a link that is set is copied to the clipboard.
  static bool TestAndroidURL(std::string_view androidURL);
  static bool TestIOSURL(std::string_view iOSURL);
};

}  // namespace game
