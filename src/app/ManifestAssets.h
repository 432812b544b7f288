#pragma once

#include "app/SpriteManifest.h"
#include "platform/scene/AssetResolver.h"

namespace app {

// Finds sprites named in designer files in the art's manifest, with the scale and pivot
// the art gives them; sounds and fonts as the engine finds them.
class ManifestAssets : public engine::AssetResolver {
 public:
  explicit ManifestAssets(SpriteManifest manifest) : _manifest(std::move(manifest)) {}

  std::optional<engine::Sprite> FindSprite(std::string_view file, std::string& problem) const override;
  bool IsPlainSprite(const engine::Sprite& sprite) const override;

 private:
  SpriteManifest _manifest;
};

}  // namespace app
