#pragma once

#include <memory>
#include <string>

namespace engine {

// A bus of the mixer that sources send their sound to. Its volume is an attenuation in
// decibels (0 = as is, -80 = silent); a group's sound also passes through its parent's.
class AudioMixerGroup {
 public:
  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return _parent; }
  // The value last set, as set (even below -80 dB).
  float VolumeDecibels() const { return _volumeDecibels; }
  void SetVolumeDecibels(float decibels) { _volumeDecibels = decibels; }

  // The linear factor of this group and its parents: 10^(dB/20) each, with the
  // attenuation held to -80..+20 dB and -80 dB or less counting as silence.
  float Gain() const;
  static float DecibelsToGain(float decibels);

 private:
  std::string _name;
  std::shared_ptr<AudioMixerGroup> _parent;
  float _volumeDecibels = 0.0f;
};

}  // namespace engine
