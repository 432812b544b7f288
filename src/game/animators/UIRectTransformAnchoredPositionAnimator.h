#pragma once

#include <vector>

#include "game/animators/UIRectTransformAnchoredPositionAnimatorData.h"
#include "game/animators/WaypointAnimator.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class Image;
}

namespace game {

// Walks an interface element (the tutorial's pointing finger) along its waypoints, one
// pass at a time: for each waypoint a pause, then a move of its anchored position to the
// waypoint element's anchored position, read as the pass begins. A waypoint may also
// give an image a new sprite and colour as its move begins. A repeating animator starts
// the next pass from where the last one ended; stopping, and the end of a one-shot pass,
// put the element on the first waypoint at once (changed images keep their new look).
//
// It has no start delay; the start, stop and real-time rules are those of every animator.
// The waypoint list must hold at least one waypoint.
class UIRectTransformAnchoredPositionAnimator
    : public engine::Cloneable<UIRectTransformAnchoredPositionAnimator,
                               WaypointAnimator<UIRectTransformAnchoredPositionAnimator, engine::RectTransform,
                                                UIRectTransformAnchoredPositionAnimatorData>> {
 public:
  HF_DESIGNER_FIELDS(UIRectTransformAnchoredPositionAnimator);

  using Waypoint = UIRectTransformAnchoredPositionAnimatorData;
  static constexpr const char* PositionKind = "element";

  // The anchored position to the waypoint element's.
  static engine::Tween MoveTo(engine::RectTransform* rect, const engine::RectTransform& target, float seconds);

  void RemapReferences(const engine::ReferenceMap& map) override;

  const std::vector<Waypoint>& Waypoints() const { return _uiRectTransformAnchoredPositionAnimatorDataArray; }
  void SetWaypoints(std::vector<Waypoint> waypoints) {
    _uiRectTransformAnchoredPositionAnimatorDataArray = std::move(waypoints);
  }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  void CheckWaypoint(size_t index, const Waypoint& waypoint) const override;
  void AppendWaypointStart(engine::Sequence& pass, size_t index) override;

 private:
  // The swap of the waypoint of that index, as its move begins.
  void ChangeImageOf(size_t waypointIndex) const;
  // Gives `image` its new look: the sprite, then the colour.
  void AnimationOnComplete(engine::Image* image, const engine::Sprite& sprite, const engine::Color& color) const;

  std::vector<Waypoint> _uiRectTransformAnchoredPositionAnimatorDataArray;
};

}  // namespace game
