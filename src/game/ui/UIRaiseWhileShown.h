#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Raises a panel of the screens to the top of its screen while something shows, and
// puts it back after: the tutorial's card leaves the bottom of the garden while the
// beekeeper and his label are shown, so the basket and the honey falling into it stay
// in sight. `_topGap` is the room kept under the top edge (for the HUD), in canvas units.
class UIRaiseWhileShown : public engine::Cloneable<UIRaiseWhileShown, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(UIRaiseWhileShown);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Ref<engine::GameObject> _whileShown;
  float _topGap = 45.0f;
  engine::Vector2 _designedPosition;
};

}  // namespace game
