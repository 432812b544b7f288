#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace engine {

// Where the game is heard from: spatial sources fade with their distance to the enabled
// listener (the main camera's position when there is none). Volume() scales every
// source that does not ignore it.
class AudioListener : public Cloneable<AudioListener, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(AudioListener);

  AudioListener() = default;
  AudioListener(const AudioListener& other) : Cloneable(other) {}
  ~AudioListener() override;

  static float Volume() { return _volume; }
  static void SetVolume(float volume) { _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline float _volume = 1.0f;
};

}  // namespace engine
