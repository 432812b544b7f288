#include "game/pool/PoolParticleData.h"

namespace game {

void PoolParticleData::DeclareFields(engine::Fields<PoolParticleData>& fields) {
  fields.Add("GameObjectPrefab", &PoolParticleData::GameObjectPrefab).Template();
  fields.Add("Amount", &PoolParticleData::Amount).Range(0, 1000);
  fields.Add("CanGrow", &PoolParticleData::CanGrow);
}

}  // namespace game
