#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

// The sound output of runs without speakers: headless runs, and any machine where no
// real output opens. It touches no audio driver and mixes nothing. A clip keeps its true
// length, read from the file's header (see SoundFileHeader) without decoding a sample, and a
// voice plays from its start for exactly that length in the engine's real time (the sum
// of the frame times), so the game's music cycle and pool of sources behave as they
// would with sound, at whatever speed the run goes.
class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(const AudioConfiguration& configuration = {});

  const AudioConfiguration& Configuration() const override { return _configuration; }
  bool Reinitialise(const AudioConfiguration& configuration) override;
  bool HasOutput() const override { return false; }

  std::shared_ptr<AudioSamples> Decode(std::span<const uint8_t> bytes, std::string& error) override;
  // Reads the file's header only (see SoundFileHeader): a start-up reads no samples.
  std::shared_ptr<AudioSamples> Load(const std::filesystem::path& file, std::string& error) override;
  AudioVoice Play(std::shared_ptr<const AudioSamples> samples, bool loop, float gain, float pitch) override;
  void SetGain(AudioVoice, float) override {}
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void StopAll() override;

 private:
  struct Voice {
    uint32_t generation = 0;
    bool busy = false;
    bool loop = false;
    double endTime = 0.0;
  };
  bool Playing(const Voice& voice) const;
  // A sound of that many seconds at the output's rate, as the real output would have
  // converted it.
  std::shared_ptr<AudioSamples> LengthAtOutputRate(double seconds) const;

  AudioConfiguration _configuration;
  std::vector<Voice> _voices;
};

}  // namespace engine
