/*
 * Plays music tracks and sound effects through lists of audio sources and sets two channel volumes
 * on a mixer. On waking it binds the mixer, finds the listener, reopens the output and then makes
 * the sources from the sound table. Music has one source per track, and a track's enum value is
 * its position in that list; Update moves to the next position when the current track ends. An
 * effect takes the first idle source and has its table entry looked up at each play.
 */
#include "game/audio/AudioController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "game/audio/AssetController.h"
#include "game/audio/AudioAsset.h"
#include "game/audio/AudioScreens.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/DesignerData.h"

namespace game {

namespace {

// Asked for afresh on each call, so a table replaced during play applies to the next sound effect.
// The music sources keep the clips and volumes they were given in SetupBackgroundMusic.
const AudioAsset* Table() {
  const AssetController* assets = AssetController::Instance();
  return assets ? assets->GetAudioAsset() : nullptr;
}

// A value without an enumerator makes enum_to_string return the null passed as its default, and
// the bare number is used instead.
template <class E>
std::string KeyName(E type) {
  const char* name = boost::describe::enum_to_string(type, nullptr);
  return name ? std::string(name) : std::to_string(static_cast<int>(type));
}

// True the first time a key is reported (a value outside the enumeration every time).
template <class E, size_t N>
bool FirstReport(std::bitset<N>& reported, E type) {
  const auto index = static_cast<size_t>(type);
  // The cast turns a negative value into a very large index, so this test catches it too and the
  // bitset is not asked about a bit it lacks.
  if (index >= N) return true;
  if (reported.test(index)) return false;
  reported.set(index);
  return true;
}

float RandomPitch(const AudioClipData& entry) { return engine::Random::Range(entry.PitchRange.x, entry.PitchRange.y); }

}  // namespace

// Computes 20 * log10(volume^e): a volume of 1 gives 0 dB, and 0.5 gives 0.5^2.718 = 0.152, about
// -16.4 dB.
float AudioController::VolumeToDecibels(float volume) {
  // Raised to e: the ear hears loudness roughly logarithmically, so the slider's travel
  // is spread evenly over what it hears.
  float linear = static_cast<float>(std::pow(static_cast<double>(volume), std::numbers::e));
  // The logarithm of 0 would be minus infinity; with 0.0001 in its place a volume of 0 gives -80
  // dB.
  if (!(linear > 0.0f)) linear = 0.0001f;  // also a negative volume, whose power is not a number
  return 20.0f * std::log10(linear);
}

void AudioController::DeclareFields(engine::Fields<AudioController>& fields) {
  HF_FIELD(_waitTimeSinceSceneLoad).Range(0, 10);
  HF_FIELD(_maximumNumberOfAudioSources).Range(0, 64);
  HF_FIELD(_audioMixer);
  HF_FIELD(_backgroundMusicAudioMixerGroup);
  HF_FIELD(_soundEffectsAudioMixerGroup);
  HF_FIELD(_firstBackgroundMusicToPlay);
}

void AudioController::OnControllerAwake() {
  BindMixer();
  // Looked up before SetupBackgroundMusic, since AddSoundSource chooses the object for new sources
  // by it.
  _audioListener = GetComponent<engine::AudioListener>();
  if (!_audioListener)
    Debug::LogWarning("AudioController - no audio listener on \"" + GetGameObject()->Name() +
                      "\"; the sound sources go on it all the same");
  ReinitialiseAudioWithShortBuffer();
  SetupBackgroundMusic();
}

void AudioController::BindMixer() {
  engine::AudioSystem* system = engine::AudioSystem::Find();
  if (system == nullptr) return;
  try {
    _mixer = system->LoadMixer(_audioMixer);
  } catch (const engine::DesignerDataError& error) {
    Debug::LogError(std::string("AudioController - ") + error.what() + "; the channel volumes cannot be set");
    // _mixer is left unset, which turns SetChannelVolume into a no-op; the group lookups below
    // need a mixer, hence the early return.
    return;
  }
  const auto group = [&](const std::string& name) {
    std::shared_ptr<engine::AudioMixerGroup> found = _mixer->FindGroup(name);
    if (!found) Debug::LogError("AudioController - the mixer \"" + _audioMixer + "\" has no group \"" + name + "\"");
    return found;
  };
  _backgroundMusicMixerGroup = group(_backgroundMusicAudioMixerGroup);
  _soundEffectsMixerGroup = group(_soundEffectsAudioMixerGroup);
}

void AudioController::ReinitialiseAudioWithShortBuffer() {
  engine::AudioSystem* system = engine::AudioSystem::Find();
  if (system == nullptr) return;
  engine::AudioConfiguration configuration = system->Configuration();
  configuration.dspBufferSize = RequestedDspBufferSize;
  if (!system->Reinitialise(configuration))
    Debug::LogWarning("AudioController - the sound output did not reopen with a short buffer; the game plays silently");
}

void AudioController::ReportBufferSize() {
  engine::AudioSystem* system = engine::AudioSystem::FindExisting();
  if (system == nullptr) return;
  const int obtained = system->Device().ObtainedBufferSize();
  if (obtained <= 0) return;  // not mixed yet, or nothing mixes
  // Set only once a real size is known: until then Update asks again each frame, and afterwards
  // the size is logged no more.
  _bufferSizeReported = true;
  if (obtained == RequestedDspBufferSize)
    Debug::Log("AudioController - the sound output mixes " + std::to_string(obtained) + " samples at a time");
  else
    Debug::LogWarning("AudioController - the sound output mixes " + std::to_string(obtained) + " samples at a time; " +
                      std::to_string(RequestedDspBufferSize) + " were asked for");
}

void AudioController::SetupBackgroundMusic() {
  const AudioAsset* table = Table();
  if (table == nullptr) {
    Debug::LogWarning("AudioController - there is no sound table; the game plays no music and no effects");
    return;
  }
  _backgroundMusicAudioSourceList.reserve(table->BackgroundMusicDictionary.size());
  // The sources are added in key order, and the rest of the class converts freely between list
  // index and track type. That holds only while the table's keys run from 0 without gaps, as
  // AudioAsset::FromData demands.
  for (const auto& [type, entry] : table->BackgroundMusicDictionary) {
    engine::AudioSource* source = AddSoundSource();
    source->SetLoop(false);
    source->SetVolume(entry.Volume);
    // A track's pitch is drawn once here and kept for every repeat, while an effect draws a new
    // one at each play.
    source->SetPitch(RandomPitch(entry));
    source->SetClip(entry.AudioClip);
    source->SetOutputAudioMixerGroup(entry.AudioMixerGroup);
    source->SetIgnoreListenerVolume(true);
    _backgroundMusicAudioSourceList.emplace_back(source);
  }
  // Every effect source is made now, not when the busiest moment of a game first needs
  // it: starting an effect in play asks nothing of the heap.
  _soundEffectsAudioSourceList.reserve(static_cast<size_t>(std::max(_maximumNumberOfAudioSources, 0)));
  // A negative maximum reserves nothing above and makes no source here; cast straight to size_t it
  // would ask for an enormous reservation.
  for (int i = 0; i < _maximumNumberOfAudioSources; ++i) _soundEffectsAudioSourceList.emplace_back(AddSoundSource());
}

engine::AudioSource* AudioController::AddSoundSource() {
  engine::GameObject* holder = _audioListener ? _audioListener->GetGameObject() : GetGameObject();
  auto* source = holder->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetRolloffMode(engine::AudioSource::RolloffMode::Linear);
  return source;
}

bool AudioController::PrivacyScreenInFront() const {
  const AudioScreens* screens = AudioScreens::Current();
  return screens != nullptr && screens->PrivacyScreenInFront();
}

// An index outside the list and a source that no longer exists both count as not playing, so
// callers need not check either first.
bool AudioController::IsPlaying(int musicIndex) const {
  if (musicIndex < 0 || musicIndex >= static_cast<int>(_backgroundMusicAudioSourceList.size())) return false;
  const engine::Ref<engine::AudioSource>& source = _backgroundMusicAudioSourceList[static_cast<size_t>(musicIndex)];
  return source && source->IsPlaying();
}

void AudioController::Update() {
  if (!_bufferSizeReported) ReportBufferSize();
  // The music cycle: when the current track has ended, the next one starts. It waits
  // for the first track to be started, so the music never begins by itself.
  if (!_backgroundMusicStarted || _backgroundMusicAudioSourceList.empty() || PrivacyScreenInFront() ||
      IsPlaying(_playingBackgroundMusicIndex))
    return;
  // With three tracks the index goes 0, 1, 2 and then wraps from 3 to 0. If the next track is
  // already sounding, PlayBackgroundMusic returns at once and the cycle waits on that track, as
  // the index already points to it.
  ++_playingBackgroundMusicIndex;
  if (_playingBackgroundMusicIndex >= static_cast<int>(_backgroundMusicAudioSourceList.size()))
    _playingBackgroundMusicIndex = 0;
  PlayBackgroundMusic(static_cast<BackgroundMusicType>(_playingBackgroundMusicIndex));
}

// Expects an index inside the list; PlayBackgroundMusic compares it with the size first. Setting
// _backgroundMusicStarted is what lets Update begin cycling. The index moves even if the source is
// gone, so the cycle can pass over it.
void AudioController::StartBackgroundMusic(int musicIndex) {
  _playingBackgroundMusicIndex = musicIndex;
  _backgroundMusicStarted = true;
  if (engine::AudioSource* source = _backgroundMusicAudioSourceList[static_cast<size_t>(musicIndex)].Get())
    source->Play();
  _currentBackgroundMusicType = static_cast<BackgroundMusicType>(musicIndex);
}

void AudioController::PlayBackgroundMusic(BackgroundMusicType backgroundMusicType) {
  const int index = static_cast<int>(backgroundMusicType);
  if (index >= static_cast<int>(_backgroundMusicAudioSourceList.size())) {
    ReportMissingMusic(backgroundMusicType);
    return;
  }
  if (IsPlaying(index)) return;
  StartBackgroundMusic(index);
}

void AudioController::PlayBackgroundMusicAndStopOthers(BackgroundMusicType backgroundMusicType) {
  // The wanted track is spared here and left running by PlayBackgroundMusic if it already plays,
  // so asking for the current track does not interrupt it.
  StopAllBackgroundMusicExcept(backgroundMusicType);
  PlayBackgroundMusic(backgroundMusicType);
}

void AudioController::StopBackgroundMusic(BackgroundMusicType backgroundMusicType) {
  const auto index = static_cast<size_t>(backgroundMusicType);
  if (index >= _backgroundMusicAudioSourceList.size()) {
    ReportMissingMusic(backgroundMusicType);
    return;
  }
  if (engine::AudioSource* source = _backgroundMusicAudioSourceList[index].Get()) source->Stop();
  _playingBackgroundMusicIndex = 0;
}

void AudioController::StopAllBackgroundMusic() {
  for (const engine::Ref<engine::AudioSource>& source : _backgroundMusicAudioSourceList)
    if (source && source->IsPlaying()) source->Stop();
  _playingBackgroundMusicIndex = 0;
}

// A type beyond the end of the list matches no position, so every playing track is stopped.
void AudioController::StopAllBackgroundMusicExcept(BackgroundMusicType backgroundMusicType) {
  const auto keep = static_cast<size_t>(backgroundMusicType);
  for (size_t i = 0; i < _backgroundMusicAudioSourceList.size(); ++i)
    if (i != keep && IsPlaying(static_cast<int>(i))) _backgroundMusicAudioSourceList[i]->Stop();
}

void AudioController::SetChannelVolume(const char* parameter, float volume) {
  if (_mixer) _mixer->SetFloat(parameter, VolumeToDecibels(volume));
}

void AudioController::SetBackgroundMusicVolume(float volume) {
  SetChannelVolume(BackgroundMusicVolumeParameter, volume);
}

void AudioController::SetSoundEffectsVolume(float volume) { SetChannelVolume(SoundEffectsVolumeParameter, volume); }

// Only the channel levels change, to -80 dB each. No source is stopped, so the music cycle runs on
// and SetAudioToNormalValue brings the levels back.
void AudioController::StopAudio() {
  SetBackgroundMusicVolume(0.0f);
  SetSoundEffectsVolume(0.0f);
}

void AudioController::SetAudioToNormalValue() {
  // As the options screen shows the volumes: sliders, or on/off buttons.
  const AudioScreens* screens = AudioScreens::Current();
  // Without any screens the slider style is used.
  const bool buttons = screens && screens->OptionsShowVolumeButtons();
  SetAudioToNormalValue(buttons ? VolumeStyle::OnOffButtons : VolumeStyle::Sliders);
}

void AudioController::SetAudioToNormalValue(VolumeStyle style) {
  const SaveGameController* save = SaveGameController::Instance();
  if (save == nullptr) return;
  const SaveGameData& data = save->GetSaveGameData();
  // The on/off style uses just the two ends of the scale, 0 dB or -80 dB, and ignores the saved
  // slider positions; the slider style ignores the enabled flags.
  if (style == VolumeStyle::OnOffButtons) {
    SetBackgroundMusicVolume(data.BackgroundMusicEnabled ? 1.0f : 0.0f);
    SetSoundEffectsVolume(data.SoundEffectsEnabled ? 1.0f : 0.0f);
  } else {
    SetBackgroundMusicVolume(data.BackgroundMusicVolume);
    SetSoundEffectsVolume(data.SoundEffectsVolume);
  }
}

void AudioController::PlaySoundEffect(SoundEffectType soundEffectType) {
  // An effect asked for behind the privacy screen or too soon after the scene loads is dropped,
  // not queued. Both tests come before the table lookup, so a missing entry is not reported in
  // those cases.
  if (PrivacyScreenInFront()) return;
  if (engine::Time::TimeSinceLevelLoad() < _waitTimeSinceSceneLoad) return;
  const AudioAsset* table = Table();
  const SoundEffectData* entry = table ? table->FindSoundEffect(soundEffectType) : nullptr;
  if (entry == nullptr) {
    ReportMissingEffect(soundEffectType);
    return;
  }
  for (const engine::Ref<engine::AudioSource>& source : _soundEffectsAudioSourceList)
    if (source && !source->IsPlaying()) {
      PlayOneShot(*source, *entry);
      return;
    }
  // Every source is busy: one more while there may be more, else the effect is dropped.
  if (static_cast<int>(_soundEffectsAudioSourceList.size()) >= _maximumNumberOfAudioSources) return;
  // Reached when the list is shorter than the maximum, for instance when there was no sound table
  // at setup and one was supplied later. The new source joins the list and is reused from then on.
  engine::AudioSource* source = AddSoundSource();
  PlayOneShot(*source, *entry);
  _soundEffectsAudioSourceList.emplace_back(source);
}

// Volume, pitch and group are all set again at each play, because the source may still carry those
// of a different effect.
void AudioController::PlayOneShot(engine::AudioSource& source, const AudioClipData& entry) {
  source.SetVolume(entry.Volume);
  source.SetPitch(RandomPitch(entry));
  source.SetOutputAudioMixerGroup(entry.AudioMixerGroup);
  source.PlayOneShot(entry.AudioClip);
}

void AudioController::ReportMissingMusic(BackgroundMusicType type) {
  // One warning per key keeps an effect that is requested over and over from filling the log.
  if (FirstReport(_reportedMissingMusic, type))
    Debug::LogWarning("AudioController - the sound table has no music \"" + KeyName(type) + "\"; it is skipped");
}

void AudioController::ReportMissingEffect(SoundEffectType type) {
  if (FirstReport(_reportedMissingEffects, type))
    Debug::LogWarning("AudioController - the sound table has no sound effect \"" + KeyName(type) + "\"; it is skipped");
}

}  // namespace game
