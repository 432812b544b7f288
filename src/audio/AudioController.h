#pragma once

#include <array>

#include "core/Controller.h"

namespace game {

// Plays the background music and the game's sound effects, fired by name.
class AudioController : public engine::Cloneable<AudioController, Controller<AudioController>> {
 public:
  enum class BackgroundMusicType { BackgroundMusic1, BackgroundMusic2 };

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
  static constexpr int SoundEffectTypeCount = 10;

  // Plays the effect once; silent while the age gate is in front and in the first
  // moments after a scene load.
  void PlaySoundEffect(SoundEffectType soundEffectType);
  // Allowed requests per effect since start-up.
  int SoundEffectRequests(SoundEffectType soundEffectType) const {
    return _soundEffectRequests[static_cast<size_t>(soundEffectType)];
  }

 private:
  bool MayPlaySoundEffect() const;

  float _waitTimeSinceSceneLoad = 0.01f;
  std::array<int, SoundEffectTypeCount> _soundEffectRequests{};
};

}  // namespace game
