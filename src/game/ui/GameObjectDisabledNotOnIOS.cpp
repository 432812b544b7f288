/*
 * Deactivates the object it sits on in Awake, with no condition of its own.
 */
#include "game/ui/GameObjectDisabledNotOnIOS.h"

#include "platform/core/GameObject.h"

namespace game {

void GameObjectDisabledNotOnIOS::DeclareFields(engine::Fields<GameObjectDisabledNotOnIOS>&) {}

void GameObjectDisabledNotOnIOS::Awake() { GetGameObject()->SetActive(false); }

}  // namespace game
