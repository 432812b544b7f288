/*
 * Adds the pool to return to after the fields all pop-ups share.
 */
#include "game/pool/PoolWorldUIGameObjectAnimator.h"

namespace game {

void PoolWorldUIGameObjectAnimator::DeclareFields(engine::Fields<PoolWorldUIGameObjectAnimator>& fields) {
  fields.Inherit<PoolWorldUIAnimator>();
  HF_FIELD(_returnPoolType);
}

}  // namespace game
