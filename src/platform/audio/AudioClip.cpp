/*
 * Builds named clips over shared samples, passes loading by name to the audio system, and rounds
 * pitches to hundredths.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/LogStream.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {
  // A null argument becomes an empty sample set, so _samples is never null after construction.
  if (!_samples) _samples = std::make_shared<AudioSamples>(std::vector<int16_t>{}, 2, 44100);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  AudioSystem* system = AudioSystem::Find();
  if (system == nullptr) {
    LogStream::Emit(LogType::Error, "Audio clip \"" + std::string(name) + "\" cannot be loaded: no engine is running");
    return nullptr;
  }
  return system->LoadClip(name);
}

// Nearest hundredth, halves away from zero: 1.234 gives 123, then 1.23.
float AudioClip::QuantisePitch(float pitch) { return static_cast<float>(std::lround(pitch * 100.0f)) / 100.0f; }

}  // namespace engine
