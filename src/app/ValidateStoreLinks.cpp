/*
 * Rebuilds the store links and the rewarded ad's amount in the game scene file, or, with a test
 * flag, tries the links already stored there. The scene is held as one JSON tree, and the
 * components found in it are pointers into that tree, so edits made through them reach the file
 * when the tree is written. The one write comes last, after the links and the amount are settled,
 * so a failure before it leaves the file as it was.
 */
#include "app/ValidateStoreLinks.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/SceneFileSearch.h"
#include "game/tools/RewardAmountValidator.h"
#include "game/tools/StoreLinkValidator.h"
#include "platform/core/Engine.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/SceneFileText.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"
#include "platform/services/FileSystem.h"

namespace app {

namespace {
using game::StoreLinkValidator;

using Json = nlohmann::ordered_json;
constexpr const char* GameSceneFile = "scenes/Game.json";
constexpr const char* StoreFile = "data/store.json";

// Through the atomic write helper: a full disk leaves the old file whole, and the game
// still starts.
bool WriteGameScene(const Json& scene) {
  const auto path = engine::AssetPaths::Resolve(GameSceneFile);
  if (engine::FileSystem::WriteAllText(path, engine::SceneFileText(scene))) return true;
  std::cerr << "Could not write " << path.string() << "; it keeps its old links\n";
  return false;
}

// The game controller's reward setting reaches the ad controller's amount, when the
// scene has one; the shop's price needs the asset controller's catalogue. False with a
// message when a setting cannot be read.
bool CarryRewardAmount(Json& scene, const Json& controller) {
  Json* ads = FindComponentInFile(scene, "AdController");
  // True means the caller may go on: a scene without an ad controller still gets its links
  // written.
  if (!ads) return true;
  using game::RewardAmountValidator;
  // A default-built controller supplies the values for settings the scene file leaves out, so they
  // are not repeated here.
  const game::GameController defaults;
  RewardAmountValidator::AmountType type = defaults.CurrentCurrencyRewardVideoAdRewardAmountType();
  const std::string typeName = controller.value("_currencyRewardVideoAdRewardAmountType", std::string());
  // An absent or empty setting keeps the default type. A name that does not parse stops the
  // command before the write.
  if (!typeName.empty() && !engine::TryParseEnum(typeName, type)) {
    std::cerr << GameSceneFile << ": the reward setting \"" << typeName << "\" is not one of "
              << engine::EnumNameList<RewardAmountValidator::AmountType>() << "\n";
    return false;
  }
  // Stays null when the scene has no AssetController, and RewardAmount is then called without a
  // catalogue.
  std::shared_ptr<const game::ShopItemAsset> catalogue;
  // The catalogue is read as the game reads its designer files, through an engine.
  std::optional<engine::Engine> reader;
  // An engine is made only when the caller has none running. The optional holds it until the
  // function returns, so it outlives the catalogue's loading and the amount's calculation.
  if (!engine::Engine::Exists()) reader.emplace();
  if (const Json* assets = FindComponentInFile(scene, "AssetController"))
    catalogue = game::ShopItemAsset::Load(assets->value("_shopItemAsset", std::string("data/shop.json")));
  const std::optional<int> amount = RewardAmountValidator::RewardAmount(
      type, controller.value("_currencyRewardVideoAdRewardAmount", defaults.CurrencyRewardVideoAdRewardAmount()),
      controller.value("_currencyRewardVideoAdShopItemType", defaults.CurrencyRewardVideoAdShopItemType()),
      catalogue.get());
  // Having no amount is not a failure: the value in the scene stays and the links are still
  // written.
  if (!amount) {
    std::cout << "The rewarded ad keeps its amount: the shop has no item to match\n";
    return true;
  }
  (*ads)["_admobRewardBasedVideoRewardAmount"] = *amount;
  std::cout << "rewardedAdAmount: " << *amount << "\n";
  return true;
}

// A link that was not asked for passes untested, so the caller can combine both results without
// looking at the flags again.
bool TestLink(bool wanted, const std::string& url, bool (*test)(std::string_view), std::string_view error) {
  if (!wanted) return true;
  if (test(url)) {
    std::cout << "Copied to the clipboard: " << url << "\n";
    return true;
  }
  std::cerr << error << "\n";
  return false;
}
}  // namespace

game::StoreLinkValidator::StoreAddresses ReadStoreAddresses() {
  const engine::DesignerData store = engine::DesignerData::Load(StoreFile);
  const StoreLinkValidator::StoreAddresses stores{store.String("androidStoreAddress"), store.String("iOSStoreAddress"),
                                                  store.String("packagePrefix")};
  // Has to follow the three String calls: a key counts as read once it has been asked for, and a
  // key left over is refused as misspelt. A new key in the file needs its own read above this
  // line.
  store.RefuseUnreadKeys();
  return stores;
}

int RunValidateStoreLinks(bool testAndroidURL, bool testIOSURL) {
  try {
    Json scene = engine::SceneFiles::ReadFile(GameSceneFile);
    Json* controller = FindComponentInFile(scene, "GameController");
    if (!controller) {
      std::cerr << GameSceneFile << ": no GameController in the scene\n";
      return 1;
    }
    const std::string androidURL = controller->value("_androidURL", "");
    const std::string iOSURL = controller->value("_iOSURL", "");
    if (testAndroidURL || testIOSURL) {
      // Both results are stored before they are combined. Calling the tests inside the && would
      // skip the iOS link, and its message, whenever the Android one failed.
      const bool androidOk = TestLink(testAndroidURL, androidURL, &StoreLinkValidator::TestAndroidURL,
                                      StoreLinkValidator::AndroidURLError);
      const bool iosOk = TestLink(testIOSURL, iOSURL, &StoreLinkValidator::TestIOSURL, StoreLinkValidator::IOSURLError);
      return androidOk && iosOk ? 0 : 1;
    }

    // Reached only without a test flag, so testing a link does not need store.json.
    const StoreLinkValidator::StoreAddresses stores = ReadStoreAddresses();
    const std::string assets = engine::AssetPaths::Root().generic_string();
    if (StoreLinkValidator::ProjectFolderName(assets).empty()) {
      // A link without the package name would send players to no page at all.
      std::cerr << StoreLinkValidator::PackageNameError << " (assets: " << std::filesystem::absolute(assets).string()
                << ")\n";
      return 1;
    }
    // A scene without an app id passes 0. The id is written back along with the links, since
    // Validate may have changed it.
    const StoreLinkValidator::Links links =
        StoreLinkValidator::Validate(controller->value("_appleID", 0), stores, assets);
    (*controller)["_appleID"] = links.appleID;
    (*controller)["_androidURL"] = links.androidURL;
    (*controller)["_iOSURL"] = links.iOSURL;
    // The tree already holds the new links here, but the file does not, so returning now discards
    // them.
    if (!CarryRewardAmount(scene, *controller)) return 1;
    if (!WriteGameScene(scene)) return 1;
    std::cout << "androidURL: " << links.androidURL << "\niOSURL: " << links.iOSURL << "\n";
    return 0;
  } catch (const engine::DesignerDataError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  } catch (const engine::SceneFileError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}

}  // namespace app
