#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSamples.h"

namespace engine {

// A sound: a music track or an effect, decoded once into the output's format.
//
//   std::shared_ptr<AudioClip> click = AudioClip::Load("ButtonClick");  // assets/audio/ButtonClick.ogg or .wav
//   source->PlayOneShot(click);
class AudioClip {
 public:
  AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples);

  // A clip under assets/audio by file name, with or without its extension (.ogg is
  // tried before .wav), through the running engine's audio system; shared while in use.
  // Null, with a log line, when the file is missing or cannot be decoded.
  static std::shared_ptr<AudioClip> Load(std::string_view name);

  const std::string& Name() const { return _name; }
  // Seconds at pitch 1.
  float Length() const { return static_cast<float>(_samples->LengthSeconds()); }
  int Frequency() const { return _samples->SampleRate(); }
  int Channels() const { return _samples->Channels(); }
  size_t Samples() const { return _samples->Frames(); }

  // Pitches are played in steps of 0.01 (a sixth of a semitone near 1, finer than an
  // ear tells apart).
  static float QuantisePitch(float pitch);
  // The decoded sound, played at any pitch by the output itself.
  const std::shared_ptr<const AudioSamples>& SamplesData() const { return _samples; }

 private:
  std::string _name;
  std::shared_ptr<const AudioSamples> _samples;
};

}  // namespace engine
