#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Vector2.h"

namespace game {

// One line of the sound table: the clip, how loud it plays, the range its pitch is
// drawn from (both ends included) and the mixer group it is heard through.
struct AudioClipData {
  std::shared_ptr<engine::AudioClip> AudioClip;
  float Volume = 1.0f;
  engine::Vector2 PitchRange{1.0f, 1.0f};
  std::shared_ptr<engine::AudioMixerGroup> AudioMixerGroup;
};

}  // namespace game
