#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// Says over the HUD that a game is about to start: "Ready" while the start countdown
// runs with the game screen in front, then "Go!" for its last `_goSeconds`. The
// `_shown` object (the label and what stands behind it) is shown only then.
class UIStartCountdown : public engine::Cloneable<UIStartCountdown, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(UIStartCountdown);

  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  // What the label says with that much countdown left; empty when nothing shows.
  std::string WordFor(float secondsLeft) const;

 private:
  engine::Ref<engine::GameObject> _shown;
  engine::Ref<engine::Text> _label;
  std::string _readyText = "Ready";
  std::string _goText = "Go!";
  float _goSeconds = 0.7f;
};

}  // namespace game
