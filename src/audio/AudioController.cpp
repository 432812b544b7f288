#include "audio/AudioController.h"

#include "platform/core/Time.h"
#include "ui/UIController.h"

namespace game {

bool AudioController::MayPlaySoundEffect() const {
  // Silent while the age gate is in front, and in the first moments of a scene.
  const UIController* ui = UIController::Instance();
  if (ui && ui->ActiveUI() == UIController::UIType::Privacy) return false;
  return engine::Time::TimeSinceLevelLoad() >= _waitTimeSinceSceneLoad;
}

void AudioController::PlaySoundEffect(SoundEffectType soundEffectType) {
  if (!MayPlaySoundEffect()) return;
  // The sound sources and the clips of the audio table come with the audio module;
  // until then an allowed request is only counted, so the game's sound cues can be
  // followed in the state snapshot.
  ++_soundEffectRequests[static_cast<size_t>(soundEffectType)];
}

}  // namespace game
