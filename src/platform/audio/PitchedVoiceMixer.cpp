/*
 * Adds clips played at varied speeds to an output buffer that may already hold other sound.
 * Starting, stopping, gain changes and mixing share one mutex, so a voice cannot change partway
 * through a buffer. A null samples pointer marks a slot as free: Start looks for one, stopping
 * sets it, and MixVoice sets it when a sound runs out.
 */
#include "platform/audio/PitchedVoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool Playable(const AudioSamples& samples, float pitch) {
  // A positive pitch keeps the position from ever going below zero, and at least one frame keeps
  // the divisor of fmod in MixVoice above zero. A NaN pitch fails the comparison too.
  return samples.Frames() > 0 && !samples.Data().empty() && pitch > 0.0f;
}

}  // namespace

int PitchedVoiceMixer::Start(const AudioSamples& samples, float pitch, float gain, bool loop) {
  if (!Playable(samples, pitch)) return -1;
  const std::lock_guard lock(_mutex);
  for (size_t slot = 0; slot < kVoices; ++slot) {
    if (_voices[slot].samples != nullptr) continue;
    _voices[slot] = {&samples, 0.0, static_cast<double>(pitch), gain, loop};
    return static_cast<int>(slot);
  }
  return -1;
}

bool PitchedVoiceMixer::StartIn(int slot, const AudioSamples& samples, float pitch, float gain, bool loop) {
  if (!Valid(slot) || !Playable(samples, pitch)) return false;
  const std::lock_guard lock(_mutex);
  _voices[static_cast<size_t>(slot)] = {&samples, 0.0, static_cast<double>(pitch), gain, loop};
  return true;
}

void PitchedVoiceMixer::SetGain(int slot, float gain) {
  if (!Valid(slot)) return;
  const std::lock_guard lock(_mutex);
  _voices[static_cast<size_t>(slot)].gain = gain;
}

void PitchedVoiceMixer::Stop(int slot) {
  if (!Valid(slot)) return;
  const std::lock_guard lock(_mutex);
  // Waits for a mix in progress, so after the return the mixer no longer reads the clip.
  _voices[static_cast<size_t>(slot)].samples = nullptr;
}

void PitchedVoiceMixer::StopAll() {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) voice.samples = nullptr;
}

bool PitchedVoiceMixer::Playing(int slot) const {
  if (!Valid(slot)) return false;
  const std::lock_guard lock(_mutex);
  return _voices[static_cast<size_t>(slot)].samples != nullptr;
}

void PitchedVoiceMixer::MixInto(std::span<int16_t> stream, int channels) {
  if (channels <= 0) return;
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices)
    if (voice.samples != nullptr) MixVoice(voice, stream, static_cast<size_t>(channels));
}

void PitchedVoiceMixer::MixVoice(Voice& voice, std::span<int16_t> stream, size_t channels) {
  const AudioSamples& samples = *voice.samples;
  if (static_cast<size_t>(samples.Channels()) != channels) {
    voice.samples = nullptr;
    return;
  }
  const std::span<const int16_t> data = samples.Data();
  const size_t frames = samples.Frames();
  const auto length = static_cast<double>(frames);
  const size_t outFrames = stream.size() / channels;
  for (size_t i = 0; i < outFrames; ++i) {
    if (voice.position >= length) {
      if (!voice.loop) {
        voice.samples = nullptr;  // played out: the slot is free for the next voice
        return;
      }
      // Keeps the overshoot so that a loop stays in time: with 100 frames, position 100.5 goes on
      // at 0.5. A step longer than the clip also lands inside it.
      voice.position = std::fmod(voice.position, length);
    }
    const auto left = static_cast<size_t>(voice.position);
    // The last frame of a loop leads back to the first; of a sound that ends, to itself.
    const size_t right = left + 1 < frames ? left + 1 : (voice.loop ? 0 : left);
    // At position 2.25, left is 2, right is 3 and t is 0.25, so samples 100 and 200 give 125
    // before gain.
    const double t = voice.position - static_cast<double>(left);
    for (size_t c = 0; c < channels; ++c) {
      const double a = data[left * channels + c];
      const double b = data[right * channels + c];
      const double mixed = stream[i * channels + c] + (a + (b - a) * t) * voice.gain;
      stream[i * channels + c] =
          static_cast<int16_t>(std::clamp(std::lround(mixed), static_cast<long>(std::numeric_limits<int16_t>::min()),
                                          static_cast<long>(std::numeric_limits<int16_t>::max())));
    }
    voice.position += voice.step;
  }
}

}  // namespace engine
