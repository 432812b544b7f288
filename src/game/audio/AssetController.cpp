/*
 * Loads two data tables when the controller wakes and keeps them for others to fetch. The loads
 * are independent: a data error in one is caught and logged, its pointer stays null, and the other
 * still runs.
 */
#include "game/audio/AssetController.h"

#include <string>

#include "game/audio/AudioAsset.h"
#include "game/catalogue/ShopItemAsset.h"
#include "game/debug/Debug.h"
#include "platform/scene/SceneProblem.h"
#include "platform/services/DesignerData.h"

namespace game {

void AssetController::DeclareFields(engine::Fields<AssetController>& fields) {
  HF_FIELD(_audioAsset);
  HF_FIELD(_shopItemAsset);
}

void AssetController::OnControllerAwake() {
  LoadAudioAsset();
  LoadShopItemAsset();
}

void AssetController::LoadAudioAsset() {
  // A table that is already set is kept, and no file name means nothing to load.
  if (_audioAsset.empty() || _audioAssetData) return;
  try {
    _audioAssetData = AudioAsset::Load(_audioAsset);
  } catch (const engine::DesignerDataError& error) {
    Debug::LogError(std::string("AssetController - ") + error.what() + "; the game plays without sound");
  }
}

void AssetController::LoadShopItemAsset() {
  if (_shopItemAsset.empty() || _shopItemAssetData) return;
  try {
    _shopItemAssetData = ShopItemAsset::Load(_shopItemAsset);
  } catch (const engine::SceneFileError& error) {
    // This error carries a list of problems, so each gets its own log line before the summary.
    for (const engine::SceneProblem& problem : error.Problems()) Debug::LogError("AssetController - " + problem.Text());
    Debug::LogError("AssetController - the shop's catalogue " + _shopItemAsset + " is refused; the shop sells nothing");
  }
}

}  // namespace game
