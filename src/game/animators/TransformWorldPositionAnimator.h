#pragma once

#include <vector>

#include "game/animators/AnimatorLifeCycle.h"
#include "game/animators/TransformWorldPositionAnimatorData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace game {

// Walks a scene object (the logo's bee, the game-over beekeeper) along its waypoints, one
// pass at a time: for each waypoint a pause, then a move of its world position to the
// waypoint's local coordinates, read as the pass begins. The pass lasts the sum of the
// pauses and moves; a repeating animator starts the next pass from where the last one
// ended, so that pass leads back to the first waypoint. Stopping, and the end of a
// one-shot pass, put the object on the first waypoint at once.
//
// It has no start delay; the start, stop and real-time rules are those of every animator.
// The waypoint list must hold at least one waypoint.
class TransformWorldPositionAnimator : public engine::Cloneable<TransformWorldPositionAnimator, AnimatorLifeCycle> {
 public:
  HF_DESIGNER_FIELDS(TransformWorldPositionAnimator);

  using Waypoint = TransformWorldPositionAnimatorData;

  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

  const std::vector<Waypoint>& Waypoints() const { return _transformWorldPositionAnimatorDataArray; }
  void SetWaypoints(std::vector<Waypoint> waypoints) {
    _transformWorldPositionAnimatorDataArray = std::move(waypoints);
  }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  bool HasElement() const override;
  float AppendCycle(engine::Sequence& pass) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  engine::Ref<engine::Transform> _transform;
  std::vector<Waypoint> _transformWorldPositionAnimatorDataArray;
};

}  // namespace game
