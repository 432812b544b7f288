#include "game/pool/PoolData.h"

namespace game {

void PoolData::DeclareFields(engine::Fields<PoolData>& fields) {
  fields.Add("GameObjectPrefab", &PoolData::GameObjectPrefab).Template();
  fields.Add("Amount", &PoolData::Amount).Range(0, 1000);
  fields.Add("CanGrow", &PoolData::CanGrow);
}

}  // namespace game
