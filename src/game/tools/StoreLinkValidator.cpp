/*
 * Rebuilds both store links from the asset folder's path and the app id, and copies a link to the
 * clipboard so that it can be tried. Validate runs the chain: ProjectFolderName turns the path
 * into the end of the Android package id, then AndroidURL and IOSURL join the pieces as plain
 * text. Nothing is kept between calls.
 */
#include "game/tools/StoreLinkValidator.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "game/debug/Debug.h"
#include "platform/ui/Clipboard.h"

namespace game {

namespace {
// Empty pieces are kept: "/a/b" gives "", "a" and "b". The pieces are views into `path`, so its
// text must outlive them.
std::vector<std::string_view> SplitAtSlash(std::string_view path) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    pieces.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return pieces;
    start = slash + 1;
  }
}

bool TestLink(std::string_view url, std::string_view error) {
  if (url.empty()) {
    Debug::LogError(error);
    return false;
  }
  engine::Clipboard::SetText(url);
  return true;
}
}  // namespace

std::string StoreLinkValidator::ProjectFolderName(std::string_view dataPath) {
  // "assets" alone has no folder above it until the working folder is put in front; dots
  // ("./assets", "a/../assets") would be taken for the folder's name.
  std::error_code error;
  const std::string resolved =
      std::filesystem::absolute(std::filesystem::path(dataPath), error).lexically_normal().generic_string();
  // From here dataPath may view `resolved`, which therefore has to live until the return. If the
  // path can't be made absolute, it is used as it came.
  if (!error) dataPath = resolved;
  while (dataPath.size() > 1 && dataPath.back() == '/') dataPath.remove_suffix(1);
  const auto pieces = SplitAtSlash(dataPath);
  if (pieces.size() < 2) return {};
  std::string name;
  for (char c : pieces[pieces.size() - 2]) {
    // The character tests below are undefined for negative values, which a plain char can hold.
    const auto u = static_cast<unsigned char>(c);
    if (c == '-' || std::isspace(u)) continue;  // dashes become spaces, and spaces go
    if (std::isalnum(u) || c == '.' || c == '_') name.push_back(static_cast<char>(std::tolower(u)));
  }
  return name;
}

std::string StoreLinkValidator::AndroidURL(const StoreAddresses& stores, std::string_view projectFolderName) {
  return stores.androidStoreAddress + "/store/apps/details?id=" + stores.packagePrefix + std::string(projectFolderName);
}

std::string StoreLinkValidator::IOSURL(const StoreAddresses& stores, int appleID) {
  return stores.iOSStoreAddress + "/ca/app/id" + std::to_string(appleID) + "?mt=8";
}

StoreLinkValidator::Links StoreLinkValidator::Validate(int appleID, const StoreAddresses& stores,
                                                       std::string_view dataPath) {
  Links links;
  // Stored first, because the iOS link below is built from the corrected id.
  links.appleID = appleID < 0 ? 0 : appleID;
  links.androidURL = AndroidURL(stores, ProjectFolderName(dataPath));
  links.iOSURL = IOSURL(stores, links.appleID);
  return links;
}

bool StoreLinkValidator::TestAndroidURL(std::string_view androidURL) { return TestLink(androidURL, AndroidURLError); }
bool StoreLinkValidator::TestIOSURL(std::string_view iOSURL) { return TestLink(iOSURL, IOSURLError); }

}  // namespace game
