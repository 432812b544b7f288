#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

#include "platform/audio/AudioSamples.h"

namespace engine {

// Voices played faster or slower than their samples (a pitch other than 1), mixed into
// the output as it is mixed: each output frame reads the clip between two of its frames
// (linear interpolation), so no pitched copy of a clip is ever made and starting one
// asks nothing of the heap. The game thread starts, stops and turns voices up or down;
// the output's thread mixes them in. A voice's samples must outlive its playing: the
// caller keeps them until it has stopped the voice or seen it end.
class PitchedVoiceMixer {
 public:
  static constexpr size_t kVoices = 64;

  // Starts the samples in a free slot; the slot, or -1 when every slot plays.
  int Start(const AudioSamples& samples, float pitch, float gain, bool loop);
  // Starts them in that slot, in place of whatever it played; false for samples with
  // nothing to play.
  bool StartIn(int slot, const AudioSamples& samples, float pitch, float gain, bool loop);
  void SetGain(int slot, float gain);
  void Stop(int slot);
  void StopAll();
  // False once the voice has played to its end (never for a loop) or was stopped.
  bool Playing(int slot) const;

  // Output side: adds every playing voice to `stream`, interleaved frames of `channels`
  // 16-bit samples, clipped at the ends of the range. Samples of another channel count
  // than the output's are passed over.
  void MixInto(std::span<int16_t> stream, int channels);

 private:
  struct Voice {
    const AudioSamples* samples = nullptr;
    double position = 0.0;  // in the clip's frames
    double step = 1.0;      // clip frames per output frame
    float gain = 1.0f;
    bool loop = false;
  };
  static void MixVoice(Voice& voice, std::span<int16_t> stream, size_t channels);
  bool Valid(int slot) const { return slot >= 0 && static_cast<size_t>(slot) < kVoices; }

  mutable std::mutex _mutex;
  std::array<Voice, kVoices> _voices{};
};

}  // namespace engine
