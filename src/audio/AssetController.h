#pragma once

#include <memory>
#include <string>

#include "core/Controller.h"
#include "platform/scene/Fields.h"

namespace game {

class AudioAsset;

// The registry of the game's data assets, one per application. It holds the sound table
// now; the other tables (shop items, sprites, the README's project data) join it as the
// parts of the game that read them arrive. Each table is named by its file under the
// assets folder and read when the controller is created.
class AssetController : public engine::Cloneable<AssetController, Controller<AssetController>> {
 public:
  HF_DESIGNER_FIELDS(AssetController);

  // Null when the sound table could not be read (the reason is in the log).
  const AudioAsset* GetAudioAsset() const { return _audioAssetData.get(); }
  // Replaces the sound table, for tools and tests that bring their own.
  void SetAudioAsset(std::shared_ptr<const AudioAsset> audioAsset) { _audioAssetData = std::move(audioAsset); }

 protected:
  void OnControllerAwake() override;

 private:
  std::string _audioAsset = "data/sounds.json";
  std::shared_ptr<const AudioAsset> _audioAssetData;
};

}  // namespace game
