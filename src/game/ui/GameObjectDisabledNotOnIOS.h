#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace game {

// Marks a scene object that belongs to the iOS build only: the other builds switch it
// off as soon as it is created.
class GameObjectDisabledNotOnIOS : public engine::Cloneable<GameObjectDisabledNotOnIOS, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(GameObjectDisabledNotOnIOS);

  void Awake() override;
};

}  // namespace game
