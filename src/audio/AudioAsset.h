#pragma once

#include <map>
#include <memory>

#include "audio/AudioController.h"
#include "audio/BackgroundMusicData.h"
#include "audio/SoundEffectData.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class DesignerData;
}  // namespace engine

namespace game {

// The game's sound table: every music track and sound effect with its clip, volume,
// pitch range and mixer group. Made from designer data:
//
//   {"backgroundMusic": {"BackgroundMusic1": {"clip": "BackgroundMusic1", "volume": 0.7}},
//    "soundEffects": {"Coin": {"clip": "Coin", "volume": 0.8, "pitchRange": [0.95, 1.05],
//                              "group": "Effects"}}}
//
// "volume" defaults to 1, "pitchRange" to [1, 1], "group" to the audio controller's music
// or effects group.
class AudioAsset {
 public:
  using BackgroundMusicType = AudioController::BackgroundMusicType;
  using SoundEffectType = AudioController::SoundEffectType;

  std::map<BackgroundMusicType, BackgroundMusicData> BackgroundMusicDictionary;
  std::map<SoundEffectType, SoundEffectData> SoundEffectDictionary;

  // Loads every clip and resolves every group in `mixer`. Throws DesignerDataError naming
  // the file and key for an unknown name, a clip that does not load, a volume outside
  // 0..1, a pitch range that is not low-to-high within what a source can play, or music
  // keys with a gap.
  static std::shared_ptr<AudioAsset> FromData(const engine::DesignerData& data, const engine::AudioMixer& mixer,
                                              const std::shared_ptr<engine::AudioMixerGroup>& musicGroup,
                                              const std::shared_ptr<engine::AudioMixerGroup>& effectsGroup);

  // The entry of a key; null when the table has none.
  const BackgroundMusicData* FindBackgroundMusic(BackgroundMusicType type) const;
  const SoundEffectData* FindSoundEffect(SoundEffectType type) const;
};

}  // namespace game
