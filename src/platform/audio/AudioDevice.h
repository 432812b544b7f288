#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioConfiguration.h"
#include "platform/audio/AudioSamples.h"

namespace engine {

// One sound being played: a handle that goes stale when the sound ends or is stopped.
struct AudioVoice {
  int channel = -1;
  uint32_t generation = 0;
  bool Valid() const { return channel >= 0; }
};

// The sound output behind the audio system (SDL_mixer on every platform we build for).
// Without speakers (the dummy driver of headless runs, or a machine where no output
// could be opened) a voice still counts as playing for exactly its length, measured in
// the engine's real time, so the game behaves as it would with sound.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual const AudioConfiguration& Configuration() const = 0;
  // Reopens the output with another buffer size; every voice stops. The sample rate and
  // the channel count stay those the clips were decoded for. False when the output could
  // not be reopened (the device then plays silently, voices still timed).
  virtual bool Reinitialise(const AudioConfiguration& configuration) = 0;
  // Whether voices reach speakers.
  virtual bool HasOutput() const = 0;
  // How many frames the output really mixes at a time, which a device may choose
  // differently from the buffer size asked for; 0 until it has mixed once, or when
  // nothing mixes.
  virtual int ObtainedBufferSize() const { return 0; }
  // How long the output's mixing takes, measured on its own thread.
  struct MixTiming {
    uint64_t mixes = 0;
    double totalMilliseconds = 0.0;
    double longestMilliseconds = 0.0;
  };
  virtual MixTiming Timing() const { return {}; }

  // Decodes a WAV or OGG file's bytes into the output's format; null with `error` set.
  virtual std::shared_ptr<AudioSamples> Decode(std::span<const uint8_t> bytes, std::string& error) = 0;
  // A WAV or OGG file in the output's format, read as this output needs it: whole and
  // decoded (the default), or no further than its header where nothing is mixed.
  virtual std::shared_ptr<AudioSamples> Load(const std::filesystem::path& file, std::string& error);

  // Starts the samples at a gain of 0..1, `pitch` times as fast (and as high) as they
  // were recorded; an invalid voice when nothing could start. Starting a voice asks
  // nothing of the heap once the samples have been played or decoded.
  virtual AudioVoice Play(std::shared_ptr<const AudioSamples> samples, bool loop, float gain, float pitch) = 0;
  virtual void SetGain(AudioVoice voice, float gain) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;
  virtual void StopAll() = 0;
};

}  // namespace engine
