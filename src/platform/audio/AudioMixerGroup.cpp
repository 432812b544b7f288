/*
 * Turns decibel volumes into linear factors and multiplies them up the chain of parents.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent)) {}

float AudioMixerGroup::DecibelsToGain(float decibels) {
  if (!(decibels > kMinDecibels)) return 0.0f;  // also NaN
  const float held = decibels < kMaxDecibels ? decibels : kMaxDecibels;
  // For example, -20 dB gives 0.1, 0 dB gives 1 and +20 dB gives 10.
  return std::pow(10.0f, held / 20.0f);
}

float AudioMixerGroup::Gain() const {
  float gain = DecibelsToGain(_volumeDecibels);
  // Stops early once the gain is 0, as no parent can raise it again.
  for (const AudioMixerGroup* group = _parent.get(); group != nullptr && gain > 0.0f; group = group->_parent.get())
    gain *= DecibelsToGain(group->_volumeDecibels);
  return gain;
}

}  // namespace engine
