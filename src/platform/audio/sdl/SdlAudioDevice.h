#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

// SDL_mixer output. Each voice takes a mixer channel of its own (more are allocated
// when all are busy, up to kMaxChannels); its loudness is the channel's volume, which
// SDL_mixer applies in 128 steps (anything below about -42 dB is silence).
//
// On the dummy driver (SDL_AUDIODRIVER=dummy, as in headless runs and tests), or when no
// real output could be opened and the dummy one stands in, voices are timed: a voice
// plays from its start for exactly its length in the engine's real time (the sum of the
// frame times), so a headless run hears the same music cycle and pool of sources as a
// player would, at whatever speed it runs. Voices on speakers end when SDL_mixer has
// played them out.
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kInitialChannels = 32;
  static constexpr int kMaxChannels = 256;

  // Opens the output (the dummy driver when nothing else opens). Always gives a device;
  // one whose mixer did not open at all plays nothing and decodes nothing.
  static std::unique_ptr<SdlAudioDevice> Open(const AudioConfiguration& configuration);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  const AudioConfiguration& Configuration() const override { return _configuration; }
  bool Reinitialise(const AudioConfiguration& configuration) override;
  bool HasOutput() const override { return _mixerOpen && !_timedVoices; }
  // Whether voices are timed by the clock rather than by the output.
  bool TimedVoices() const { return _timedVoices; }

  std::shared_ptr<AudioSamples> Decode(std::span<const uint8_t> bytes, std::string& error) override;
  AudioVoice Play(std::shared_ptr<const AudioSamples> samples, bool loop, float gain) override;
  void SetGain(AudioVoice voice, float gain) override;
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void StopAll() override;
  int ChannelCount() const { return _channelCount; }

 private:
  struct Channel {
    uint32_t generation = 0;
    bool busy = false;
    bool loop = false;
    double endTime = 0.0;                         // real time at which a timed voice ends
    std::shared_ptr<const AudioSamples> samples;  // kept alive while it plays
  };

  SdlAudioDevice() = default;
  bool OpenMixer(const AudioConfiguration& configuration);
  void CloseMixer();
  bool ChannelPlaying(int channel) const;
  int FreeChannel();
  static void* ChunkFor(const AudioSamples& samples);

  AudioConfiguration _configuration;
  bool _audioSubsystem = false;
  bool _mixerOpen = false;
  bool _timedVoices = false;
  int _channelCount = 0;
  std::vector<Channel> _channels;
};

}  // namespace engine
