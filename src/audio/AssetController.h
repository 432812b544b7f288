#pragma once

#include <memory>

#include "core/Controller.h"

namespace game {

class AudioAsset;

// The registry of the game's data assets, one per application. The sound table is
// held here; the other tables (shop items, sprites, the README's project data) join it
// as the parts of the game that read them arrive.
class AssetController : public engine::Cloneable<AssetController, Controller<AssetController>> {
 public:
  // Before the controller's object becomes active.
  void SetAudioAsset(std::shared_ptr<const AudioAsset> audioAsset) { _audioAsset = std::move(audioAsset); }
  // Null when the scene holds no sound table.
  const AudioAsset* GetAudioAsset() const { return _audioAsset.get(); }

 private:
  std::shared_ptr<const AudioAsset> _audioAsset;
};

}  // namespace game
