#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/PitchedVoiceMixer.h"

namespace engine {

// SDL_mixer output. Each voice at its recorded pitch takes a mixer channel of its own
// (more are allocated when all are busy, up to kMaxChannels); its loudness is the
// channel's volume, which SDL_mixer applies in 128 steps (anything below about -42 dB is
// silence). A voice at another pitch is mixed in by the device itself at the end of
// each mix (PitchedVoiceMixer), reading the clip's own samples at that pace.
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
  AudioVoice Play(std::shared_ptr<const AudioSamples> samples, bool loop, float gain, float pitch) override;
  void SetGain(AudioVoice voice, float gain) override;
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void StopAll() override;
  int ChannelCount() const { return _channelCount; }
  int ObtainedBufferSize() const override { return _obtainedFrames.load(std::memory_order_relaxed); }
  MixTiming Timing() const override;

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
  // Voices past the mixer's channels are pitched ones: channel kMaxChannels + slot.
  static bool IsPitched(int channel) { return channel >= kMaxChannels; }
  static int PitchedSlot(int channel) { return channel - kMaxChannels; }
  static constexpr int kPitchedVoices = static_cast<int>(PitchedVoiceMixer::kVoices);
  bool KnownChannel(int channel) const {
    return channel >= 0 && (channel < _channelCount || (IsPitched(channel) && PitchedSlot(channel) < kPitchedVoices));
  }
  bool ChannelPlaying(int channel) const;
  int FreeChannel();
  int StartChannel(const std::shared_ptr<const AudioSamples>& samples, bool loop, float gain);
  int StartPitched(const AudioSamples& samples, bool loop, float gain, float pitch);
  static void* ChunkFor(const AudioSamples& samples);
  // SDL_mixer calls these on its thread at the start and the end of each mix.
  static void BeginMix(void* device, uint8_t* stream, int bytes);
  static void EndMix(void* device, uint8_t* stream, int bytes);

  AudioConfiguration _configuration;
  bool _audioSubsystem = false;
  bool _mixerOpen = false;
  bool _timedVoices = false;
  int _channelCount = 0;
  std::vector<Channel> _channels;  // the mixer's channels, then one per pitched slot
  PitchedVoiceMixer _pitched;
  // Written on the mixing thread, read on the game's.
  std::atomic<int> _obtainedFrames{0};
  std::atomic<int> _frameBytes{4};
  std::atomic<int64_t> _mixStartNanoseconds{0};
  std::atomic<uint64_t> _mixes{0};
  std::atomic<int64_t> _mixNanoseconds{0};
  std::atomic<int64_t> _longestMixNanoseconds{0};
};

}  // namespace engine
