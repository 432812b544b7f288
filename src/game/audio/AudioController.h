#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "game/base/Controller.h"
#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace game {

struct AudioClipData;

// Plays the background music and the game's sound effects. The tracks play one after
// another in key order, wrapping around; effects are fired by name and played on a
// small pool of sound sources that grows on demand. Music and effects are two groups
// of the mixer, whose exposed volumes this controller sets in decibels. While the age
// gate is in front the controller stays silent and the music cycle waits.
//
//   AudioController::Instance()->PlaySoundEffect(AudioController::SoundEffectType::Coin);
class AudioController : public engine::Cloneable<AudioController, Controller<AudioController>> {
 public:
  HF_DESIGNER_FIELDS(AudioController);

  // A track's value is also its place in the play cycle.
  enum class BackgroundMusicType { BackgroundMusic1, BackgroundMusic2 };
  HF_DESCRIBE_NESTED_ENUM(BackgroundMusicType, BackgroundMusic1, BackgroundMusic2)

  enum class SoundEffectType {
    ButtonClick,
    MissionComplete,
    MissionClaim,
    BeeHit,
    HoneyHit,
    WaterDrop,
    Bomb,
    Explosion,
    Coin,
    Acorn,
  };
  HF_DESCRIBE_NESTED_ENUM(SoundEffectType, ButtonClick, MissionComplete, MissionClaim, BeeHit, HoneyHit, WaterDrop,
                          Bomb, Explosion, Coin, Acorn)
  static constexpr int SoundEffectTypeCount = 10;
  static constexpr int BackgroundMusicTypeCount = 2;

  // The two ways the options screen shows the volumes: sliders, or on/off buttons.
  enum class VolumeStyle { Sliders, OnOffButtons };

  // The exposed mixer parameters of the two channels, in decibels.
  static constexpr const char* BackgroundMusicVolumeParameter = "BGMControllerVolume";
  static constexpr const char* SoundEffectsVolumeParameter = "SFXControllerVolume";
  // The audio buffer asked for at start, in samples: short, so an effect follows its tap
  // at once.
  static constexpr int RequestedDspBufferSize = 64;

  // Linear volume 0..1 to the channel attenuation: volume^e in decibels, so that the
  // slider's middle sounds like half as loud. 0 (or less) gives -80 dB, 1 gives 0 dB.
  static float VolumeToDecibels(float volume);

  void Update() override;

  // Music.
  void PlayBackgroundMusic(BackgroundMusicType backgroundMusicType);
  void PlayBackgroundMusicAndStopOthers(BackgroundMusicType backgroundMusicType);
  void StopBackgroundMusic(BackgroundMusicType backgroundMusicType);
  void StopAllBackgroundMusic();
  void StopAllBackgroundMusicExcept(BackgroundMusicType backgroundMusicType);

  // Channel volumes, 0..1.
  void SetBackgroundMusicVolume(float volume);
  void SetSoundEffectsVolume(float volume);
  // Both channels silent; the tracks run on unheard.
  void StopAudio();
  // Both channels back to the player's settings in the save record, as the options
  // screen shows them.
  void SetAudioToNormalValue();
  void SetAudioToNormalValue(VolumeStyle style);

  // Plays the effect once, unless the age gate is in front or the scene has only just
  // been loaded; dropped when every one of the sources is busy.
  void PlaySoundEffect(SoundEffectType soundEffectType);

  BackgroundMusicType CurrentBackgroundMusicType() const { return _currentBackgroundMusicType; }
  BackgroundMusicType FirstBackgroundMusicToPlay() const { return _firstBackgroundMusicToPlay; }
  int PlayingBackgroundMusicIndex() const { return _playingBackgroundMusicIndex; }
  const std::shared_ptr<engine::AudioMixerGroup>& BackgroundMusicAudioMixerGroup() const {
    return _backgroundMusicMixerGroup;
  }
  const std::shared_ptr<engine::AudioMixerGroup>& SoundEffectsAudioMixerGroup() const {
    return _soundEffectsMixerGroup;
  }
  const std::shared_ptr<engine::AudioMixer>& AudioMixer() const { return _mixer; }
  // One source per track (index = track value), and the effect sources made so far.
  const std::vector<engine::Ref<engine::AudioSource>>& BackgroundMusicAudioSources() const {
    return _backgroundMusicAudioSourceList;
  }
  const std::vector<engine::Ref<engine::AudioSource>>& SoundEffectsAudioSources() const {
    return _soundEffectsAudioSourceList;
  }

 protected:
  void OnControllerAwake() override;

 private:
  void BindMixer();
  void ReinitialiseAudioWithShortBuffer();
  void ReportBufferSize();
  void SetupBackgroundMusic();
  bool PrivacyScreenInFront() const;
  bool IsPlaying(int musicIndex) const;
  void StartBackgroundMusic(int musicIndex);
  void PlayOneShot(engine::AudioSource& source, const AudioClipData& entry);
  engine::AudioSource* AddSoundSource();
  void SetChannelVolume(const char* parameter, float volume);
  void ReportMissingMusic(BackgroundMusicType type);
  void ReportMissingEffect(SoundEffectType type);

  // Designer fields. The mixer is named by its file under the assets folder, the groups
  // by their names in it.
  float _waitTimeSinceSceneLoad = 0.01f;
  int _maximumNumberOfAudioSources = 15;
  std::string _audioMixer = "data/mixer.json";
  std::string _backgroundMusicAudioMixerGroup = "Music";
  std::string _soundEffectsAudioMixerGroup = "Effects";
  BackgroundMusicType _firstBackgroundMusicToPlay = BackgroundMusicType::BackgroundMusic1;

  std::shared_ptr<engine::AudioMixer> _mixer;
  std::shared_ptr<engine::AudioMixerGroup> _backgroundMusicMixerGroup;
  std::shared_ptr<engine::AudioMixerGroup> _soundEffectsMixerGroup;
  engine::Ref<engine::AudioListener> _audioListener;
  BackgroundMusicType _currentBackgroundMusicType = BackgroundMusicType::BackgroundMusic1;
  int _playingBackgroundMusicIndex = 0;
  bool _backgroundMusicStarted = false;
  bool _bufferSizeReported = false;
  std::vector<engine::Ref<engine::AudioSource>> _backgroundMusicAudioSourceList;
  std::vector<engine::Ref<engine::AudioSource>> _soundEffectsAudioSourceList;
  // Keys without an entry in the sound table, each reported once.
  std::bitset<BackgroundMusicTypeCount> _reportedMissingMusic;
  std::bitset<SoundEffectTypeCount> _reportedMissingEffects;
};

}  // namespace game
