/*
 * Checks that a named asset exists as a regular file before building a sprite or loading a clip,
 * and reports failures through the caller's problem text.
 */
#include "platform/scene/AssetResolver.h"

#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/AssetPaths.h"

namespace engine {

std::optional<Sprite> AssetResolver::FindSprite(std::string_view file, std::string& problem) const {
  // Passing an error code keeps the check from throwing; an unreadable path counts as missing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(AssetPaths::Resolve("sprites/" + std::string(file)), error)) {
    problem = "no sprite file \"" + std::string(file) + "\" under assets/sprites";
    return std::nullopt;
  }
  return Sprite(std::string(file));
}

// Mirrors what FindSprite builds, so an override of one needs a matching override of the other.
bool AssetResolver::IsPlainSprite(const Sprite& sprite) const { return sprite == Sprite(sprite.file); }

std::shared_ptr<AudioClip> AssetResolver::FindAudioClip(std::string_view name, std::string& problem) const {
  std::error_code error;
  bool present = false;
  // The empty extension comes first, so a name may already carry its own, as in "click.ogg".
  for (const char* extension : {"", ".ogg", ".wav"})
    present = present ||
              std::filesystem::is_regular_file(AssetPaths::Resolve("audio/" + std::string(name) + extension), error);
  if (!present) {
    problem = "no sound \"" + std::string(name) + "\" under assets/audio";
    return nullptr;
  }
  // A tool that only checks the files runs no audio system.
  if (!AudioSystem::Find()) return nullptr;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(name);
  if (!clip) problem = "the sound \"" + std::string(name) + "\" cannot be decoded";
  return clip;
}

bool AssetResolver::FontExists(std::string_view file) const {
  std::error_code error;
  return std::filesystem::is_regular_file(AssetPaths::Resolve(file), error);
}

}  // namespace engine
