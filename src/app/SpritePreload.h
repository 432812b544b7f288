#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

// The game scene's background load: checks the game's sprite art a slice per frame
// while the loading scene shows the logo, so a broken file is named at start-up. Each
// file is read through as XML and sized from its root (SpriteCache::CheckWellFormed),
// not parsed as a picture: that happens once, when it is first drawn, and a headless
// run that takes no screenshot parses none. Serves as the scene's load
// step: each call does one slice and returns how far the load has got (0..1).
class SpritePreload {
 public:
  explicit SpritePreload(size_t filesPerFrame = 24) : _filesPerFrame(filesPerFrame) {}

  float operator()();
  size_t BrokenCount() const { return _broken; }

 private:
  size_t _filesPerFrame;
  bool _listed = false;
  std::vector<std::string> _files;
  size_t _next = 0;
  size_t _broken = 0;
};

}  // namespace app
