#pragma once

#include "game/world/FallingPickup.h"
#include "platform/scene/Fields.h"

namespace game {

// A coin that sometimes falls from a broken hive. Caught in the beekeeper's basket it
// adds one coin to the bank, saved at once; one that reaches the border of the play
// field is gone.
class Coin : public engine::Cloneable<Coin, FallingPickup> {
 public:
  HF_DESIGNER_FIELDS(Coin);

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void ReturnToPool();
};

}  // namespace game
