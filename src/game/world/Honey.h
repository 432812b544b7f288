#pragma once

#include <string>

#include "game/world/FallingPickup.h"
#include "platform/scene/Fields.h"

namespace game {

class WorldController;

// A honey drop from a broken hive. Caught in the beekeeper's basket it adds game time;
// one that reaches the border of the play field splashes and is gone.
class Honey : public engine::Cloneable<Honey, FallingPickup> {
 public:
  HF_DESIGNER_FIELDS(Honey);

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // Game time added when caught; a designer field.
  float GameTimeIncrement() const { return _gameTimeIncrement; }

  // The pop-up text for a catch worth `timerUnits` of a timer that drains
  // `unitsPerSecond`: the seconds of play it adds, "+4s" or "+2.5s".
  static std::string TimeGainedText(float timerUnits, float unitsPerSecond);

 private:
  void ReturnToPool();
  void ShowTimeGained(const WorldController& world);

  float _gameTimeIncrement = 5.0f;
};

}  // namespace game
