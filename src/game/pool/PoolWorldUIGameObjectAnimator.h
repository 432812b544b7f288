#pragma once

#include "game/pool/PoolWorldUIAnimator.h"
#include "platform/core/Component.h"

namespace game {

// A pop-up of any make (a picture, a small group of objects) that plays its timeline
// and returns to the pool it was last told to return to.
class PoolWorldUIGameObjectAnimator : public engine::Cloneable<PoolWorldUIGameObjectAnimator, PoolWorldUIAnimator> {
 public:
  HF_DESIGNER_FIELDS(PoolWorldUIGameObjectAnimator);

  // Ignored while the pop-up is still animating.
  void StartAnimation() { BeginAnimation(); }
  void SetReturnPoolType(PoolController::PoolType poolType) { _returnPoolType = poolType; }

 protected:
  PoolController::PoolType ReturnPoolType() const override { return _returnPoolType; }

 private:
  PoolController::PoolType _returnPoolType = PoolController::PoolType::UIMissionCoin;
};

}  // namespace game
