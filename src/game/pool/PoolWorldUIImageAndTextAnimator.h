#pragma once

#include <string_view>

#include "game/pool/PoolWorldUIAnimator.h"
#include "platform/core/Component.h"

namespace game {

// The image-and-text pop-up ("+1" over a caught coin): shows the text it is started
// with, plays its timeline and returns to the WorldUIImageAndText pool.
class PoolWorldUIImageAndTextAnimator : public engine::Cloneable<PoolWorldUIImageAndTextAnimator, PoolWorldUIAnimator> {
 public:
  HF_DESIGNER_FIELDS(PoolWorldUIImageAndTextAnimator);

  // Ignored, text included, while the pop-up is still animating.
  void StartAnimation(std::string_view textContent);

 protected:
  PoolController::PoolType ReturnPoolType() const override { return PoolController::PoolType::WorldUIImageAndText; }
};

}  // namespace game
