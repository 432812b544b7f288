#pragma once

#include "game/base/Provided.h"

namespace game {

// What the sound asks of the screens above it; the screen controller answers. Without
// one, no age gate is in front and the volumes are shown as sliders.
class AudioScreens : public Provided<AudioScreens> {
 public:
  // The age gate is in front: the game stays silent and the music waits.
  virtual bool PrivacyScreenInFront() const = 0;
  // The options screen shows the volumes as on/off buttons rather than sliders.
  virtual bool OptionsShowVolumeButtons() const = 0;

 protected:
  ~AudioScreens() = default;
};

}  // namespace game
