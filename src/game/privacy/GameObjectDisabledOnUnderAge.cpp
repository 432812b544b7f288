/*
 * Switches its own game object on or off by the age gate's current range; without a gate, or while
 * the range is still None, the object is set active.
 */
#include "game/privacy/GameObjectDisabledOnUnderAge.h"

#include "game/privacy/UIPrivacyController.h"
#include "platform/core/GameObject.h"

namespace game {

void GameObjectDisabledOnUnderAge::DeclareFields(engine::Fields<GameObjectDisabledOnUnderAge>&) {}

void GameObjectDisabledOnUnderAge::Start() { DisabledOnUnderAge(); }

void GameObjectDisabledOnUnderAge::DisabledOnUnderAge() {
  const UIPrivacyController* privacy = UIPrivacyController::Instance();
  const bool underAge = privacy && privacy->AgeRange() == UIPrivacyController::AgeRangeType::YoungerThanThirteen;
  GetGameObject()->SetActive(!underAge);
}

}  // namespace game
