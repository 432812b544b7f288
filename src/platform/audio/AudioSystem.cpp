/*
 * Opens one output device on demand, turns files or bytes into clips through it, and once a frame
 * lets the playing sources refresh their voices. Clips loaded by name and mixers are cached and
 * shared; clips belong to the device that decoded them, so replacing the device empties their
 * cache. A source enters the playing list through Track and leaves through Forget or when its
 * update reports that nothing plays. Sources and listeners are held by raw pointer, so they must
 * be off the lists before they die.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/render/Camera.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/DesignerData.h"
#include "platform/services/FileSystem.h"

namespace engine {

namespace {

// The output of a program that installed none: nothing decodes and nothing plays, and
// each clip says so when it fails to load.
class UnavailableAudioDevice final : public AudioDevice {
 public:
  explicit UnavailableAudioDevice(const AudioConfiguration& configuration) : _configuration(configuration) {}
  const AudioConfiguration& Configuration() const override { return _configuration; }
  bool Reinitialise(const AudioConfiguration& configuration) override {
    _configuration = configuration;
    return false;
  }
  bool HasOutput() const override { return false; }
  std::shared_ptr<AudioSamples> Decode(std::span<const uint8_t>, std::string& error) override {
    error = "there is no sound output";
    return nullptr;
  }
  // Overridden so that the base class does not read the whole file only to fail in Decode.
  std::shared_ptr<AudioSamples> Load(const std::filesystem::path&, std::string& error) override {
    error = "there is no sound output";
    return nullptr;
  }
  AudioVoice Play(std::shared_ptr<const AudioSamples>, bool, float, float) override { return {}; }
  void SetGain(AudioVoice, float) override {}
  void Stop(AudioVoice) override {}
  bool IsPlaying(AudioVoice) const override { return false; }
  void StopAll() override {}

 private:
  AudioConfiguration _configuration;
};

}  // namespace

namespace {

// The file of a clip name: as given when it has an extension, else .ogg, then .wav.
std::filesystem::path FindClipFile(std::string_view name) {
  const std::filesystem::path given = AssetPaths::Resolve("audio/" + std::string(name));
  // A dot inside the name counts too: "Theme1.5" already has an extension here, so it is returned
  // as it is and neither .ogg nor .wav is tried.
  if (given.has_extension()) return given;
  for (const char* extension : {".ogg", ".wav"}) {
    std::filesystem::path candidate = given;
    // += extends the file name itself, where /= would add a new path component.
    candidate += extension;
    if (FileSystem::Exists(candidate)) return candidate;
  }
  return given;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : _engine(engine) {
  _playing.reserve(64);
  _listeners.reserve(4);
  _engine.AddSystem(FrameStage::Render, this);
}

AudioSystem::~AudioSystem() {
  // Leaves the frame loop first, so no stage runs while the members below are torn down.
  _engine.RemoveSystem(this);
  if (_device) _device->StopAll();
  // Sources still listed (there are none once the scenes are gone) must not call back.
  _playing.clear();
  // Clips go before the device, so samples owned only by this cache release their backend handles
  // while the output still exists.
  _clips.clear();
  _device.reset();
}

AudioSystem* AudioSystem::Find() { return Engine::Exists() ? &Engine::Current().Module<AudioSystem>() : nullptr; }

AudioSystem* AudioSystem::FindExisting() {
  return Engine::Exists() ? Engine::Current().FindModule<AudioSystem>() : nullptr;
}

// The first call opens the default configuration, and even Configuration() comes through here. A
// device given to SetDevice earlier keeps the opener from running.
AudioDevice& AudioSystem::Device() {
  if (!_device) _device = OpenDevice(AudioConfiguration{});
  return *_device;
}

// Never returns null: a missing opener and an opener that returns null both end in the silent
// device.
std::unique_ptr<AudioDevice> AudioSystem::OpenDevice(const AudioConfiguration& configuration) {
  if (const DeviceOpener& opener = InstalledOpener())
    if (std::unique_ptr<AudioDevice> device = opener(configuration)) return device;
  LogStream::Emit(LogType::Error, "The program installed no sound output; the game goes on without sound");
  return std::make_unique<UnavailableAudioDevice>(configuration);
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Stopping a source takes it off the list, so walk a list of our own.
  std::vector<AudioSource*> playing;
  playing.swap(_playing);
  // Stop reaches the outgoing device through the system, so this has to happen before _device is
  // replaced.
  for (AudioSource* source : playing) source->Stop();
  _playing.reserve(64);
  _clips.clear();
  _device = std::move(device);
}

bool AudioSystem::Reinitialise(const AudioConfiguration& configuration) {
  // The sounds stop with the output; the sources learn it at their next look.
  return Device().Reinitialise(configuration);
}

// Failures are not cached, so a later request for the same name tries the file and logs again.
std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view name) {
  // Keyed by file, so "Coin" and "Coin.wav" share one clip.
  const std::filesystem::path file = FindClipFile(name);
  const std::string key = file.string();
  if (auto found = _clips.find(key); found != _clips.end()) return found->second;
  if (!FileSystem::Exists(file)) {
    LogStream::Emit(LogType::Error, "Audio clip \"" + std::string(name) + "\" not found (looked for \"" + key + "\")");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<AudioSamples> samples = Device().Load(file, error);
  if (!samples) {
    LogStream::Emit(LogType::Error, "Audio clip \"" + std::string(name) + "\" cannot be decoded: " + error);
    return nullptr;
  }
  // The clip is named by the file's stem, so "Coin.wav" gives "Coin".
  auto clip = std::make_shared<AudioClip>(file.stem().string(), std::move(samples));
  _clips.emplace(key, clip);
  return clip;
}

// Bytes have no file to serve as a key, so each call decodes anew and the caller owns the result.
std::shared_ptr<AudioClip> AudioSystem::DecodeClip(std::string name, std::span<const uint8_t> bytes) {
  std::string error;
  std::shared_ptr<AudioSamples> samples = Device().Decode(bytes, error);
  if (!samples) {
    LogStream::Emit(LogType::Error, "Audio clip \"" + name + "\" cannot be decoded: " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

// The key is the text as given, so two spellings of one path give two separate mixers. When
// loading throws, nothing is stored and the next call tries again.
std::shared_ptr<AudioMixer> AudioSystem::LoadMixer(std::string_view file) {
  const std::string key(file);
  if (auto found = _mixers.find(key); found != _mixers.end()) return found->second;
  std::shared_ptr<AudioMixer> mixer = AudioMixer::FromData(DesignerData::Load(file));
  _mixers.emplace(key, mixer);
  return mixer;
}

// The earliest added listener that is active wins, then the main camera, then the origin.
Vector3 AudioSystem::ListenerPosition() const {
  for (const AudioListener* listener : _listeners)
    if (listener->IsActiveAndEnabled()) return listener->GetTransform()->Position();
  if (const Camera* camera = Camera::Main()) return camera->GetTransform()->Position();
  return Vector3{};
}

void AudioSystem::RunStage(FrameStage stage) {
  if (stage != FrameStage::Render || _playing.empty()) return;
  const Vector3 listener = ListenerPosition();
  for (size_t i = 0; i < _playing.size();) {
    if (_playing[i]->UpdateVoices(listener)) {
      ++i;
    } else {
      // The last source fills the gap and i stays put, so the moved one still gets its update this
      // frame. The order of the list is not kept.
      _playing[i] = _playing.back();
      _playing.pop_back();
    }
  }
}

void AudioSystem::RecordPlay(AudioPlayRecord record) {
  if (_recordingPlays) _recordedPlays.push_back(std::move(record));
}

// A source listed twice would be updated again after its first update had cleared _system, which
// UpdateVoices dereferences.
void AudioSystem::Track(AudioSource* source) {
  if (std::find(_playing.begin(), _playing.end(), source) == _playing.end()) _playing.push_back(source);
}

void AudioSystem::Forget(AudioSource* source) { std::erase(_playing, source); }

void AudioSystem::AddListener(AudioListener* listener) {
  if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) _listeners.push_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) { std::erase(_listeners, listener); }

}  // namespace engine
