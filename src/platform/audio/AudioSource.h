#pragma once

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace engine {

class AudioSystem;

// Plays clips from its scene object. Play() plays the source's own clip (from the start,
// looping if Loop()); PlayOneShot() lays a clip over whatever plays, once, without
// changing the source's clip. IsPlaying() is true while either sounds.
//
// The loudness heard is Volume() x the output group's gain (mixer decibels) x the
// listener's volume (unless ignored) x the distance fade, blended in by SpatialBlend()
// (0 = a flat 2D sound, the default; 1 = fully placed in the world). Volume, group and
// distance changes apply to sounds already playing; pitch and loop apply at the next play.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
 public:
  // How a placed sound fades between MinDistance (full) and MaxDistance: Linear reaches
  // silence at MaxDistance; Logarithmic falls as MinDistance / distance.
  enum class RolloffMode { Logarithmic, Linear };

  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 3.0f;

  AudioSource() = default;
  // Copies the settings; a copy starts silent.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
  bool IgnoreListenerVolume() const { return _ignoreListenerVolume; }
  void SetIgnoreListenerVolume(bool ignore) { _ignoreListenerVolume = ignore; }
  RolloffMode Rolloff() const { return _rolloffMode; }
  void SetRolloffMode(RolloffMode mode) { _rolloffMode = mode; }
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance);
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance);
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops everything the source plays.
  void Stop();
  bool IsPlaying() const;

  // The distance fade at `distance` from the listener, before the spatial blend.
  float RolloffGain(float distance) const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Audio system side, once a frame while something plays: follows volume, group and
  // distance changes and forgets ended sounds. False once nothing plays.
  bool UpdateVoices(const Vector3& listenerPosition);

 private:
  struct PlayingVoice {
    AudioVoice voice;
    float volumeScale = 1.0f;
    bool oneShot = false;
  };
  // A few one-shots may overlap on one source; more cut the oldest.
  static constexpr size_t kMaxVoices = 6;

  bool CanPlay(const AudioClip* clip) const;
  void Start(const AudioClip& clip, float volumeScale, bool oneShot, bool loop);
  void RemoveVoice(size_t index);
  float Gain(float volumeScale, const Vector3& listenerPosition) const;

  std::shared_ptr<AudioClip> _clip;
  std::shared_ptr<AudioMixerGroup> _output;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _ignoreListenerVolume = false;
  RolloffMode _rolloffMode = RolloffMode::Logarithmic;
  float _minDistance = 1.0f;
  float _maxDistance = 500.0f;
  float _spatialBlend = 0.0f;

  AudioSystem* _system = nullptr;  // set while something plays
  std::array<PlayingVoice, kMaxVoices> _voices{};
  size_t _voiceCount = 0;
};

}  // namespace engine
