#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// Decoded sound in the output's format: interleaved signed 16-bit frames. Immutable once
// made; a backend may hang its own form of the same samples on it (an SDL_mixer chunk
// that points into them), made at the first play and freed with the samples. An output
// that mixes nothing (the null device) keeps only the length: no samples at all.
class AudioSamples {
 public:
  AudioSamples(std::vector<int16_t> interleaved, int channels, int sampleRate);
  // A sound of that many frames whose samples are not kept.
  static std::shared_ptr<AudioSamples> LengthOnly(size_t frames, int channels, int sampleRate);
  ~AudioSamples();
  AudioSamples(const AudioSamples&) = delete;
  AudioSamples& operator=(const AudioSamples&) = delete;

  std::span<const int16_t> Data() const { return _data; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  size_t Frames() const { return _frames; }
  double LengthSeconds() const { return _sampleRate > 0 ? static_cast<double>(Frames()) / _sampleRate : 0.0; }

  void* BackendHandle() const { return _backendHandle.get(); }
  void SetBackendHandle(std::shared_ptr<void> handle) const { _backendHandle = std::move(handle); }

 private:
  std::vector<int16_t> _data;
  int _channels;
  size_t _frames = 0;
  int _sampleRate;
  // Declared after the data: it goes first, while the data it points into still exists.
  mutable std::shared_ptr<void> _backendHandle;
};

}  // namespace engine
