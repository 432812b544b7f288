/*
 * Plays clips on the audio system's device and keeps a small array of the voices it started. Play
 * and PlayOneShot both go through Start, which puts the source on the system's playing list with
 * its first voice. From then on the system calls UpdateVoices once a frame to refresh gains and
 * drop ended voices. _system is set while the source is tracked; Stop and UpdateVoices clear it as
 * the source leaves the list.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace engine {

// The voices, their count and _system stay at their defaults: with copied handles, the copy's
// destructor would stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      _clip(other._clip),
      _output(other._output),
      _volume(other._volume),
      _pitch(other._pitch),
      _loop(other._loop),
      _mute(other._mute),
      _playOnAwake(other._playOnAwake),
      _ignoreListenerVolume(other._ignoreListenerVolume),
      _rolloffMode(other._rolloffMode),
      _minDistance(other._minDistance),
      _maxDistance(other._maxDistance),
      _spatialBlend(other._spatialBlend) {}

// The system lists sources by raw pointer, so a dying source has to take itself off through Stop.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) { _volume = Mathf::Clamp01(volume); }

void AudioSource::SetPitch(float pitch) { _pitch = Mathf::Clamp(pitch, kMinPitch, kMaxPitch); }

void AudioSource::SetMinDistance(float distance) { _minDistance = distance > 0.0f ? distance : 0.0f; }

void AudioSource::SetMaxDistance(float distance) { _maxDistance = distance > 0.0f ? distance : 0.0f; }

void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = Mathf::Clamp01(blend); }

void AudioSource::Awake() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::CanPlay(const AudioClip* clip) const {
  if (clip == nullptr) return false;
  const GameObject* object = GetGameObject();
  if (object != nullptr && (!object->ActiveInHierarchy() || !Enabled())) {
    LogStream::Emit(LogType::Warning, "The audio source on \"" + object->Name() +
                                          "\" is disabled or inactive and cannot play \"" + clip->Name() + "\"");
    return false;
  }
  return true;
}

// The loop runs backwards because RemoveVoice shifts only later entries, which have been looked at
// by then.
void AudioSource::Play() {
  if (!CanPlay(_clip.get())) return;
  // Play starts the source's own clip over; one-shots laid over it go on.
  for (size_t i = _voiceCount; i-- > 0;)
    if (!_voices[i].oneShot) RemoveVoice(i);
  Start(*_clip, 1.0f, false, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay(clip.get())) return;
  Start(*clip, volumeScale < 0.0f ? 0.0f : volumeScale, true, false);
}

void AudioSource::Start(const AudioClip& clip, float volumeScale, bool oneShot, bool loop) {
  AudioSystem* system = _system != nullptr ? _system : AudioSystem::Find();
  if (system == nullptr) return;
  if (_voiceCount == kMaxVoices) {
    // At most one voice is the source's own clip, so a full source always has a one-shot.
    size_t oldestOneShot = 0;
    while (!_voices[oldestOneShot].oneShot) ++oldestOneShot;
    RemoveVoice(oldestOneShot);
  }
  const float gain = Gain(volumeScale, system->ListenerPosition());
  const float pitch = AudioClip::QuantisePitch(_pitch);
  const AudioVoice voice = system->Device().Play(clip.SamplesData(), loop, gain, pitch);
  // Nothing is counted, recorded or tracked unless the device really started a voice.
  if (!voice.Valid()) return;
  system->CountStart(pitch);
  if (system->RecordingPlays())
    system->RecordPlay({clip.Name(), _output ? _output->Name() : std::string(), _volume * volumeScale, gain, pitch,
                        Time::RealtimeSinceStartup(), oneShot, loop});
  _voices[_voiceCount++] = {voice, volumeScale, oneShot};
  if (_system == nullptr) {
    _system = system;
    _system->Track(this);
  }
}

// Shifts the later voices down instead of moving the last one into the gap, so the array stays in
// start order and Start can take the first one-shot as the oldest.
void AudioSource::RemoveVoice(size_t index) {
  if (_system != nullptr) _system->Device().Stop(_voices[index].voice);
  for (size_t i = index + 1; i < _voiceCount; ++i) _voices[i - 1] = _voices[i];
  --_voiceCount;
}

void AudioSource::Stop() {
  if (_system == nullptr) return;
  for (size_t i = 0; i < _voiceCount; ++i) _system->Device().Stop(_voices[i].voice);
  _voiceCount = 0;
  _system->Forget(this);
  _system = nullptr;
}

bool AudioSource::IsPlaying() const {
  if (_system == nullptr) return false;
  const AudioDevice& device = _system->Device();
  for (size_t i = 0; i < _voiceCount; ++i)
    if (device.IsPlaying(_voices[i].voice)) return true;
  return false;
}

float AudioSource::RolloffGain(float distance) const {
  if (distance <= _minDistance) return 1.0f;
  if (_rolloffMode == RolloffMode::Linear) {
    // Equal distances would divide by zero below; here the sound falls silent right past
    // MinDistance.
    if (_maxDistance <= _minDistance) return 0.0f;
    // With a range of 2 to 10, a distance of 4 gives (10 - 4) / (10 - 2) = 0.75.
    return Mathf::Clamp01((_maxDistance - distance) / (_maxDistance - _minDistance));
  }
  // With the default range of 1 to 500, a distance of 4 gives 0.25, and from 500 on the gain stays
  // at 0.002.
  if (distance >= _maxDistance) return _minDistance / _maxDistance;
  return _minDistance / distance;
}

float AudioSource::Gain(float volumeScale, const Vector3& listenerPosition) const {
  // A muted voice keeps running at gain 0, so unmuting picks the sound up further along.
  if (_mute) return 0.0f;
  float gain = _volume * volumeScale;
  if (_output) gain *= _output->Gain();
  if (!_ignoreListenerVolume) gain *= AudioListener::Volume();
  if (_spatialBlend > 0.0f && GetGameObject() != nullptr) {
    const float distance = Vector3::Distance(GetTransform()->Position(), listenerPosition);
    // A rolloff of 0.25 at a blend of 0.5 gives a factor of 0.625.
    gain *= Mathf::Lerp(1.0f, RolloffGain(distance), _spatialBlend);
  }
  return gain;
}

// Needs _system to be set, as it is for a listed source. Calling Stop at the end would erase from
// the list RunStage is walking, so this only clears _system and lets the false result do the
// removal.
bool AudioSource::UpdateVoices(const Vector3& listenerPosition) {
  AudioDevice& device = _system->Device();
  for (size_t i = _voiceCount; i-- > 0;) {
    if (device.IsPlaying(_voices[i].voice))
      device.SetGain(_voices[i].voice, Gain(_voices[i].volumeScale, listenerPosition));
    else
      RemoveVoice(i);
  }
  if (_voiceCount > 0) return true;
  _system = nullptr;  // the audio system drops this source from its list
  return false;
}

}  // namespace engine
