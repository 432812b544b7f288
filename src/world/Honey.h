#pragma once

#include "platform/scene/Fields.h"
#include "world/FallingPickup.h"

namespace game {

// A honey drop from a broken hive. Caught in the beekeeper's basket it adds game time;
// one that reaches the border of the play field splashes and is gone.
class Honey : public engine::Cloneable<Honey, FallingPickup> {
 public:
  HF_DESIGNER_FIELDS(Honey);

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // Game time added when caught; a designer field.
  void SetGameTimeIncrement(float seconds) { _gameTimeIncrement = seconds; }
  float GameTimeIncrement() const { return _gameTimeIncrement; }

 private:
  void ReturnToPool();

  float _gameTimeIncrement = 5.0f;
};

}  // namespace game
