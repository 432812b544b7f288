#pragma once

#include <vector>

#include "game/animators/TransformWorldPositionAnimatorData.h"
#include "game/animators/WaypointAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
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
class TransformWorldPositionAnimator
    : public engine::Cloneable<
          TransformWorldPositionAnimator,
          WaypointAnimator<TransformWorldPositionAnimator, engine::Transform, TransformWorldPositionAnimatorData>> {
 public:
  HF_DESIGNER_FIELDS(TransformWorldPositionAnimator);

  using Waypoint = TransformWorldPositionAnimatorData;
  static constexpr const char* PositionKind = "object";

  // The world position to the waypoint's local coordinates.
  static engine::Tween MoveTo(engine::Transform* transform, const engine::Transform& target, float seconds);

  void RemapReferences(const engine::ReferenceMap& map) override;

  const std::vector<Waypoint>& Waypoints() const { return _transformWorldPositionAnimatorDataArray; }
  void SetWaypoints(std::vector<Waypoint> waypoints) {
    _transformWorldPositionAnimatorDataArray = std::move(waypoints);
  }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }

 private:
  std::vector<Waypoint> _transformWorldPositionAnimatorDataArray;
};

}  // namespace game
