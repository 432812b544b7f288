#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioConfiguration.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayRecord.h"
#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/core/Vector3.h"

namespace engine {

class AudioListener;
class AudioMixer;
class AudioSource;
class Engine;

// The engine's sound module: owns the output device, the loaded clips and the list of
// sources that are playing, whose loudness it follows once a frame (at the Render stage,
// after the game has moved and changed volumes). The device opens at first use through
// the opener the program installed (see SetDeviceOpener).
//
//   auto& audio = engine.Module<AudioSystem>();
//   AudioConfiguration config = audio.Configuration();
//   config.dspBufferSize = 64;
//   audio.Reinitialise(config);
class AudioSystem final : public EngineModule, public FrameSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The running engine's audio system, made on first use; null without an engine.
  static AudioSystem* Find();
  // The same, but never makes one.
  static AudioSystem* FindExisting();

  AudioDevice& Device();
  // How a run opens its sound output, installed by the program before its engine (the
  // app chooses the null device when headless or when no speakers open, else
  // SDL_mixer's). Kept across engines. Without one every clip fails to load, with a
  // log line, and the game goes on silent.
  using DeviceOpener = std::function<std::unique_ptr<AudioDevice>(const AudioConfiguration&)>;
  static void SetDeviceOpener(DeviceOpener opener) { InstalledOpener() = std::move(opener); }
  static std::unique_ptr<AudioDevice> OpenDevice(const AudioConfiguration& configuration);
  // Replaces the output (before any clip is loaded: clips are decoded for one output).
  void SetDevice(std::unique_ptr<AudioDevice> device);
  const AudioConfiguration& Configuration() { return Device().Configuration(); }
  // Reopens the output with these settings (the buffer size, in practice); every sound
  // stops. False when the output could not be reopened.
  bool Reinitialise(const AudioConfiguration& configuration);

  // A clip under assets/audio (see AudioClip::Load); loaded once and kept.
  std::shared_ptr<AudioClip> LoadClip(std::string_view name);
  // A clip from a WAV or OGG file's bytes; null with a log line when they do not decode.
  std::shared_ptr<AudioClip> DecodeClip(std::string name, std::span<const uint8_t> bytes);

  // The mixer described by a designer file under the assets folder (see
  // AudioMixer::FromData), loaded once and shared, so everything that names the file
  // hears the same groups. Throws DesignerDataError when the file cannot be used.
  std::shared_ptr<AudioMixer> LoadMixer(std::string_view file);

  // Where spatial sources are heard from this frame.
  Vector3 ListenerPosition() const;

  void RunStage(FrameStage stage) override;

  // A record of every sound started from now on, for tests and tools that must know
  // what was played where nobody listens. Off by default: recording keeps a list.
  void SetRecordingPlays(bool recording) { _recordingPlays = recording; }
  bool RecordingPlays() const { return _recordingPlays; }
  const std::vector<AudioPlayRecord>& RecordedPlays() const { return _recordedPlays; }
  void ClearRecordedPlays() { _recordedPlays.clear(); }
  void RecordPlay(AudioPlayRecord record);

  // Sounds started since the engine began, and how many of them at a pitch other than
  // their own: a count that costs nothing, for benchmarks that must know sounds played.
  struct StartCounts {
    uint64_t started = 0;
    uint64_t pitched = 0;
  };
  const StartCounts& Starts() const { return _starts; }
  void CountStart(float pitch) {
    ++_starts.started;
    if (pitch != 1.0f) ++_starts.pitched;
  }

  // Source and listener side.
  void Track(AudioSource* source);
  void Forget(AudioSource* source);
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);
  size_t PlayingSourceCount() const { return _playing.size(); }

 private:
  Engine& _engine;
  std::unique_ptr<AudioDevice> _device;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
  std::unordered_map<std::string, std::shared_ptr<AudioMixer>> _mixers;
  std::vector<AudioSource*> _playing;
  std::vector<AudioListener*> _listeners;
  bool _recordingPlays = false;
  StartCounts _starts;
  std::vector<AudioPlayRecord> _recordedPlays;
  // A function's own static, so a program may install it before main.
  static DeviceOpener& InstalledOpener() {
    static DeviceOpener opener;
    return opener;
  }
};

}  // namespace engine
