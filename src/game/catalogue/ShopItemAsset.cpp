/*
 * Reads the shop's catalogue from a data file and looks its items up by index.
 */
#include "game/catalogue/ShopItemAsset.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneFiles.h"

namespace game {

void ShopItemAsset::DeclareFields(engine::Fields<ShopItemAsset>& fields) { HF_FIELD(ShopItemDictionary); }

std::shared_ptr<const ShopItemAsset> ShopItemAsset::Load(std::string_view file) {
  auto asset = std::make_shared<ShopItemAsset>();
  engine::Engine::Current().Module<engine::SceneFiles>().ReadDataAsset(file, *asset);
  return asset;
}

// Compares enum values, not positions, so the order of the file does not matter: index 1 finds
// ShopItem2 wherever it stands. The pointer leads into the dictionary, so it must not outlive the
// asset.
const ShopItemData* ShopItemAsset::Find(int index) const {
  for (const auto& [type, data] : ShopItemDictionary)
    if (static_cast<int>(type) == index) return &data;
  return nullptr;
}

}  // namespace game
