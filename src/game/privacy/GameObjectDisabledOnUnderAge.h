#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace game {

// Marks a scene object that players younger than thirteen must not see: it is active
// exactly when the age gate's range is not YoungerThanThirteen, from its start on and
// whenever the gate releases the game.
class GameObjectDisabledOnUnderAge : public engine::Cloneable<GameObjectDisabledOnUnderAge, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(GameObjectDisabledOnUnderAge);

  void Start() override;
  void DisabledOnUnderAge();
};

}  // namespace game
