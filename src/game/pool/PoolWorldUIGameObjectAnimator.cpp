#include "game/pool/PoolWorldUIGameObjectAnimator.h"

namespace game {

void PoolWorldUIGameObjectAnimator::DeclareFields(engine::Fields<PoolWorldUIGameObjectAnimator>& fields) {
  fields.Inherit<PoolWorldUIAnimator>();
  fields.Add("_returnPoolType", &PoolWorldUIGameObjectAnimator::_returnPoolType);
}

}  // namespace game
