/*
 * Wraps one decoded sound and serves it at different speeds. Pitches are rounded to whole
 * hundredths, which serve as keys into a small cache of resampled copies; when the cache is full,
 * the copy unused for longest makes room.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/LogStream.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {
  // An empty sound stands in for null, so the accessors can dereference the samples without a
  // check.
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

float AudioClip::QuantisePitch(float pitch) { return static_cast<float>(std::lround(pitch * 100.0f)) / 100.0f; }

std::shared_ptr<const AudioSamples> AudioClip::SamplesAt(float pitch) const {
  const int key = static_cast<int>(std::lround(pitch * 100.0f));
  // A pitch such as 0.004 rounds to key 0, which gives no usable speed, so it gets the unchanged
  // samples too.
  if (key == 100 || key <= 0) return _samples;
  ++_uses;
  for (PitchedCopy& copy : _pitched)
    if (copy.key == key) {
      copy.lastUse = _uses;
      return copy.samples;
    }
  if (_pitched.size() >= kMaxPitchedCopies) {
    // A voice still playing the dropped copy keeps it alive until it ends.
    auto oldest = std::min_element(_pitched.begin(), _pitched.end(),
                                   [](const PitchedCopy& a, const PitchedCopy& b) { return a.lastUse < b.lastUse; });
    _pitched.erase(oldest);
  }
  // Resamples at the rounded pitch, not the one asked for: 1.234 and 1.229 share key 123 and both
  // play at 1.23.
  _pitched.push_back({key, _uses, _samples->Resampled(static_cast<float>(key) / 100.0f)});
  return _pitched.back().samples;
}

}  // namespace engine
