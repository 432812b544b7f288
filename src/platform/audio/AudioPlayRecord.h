#pragma once

#include <string>

namespace engine {

// One sound a source was asked to play, as the audio system recorded it (see
// AudioSystem::SetRecordingPlays): what a headless run would have let a player hear.
struct AudioPlayRecord {
  std::string clip;   // the clip's name
  std::string group;  // its mixer group's name; empty when it goes straight out
  float volume = 1.0f;
  // What reached the speakers at the start: the volume with the mixer group's and the
  // listener's (0: not heard).
  float gain = 1.0f;
  float pitch = 1.0f;
  double time = 0.0;  // the engine's real time since start-up when it started
  bool oneShot = false;
  bool loop = false;
};

}  // namespace engine
