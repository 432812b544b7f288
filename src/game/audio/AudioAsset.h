#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "game/audio/AudioController.h"
#include "game/audio/BackgroundMusicData.h"
#include "game/audio/SoundEffectData.h"

namespace engine {
class DesignerData;
}

namespace game {

// The game's sound table: every music track and sound effect with its clip, volume,
// pitch range and mixer group. A designer file under the assets folder:
//
//   {"mixer": "data/mixer.json",
//    "backgroundMusic": {"BackgroundMusic1": {"clip": "BackgroundMusic1", "volume": 0.7, "group": "Music"}},
//    "soundEffects": {"Coin": {"clip": "Coin", "volume": 0.8, "pitchRange": [0.95, 1.05], "group": "Effects"}}}
//
// "volume" defaults to 1 and "pitchRange" to [1, 1]; "group" names a group of the mixer.
class AudioAsset {
 public:
  using BackgroundMusicType = AudioController::BackgroundMusicType;
  using SoundEffectType = AudioController::SoundEffectType;

  std::map<BackgroundMusicType, BackgroundMusicData> BackgroundMusicDictionary;
  std::map<SoundEffectType, SoundEffectData> SoundEffectDictionary;

  // Loads every clip and resolves every group. Throws DesignerDataError naming the file
  // and key for an unknown name, a clip that does not load, a volume outside 0..1, a
  // pitch range that is not low-to-high within what a source plays, an unknown group,
  // or music keys with a gap.
  static std::shared_ptr<AudioAsset> Load(std::string_view file);
  static std::shared_ptr<AudioAsset> FromData(const engine::DesignerData& data);

  // The entry of a key; null when the table has none.
  const BackgroundMusicData* FindBackgroundMusic(BackgroundMusicType type) const;
  const SoundEffectData* FindSoundEffect(SoundEffectType type) const;
};

}  // namespace game
