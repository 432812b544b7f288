#pragma once

#include <memory>
#include <string>

#include "game/base/Controller.h"
#include "platform/scene/Fields.h"

namespace game {

class AudioAsset;
class ShopItemAsset;

// The registry of the game's data assets, one per application: the sound table and the
// shop's catalogue; the other tables (sprites, the README's project data) join it as the
// parts of the game that read them arrive. Each table is named by its file under the
// assets folder and read when the controller is created.
class AssetController : public engine::Cloneable<AssetController, Controller<AssetController>> {
 public:
  HF_DESIGNER_FIELDS(AssetController);

  // Null when the sound table could not be read (the reason is in the log).
  const AudioAsset* GetAudioAsset() const { return _audioAssetData.get(); }
  // Replaces the sound table, for tools and tests that bring their own.
  void SetAudioAsset(std::shared_ptr<const AudioAsset> audioAsset) { _audioAssetData = std::move(audioAsset); }
  // Null when the catalogue could not be read (the reason is in the log).
  const ShopItemAsset* GetShopItemAsset() const { return _shopItemAssetData.get(); }
  void SetShopItemAsset(std::shared_ptr<const ShopItemAsset> shopItemAsset) {
    _shopItemAssetData = std::move(shopItemAsset);
  }

 protected:
  void OnControllerAwake() override;

 private:
  void LoadAudioAsset();
  void LoadShopItemAsset();

  std::string _audioAsset = "data/sounds.json";
  std::shared_ptr<const AudioAsset> _audioAssetData;
  std::string _shopItemAsset = "data/shop.json";
  std::shared_ptr<const ShopItemAsset> _shopItemAssetData;
};

}  // namespace game
