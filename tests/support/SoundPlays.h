#pragma once

#include "game/audio/AssetController.h"
#include "game/audio/AudioAsset.h"
#include "game/audio/AudioController.h"
#include "platform/audio/AudioSystem.h"

namespace testing_support {

// How often the audio system was asked to play an effect's clip since recording began
// (AudioSystem::SetRecordingPlays); 0 without a sound table or an entry for it.
inline int SoundPlays(engine::AudioSystem& audio, game::AudioController::SoundEffectType sound) {
  const game::AssetController* assets = game::AssetController::Instance();
  const game::AudioAsset* table = assets ? assets->GetAudioAsset() : nullptr;
  const game::SoundEffectData* entry = table ? table->FindSoundEffect(sound) : nullptr;
  if (entry == nullptr || !entry->AudioClip) return 0;
  int plays = 0;
  for (const engine::AudioPlayRecord& play : audio.RecordedPlays())
    if (play.oneShot && play.clip == entry->AudioClip->Name()) ++plays;
  return plays;
}

}  // namespace testing_support
