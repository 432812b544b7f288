/*
 * Answers sprite lookups from the manifest and reports an unlisted file name through `problem`.
 */
#include "app/ManifestAssets.h"

namespace app {

std::optional<engine::Sprite> ManifestAssets::FindSprite(std::string_view file, std::string& problem) const {
  if (const engine::Sprite* sprite = _manifest.Find(file)) return *sprite;
  problem = "no picture \"" + std::string(file) + "\" in sprites/manifest.json";
  return std::nullopt;
}

bool ManifestAssets::IsPlainSprite(const engine::Sprite& sprite) const {
  // An unlisted file, or a sprite differing from its manifest entry, is not plain.
  const engine::Sprite* listed = _manifest.Find(sprite.file);
  return listed && *listed == sprite;
}

}  // namespace app
