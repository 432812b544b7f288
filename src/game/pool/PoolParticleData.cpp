/*
 * Gives designers a particle pool's template, copy count and carried growth switch.
 */
#include "game/pool/PoolParticleData.h"

namespace game {

void PoolParticleData::DeclareFields(engine::Fields<PoolParticleData>& fields) {
  HF_FIELD(GameObjectPrefab).Template();
  HF_FIELD(Amount).Range(0, 1000);
  HF_FIELD(CanGrow);
}

}  // namespace game
