/*
 * Gives designers a pool's template, copy count and growth switch to edit.
 */
#include "game/pool/PoolData.h"

namespace game {

void PoolData::DeclareFields(engine::Fields<PoolData>& fields) {
  HF_FIELD(GameObjectPrefab).Template();
  HF_FIELD(Amount).Range(0, 1000);
  HF_FIELD(CanGrow);
}

}  // namespace game
