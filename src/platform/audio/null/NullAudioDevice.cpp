/*
 * Keeps time for voices instead of sounding them. Decode and Load reduce a file to a length at the
 * output rate, Play turns that length into an end time, and Playing compares it with the engine's
 * clock. Slots are reused once their voice is over, and a generation number ties each handle to
 * one use of its slot.
 */
#include "platform/audio/null/NullAudioDevice.h"

#include <sndfile.h>

#include <cstring>
#include <limits>

#include "platform/audio/null/SoundFileHeader.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

constexpr size_t kMaxVoices = 256;

// libsndfile reads the file's bytes from memory through these.
struct MemoryFile {
  std::span<const uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t Length(void* file) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(file)->bytes.size()); }

// Clamps the target to the range from 0 to the size, so that Read never computes a negative
// remainder from a seek past the end.
sf_count_t Seek(sf_count_t offset, int whence, void* file) {
  auto& memory = *static_cast<MemoryFile*>(file);
  const sf_count_t size = static_cast<sf_count_t>(memory.bytes.size());
  sf_count_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? memory.position + offset : size + offset;
  if (target < 0) target = 0;
  if (target > size) target = size;
  memory.position = target;
  return target;
}

sf_count_t Read(void* destination, sf_count_t count, void* file) {
  auto& memory = *static_cast<MemoryFile*>(file);
  const sf_count_t left = static_cast<sf_count_t>(memory.bytes.size()) - memory.position;
  // A read near the end is cut short: with 10 bytes left, a request for 64 returns 10 and the next
  // returns 0, which libsndfile takes as the end.
  const sf_count_t taken = count < left ? count : left;
  if (taken > 0) std::memcpy(destination, memory.bytes.data() + memory.position, static_cast<size_t>(taken));
  memory.position += taken;
  return taken;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* file) { return static_cast<MemoryFile*>(file)->position; }

}  // namespace

NullAudioDevice::NullAudioDevice(const AudioConfiguration& configuration) : _configuration(configuration) {
  _voices.reserve(kMaxVoices);
}

bool NullAudioDevice::Reinitialise(const AudioConfiguration& configuration) {
  StopAll();
  // Only the buffer size is taken over. The rate and channels stay, so lengths worked out earlier
  // still match the output.
  _configuration.dspBufferSize =
      configuration.dspBufferSize > 0 ? configuration.dspBufferSize : _configuration.dspBufferSize;
  return true;
}

std::shared_ptr<AudioSamples> NullAudioDevice::Decode(std::span<const uint8_t> bytes, std::string& error) {
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
  if (file == nullptr) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  // Opening has already filled info, so the file is closed without reading samples.
  sf_close(file);
  if (info.samplerate <= 0 || info.frames < 0) {
    error = "the file gives no length";
    return nullptr;
  }
  return LengthAtOutputRate(static_cast<double>(info.frames) / info.samplerate);
}

std::shared_ptr<AudioSamples> NullAudioDevice::Load(const std::filesystem::path& file, std::string& error) {
  const std::optional<SoundFileHeader> header = SoundFileHeader::Read(file, error);
  if (!header) return nullptr;
  return LengthAtOutputRate(header->Seconds());
}

std::shared_ptr<AudioSamples> NullAudioDevice::LengthAtOutputRate(double seconds) const {
  // Adding 0.5 rounds to the nearest frame: 1.5 seconds at 48000 Hz is 72000 frames. A sound
  // shorter than half a frame becomes 0 frames, which Play refuses.
  const auto frames = static_cast<size_t>(seconds * _configuration.sampleRate + 0.5);
  return AudioSamples::LengthOnly(frames, _configuration.speakerChannels, _configuration.sampleRate);
}

bool NullAudioDevice::Playing(const Voice& voice) const {
  return voice.busy && (voice.loop || Time::RealtimeSinceStartup() < voice.endTime);
}

AudioVoice NullAudioDevice::Play(std::shared_ptr<const AudioSamples> samples, bool loop, float, float pitch) {
  if (!samples || samples->Frames() == 0) return {};
  size_t slot = 0;
  while (slot < _voices.size() && Playing(_voices[slot])) ++slot;
  if (slot == _voices.size()) {
    if (_voices.size() >= kMaxVoices) return {};
    _voices.emplace_back();
  }
  Voice& voice = _voices[slot];
  // Handles from the slot's earlier use stop matching here, so a late Stop cannot end the new
  // voice.
  voice.generation++;
  voice.busy = true;
  voice.loop = loop;
  // A 3 second clip at pitch 2 ends after 1.5 seconds; a pitch of zero or less counts as 1.
  voice.endTime = loop ? std::numeric_limits<double>::infinity()
                       : Time::RealtimeSinceStartup() + samples->LengthSeconds() / (pitch > 0.0f ? pitch : 1.0f);
  return {static_cast<int>(slot), voice.generation};
}

void NullAudioDevice::Stop(AudioVoice voice) {
  if (!voice.Valid() || static_cast<size_t>(voice.channel) >= _voices.size()) return;
  Voice& slot = _voices[static_cast<size_t>(voice.channel)];
  if (slot.generation == voice.generation) slot.busy = false;
}

bool NullAudioDevice::IsPlaying(AudioVoice voice) const {
  if (!voice.Valid() || static_cast<size_t>(voice.channel) >= _voices.size()) return false;
  const Voice& slot = _voices[static_cast<size_t>(voice.channel)];
  return slot.generation == voice.generation && Playing(slot);
}

void NullAudioDevice::StopAll() {
  for (Voice& voice : _voices) voice.busy = false;
}

}  // namespace engine
