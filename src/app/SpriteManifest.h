#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace app {

// The art's own description of itself (assets/sprites/manifest.json): how many SVG
// units make a world unit and where the pivot sits for each picture, and the frames
// of the flip-book animations. Designer data names pictures by file only.
class SpriteManifest {
 public:
  struct Animation {
    float fps = 12.0f;
    std::vector<std::string> frames;
  };

  // Loads the manifest; a missing or malformed one stops the build with its file name.
  static SpriteManifest Load();

  // The picture with its scale and pivot; an unknown file is refused with the file's
  // name, so a typo in the data is found at start-up.
  engine::Sprite Sprite(std::string_view file) const;
  // The picture, or null when the manifest does not list it.
  const engine::Sprite* Find(std::string_view file) const;
  const Animation& FindAnimation(std::string_view name) const;
  // Every picture file the manifest names, its animations' frames included, in name order.
  std::vector<std::string> Files() const;

 private:
  std::map<std::string, engine::Sprite, std::less<>> _sprites;
  std::map<std::string, Animation, std::less<>> _animations;
};

}  // namespace app
