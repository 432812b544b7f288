/*
 * Builds a sound either from real samples or, through LengthOnly, from a bare frame count with no
 * samples behind it.
 */
#include "platform/audio/AudioSamples.h"

namespace engine {

AudioSamples::AudioSamples(std::vector<int16_t> interleaved, int channels, int sampleRate)
    : _data(std::move(interleaved)), _channels(channels > 0 ? channels : 1), _sampleRate(sampleRate) {
  // The division drops a trailing partial frame: 7 values in stereo give 3 frames and 6 values
  // kept.
  _frames = _data.size() / static_cast<size_t>(_channels);
  _data.resize(_frames * static_cast<size_t>(_channels));  // whole frames only
}

std::shared_ptr<AudioSamples> AudioSamples::LengthOnly(size_t frames, int channels, int sampleRate) {
  auto samples = std::make_shared<AudioSamples>(std::vector<int16_t>{}, channels, sampleRate);
  // Set afterwards, because the constructor counted 0 frames from the empty vector.
  samples->_frames = frames;
  return samples;
}

AudioSamples::~AudioSamples() { _backendHandle.reset(); }

}  // namespace engine
