/*
 * Adds to the manifest's lookups a check that a sprite's file exists, and a record of the sound
 * names asked for.
 */
#include "app/ValidatorAssets.h"

#include <filesystem>
#include <system_error>

#include "platform/audio/AudioClip.h"
#include "platform/services/AssetPaths.h"

namespace app {

std::optional<engine::Sprite> ValidatorAssets::FindSprite(std::string_view file, std::string& problem) const {
  std::optional<engine::Sprite> sprite = ManifestAssets::FindSprite(file, problem);
  if (!sprite) return sprite;
  std::error_code error;
  // The manifest's own refusal returns earlier, so its problem text is not overwritten here.
  if (!std::filesystem::is_regular_file(engine::AssetPaths::Resolve("sprites/" + std::string(file)), error)) {
    problem = "no sprite file \"" + std::string(file) + "\" under assets/sprites, though the manifest lists it";
    return std::nullopt;
  }
  return sprite;
}

std::shared_ptr<engine::AudioClip> ValidatorAssets::FindAudioClip(std::string_view name, std::string& problem) const {
  // Noted before the lookup, so a name counts even when its sound is not found.
  _namedSounds.emplace(name);
  return ManifestAssets::FindAudioClip(name, problem);
}

}  // namespace app
