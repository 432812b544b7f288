#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Fields.h"

namespace game {

// Keeps a label or pop-up of the garden (a rectangle in world units) whole on the
// screen: where its object would carry it past an edge of the camera's play area, it is
// pushed back in by just enough, `_margin` clear of the edge; otherwise it goes where its
// object and its own animation take it. The push is undone before each frame's next
// look, so a label follows its hive or beekeeper back once there is room again.
class KeepInView : public engine::Cloneable<KeepInView, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(KeepInView);

  void LateUpdate() override;
  void OnDisable() override;

  float Margin() const { return _margin; }

 private:
  engine::Vector3 PushIntoView() const;

  float _margin = 0.08f;
  engine::Vector3 _push;    // world units added last frame
  engine::Vector3 _leftAt;  // local position it was left at with that push
  bool _pushed = false;
};

}  // namespace game
