#include "app/ValidateStoreLinks.h"

#include <iostream>
#include <string>

#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"
#include "platform/services/FileSystem.h"
#include "tools/StoreLinkValidator.h"

namespace app {

namespace {
using game::StoreLinkValidator;

// Through the atomic write helper: a full disk leaves the old file whole, and the game
// still starts.
bool WriteGameData(const nlohmann::ordered_json& data) {
  const auto path = engine::AssetPaths::Resolve("data/game.json");
  if (engine::FileSystem::WriteAllText(path, data.dump(2) + "\n")) return true;
  std::cerr << "Could not write " << path.string() << "; it keeps its old links\n";
  return false;
}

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

int RunValidateStoreLinks(bool testAndroidURL, bool testIOSURL) {
  try {
    const engine::DesignerData game = engine::DesignerData::Load("data/game.json");
    if (testAndroidURL || testIOSURL) {
      const bool androidOk = TestLink(testAndroidURL, game.String("androidURL"), &StoreLinkValidator::TestAndroidURL,
                                      StoreLinkValidator::AndroidURLError);
      const bool iosOk =
          TestLink(testIOSURL, game.String("iOSURL"), &StoreLinkValidator::TestIOSURL, StoreLinkValidator::IOSURLError);
      return androidOk && iosOk ? 0 : 1;
    }

    const engine::DesignerData store = engine::DesignerData::Load("data/store.json");
    const StoreLinkValidator::StoreAddresses stores{store.String("androidStoreAddress"),
                                                    store.String("iOSStoreAddress"), store.String("packagePrefix")};
    const StoreLinkValidator::Links links =
        StoreLinkValidator::Validate(game.Int("appleID"), stores, engine::AssetPaths::Root().generic_string());
    nlohmann::ordered_json data = game.Json();
    data["appleID"] = links.appleID;
    data["androidURL"] = links.androidURL;
    data["iOSURL"] = links.iOSURL;
    if (!WriteGameData(data)) return 1;
    std::cout << "androidURL: " << links.androidURL << "\niOSURL: " << links.iOSURL << "\n";
    return 0;
  } catch (const engine::DesignerDataError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}

}  // namespace app
