#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace engine {

class AudioClip;

// Turns the asset names a designer file holds into the assets themselves. The engine's
// own resolver looks files up under the assets folder; a game may give sprites their
// scale and pivot from its art's manifest.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;

  // The picture named by its file under assets/sprites ("garden/hive.svg"), or nothing
  // with `problem` set.
  virtual std::optional<Sprite> FindSprite(std::string_view file, std::string& problem) const;
  // The sprite as a file names it: its file alone when the rest is what FindSprite gives.
  virtual bool IsPlainSprite(const Sprite& sprite) const;
  // A sound under assets/audio by name ("ButtonClick"); when no audio system runs (a
  // tool that only checks files) a present file gives a null clip and no problem.
  virtual std::shared_ptr<AudioClip> FindAudioClip(std::string_view name, std::string& problem) const;
  virtual bool FontExists(std::string_view file) const;
};

}  // namespace engine
