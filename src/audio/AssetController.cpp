/*
 * Loads the sound table once, when the surviving controller wakes, and keeps it for GetAudioAsset
 * to hand out.
 */
#include "audio/AssetController.h"

#include <string>

#include "audio/AudioAsset.h"
#include "debug/Debug.h"
#include "platform/services/DesignerData.h"

namespace game {

void AssetController::DeclareFields(engine::Fields<AssetController>& fields) {
  fields.Add("_audioAsset", &AssetController::_audioAsset);
}

void AssetController::OnControllerAwake() {
  // An empty name means no table is wanted, and one already given through SetAudioAsset is kept.
  if (_audioAsset.empty() || _audioAssetData) return;
  try {
    // If this throws, the pointer stays null and the game goes on.
    _audioAssetData = AudioAsset::Load(_audioAsset);
  } catch (const engine::DesignerDataError& error) {
    Debug::LogError(std::string("AssetController - ") + error.what() + "; the game plays without sound");
  }
}

}  // namespace game
