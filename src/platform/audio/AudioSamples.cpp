/*
 * Holds interleaved samples, or just a frame count for sounds that are never mixed, and makes
 * copies at another speed. The frame count is stored separately because the data may be absent.
 */
#include "platform/audio/AudioSamples.h"

#include <cmath>

namespace engine {

AudioSamples::AudioSamples(std::vector<int16_t> interleaved, int channels, int sampleRate)
    : _data(std::move(interleaved)), _channels(channels > 0 ? channels : 1), _sampleRate(sampleRate) {
  // Seven values in two channels make three frames; the resize then drops the odd value.
  _frames = _data.size() / static_cast<size_t>(_channels);
  _data.resize(_frames * static_cast<size_t>(_channels));  // whole frames only
}

std::shared_ptr<AudioSamples> AudioSamples::LengthOnly(size_t frames, int channels, int sampleRate) {
  auto samples = std::make_shared<AudioSamples>(std::vector<int16_t>{}, channels, sampleRate);
  // Set afterwards, because the constructor derives 0 frames from the empty data.
  samples->_frames = frames;
  return samples;
}

AudioSamples::~AudioSamples() { _backendHandle.reset(); }

std::shared_ptr<AudioSamples> AudioSamples::Resampled(float pitch) const {
  const size_t frames = Frames();
  const size_t channels = static_cast<size_t>(_channels);
  const double step = pitch > 0.0f ? pitch : 1.0;
  // 1000 frames take 500 at pitch 2 and 2000 at pitch 0.5.
  const auto outFrames = static_cast<size_t>(std::llround(static_cast<double>(frames) / step));
  if (_data.empty()) return LengthOnly(outFrames, _channels, _sampleRate);
  std::vector<int16_t> out(outFrames * channels);
  for (size_t i = 0; i < outFrames; ++i) {
    const double position = static_cast<double>(i) * step;
    // Rounding adds at most half a frame to the length, so the last position stays below the
    // source's end and left is a valid index.
    const size_t left = static_cast<size_t>(position);
    // The last frame has no right neighbour and blends with itself.
    const size_t right = left + 1 < frames ? left + 1 : left;
    const double t = position - static_cast<double>(left);
    for (size_t c = 0; c < channels; ++c) {
      const double a = _data[left * channels + c];
      const double b = _data[right * channels + c];
      out[i * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return std::make_shared<AudioSamples>(std::move(out), _channels, _sampleRate);
}

}  // namespace engine
