#pragma once

#include <memory>
#include <set>
#include <string>

#include "app/ManifestAssets.h"

namespace app {

// The assets as validate-data finds them: as the game does (the art's manifest), and
// more strictly, since a check must see what a start would only show as a blank: a
// picture the manifest lists but whose file is gone is refused, and every sound a
// file names is noted, so that a sound nothing names can be told.
class ValidatorAssets : public ManifestAssets {
 public:
  explicit ValidatorAssets(SpriteManifest manifest) : ManifestAssets(std::move(manifest)) {}

  std::optional<engine::Sprite> FindSprite(std::string_view file, std::string& problem) const override;
  std::shared_ptr<engine::AudioClip> FindAudioClip(std::string_view name, std::string& problem) const override;

  // The sounds designer files have named so far, as written ("ButtonClick").
  const std::set<std::string, std::less<>>& NamedSounds() const { return _namedSounds; }

 private:
  mutable std::set<std::string, std::less<>> _namedSounds;
};

}  // namespace app
