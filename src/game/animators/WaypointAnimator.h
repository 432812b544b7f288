#pragma once

#include <string>
#include <vector>

#include "game/animators/AnimatorLifeCycle.h"
#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace game {

// Walks an element of the own object along waypoints, one pass at a time: for each
// waypoint a pause of its DelayUntilStart, then a move of its Duration (shaped by its
// EaseType) to the place of its Position, read as the pass begins; a waypoint without a
// Position keeps still for that time. Stopping, and the end of a one-shot pass, put the
// element on the first waypoint at once.
//
// Walker is the animator itself, which keeps the designer's list (Waypoints()) under its
// own field and remaps its references, and says how its element moves to a waypoint
// (MoveTo) and what a waypoint's Position is called in log lines (PositionKind); it may
// also check a waypoint further (CheckWaypoint) and act as a move begins
// (AppendWaypointStart).
template <class Walker, class Element, class Waypoint>
class WaypointAnimator : public AnimatorLifeCycle {
 public:
  void Awake() override {
    _element = FindOwn<Element>();
    const std::vector<Waypoint>& path = Path();
    if (path.empty()) ReportMissing("at least one waypoint");
    for (size_t i = 0; i < path.size(); ++i) {
      if (!path[i].Position)
        LogWaypointProblem(i, std::string("has no position ") + Walker::PositionKind + "; that move is left out");
      CheckWaypoint(i, path[i]);
    }
  }

 protected:
  // A further check of a waypoint as the animator is created.
  virtual void CheckWaypoint(size_t, const Waypoint&) const {}
  // What happens, in the pass, as the move to the waypoint of that index begins.
  virtual void AppendWaypointStart(engine::Sequence&, size_t) {}

  // Logs a designer error of the waypoint of that index.
  void LogWaypointProblem(size_t index, const std::string& problem) const {
    Debug::LogError(std::string(AnimatorName()) + " on '" + GetGameObject()->Name() + "': waypoint " +
                    std::to_string(index) + " " + problem);
  }

  bool HasElement() const override { return _element && !Path().empty(); }

  float AppendCycle(engine::Sequence& pass) override {
    Element* element = _element.Get();
    const std::vector<Waypoint>& path = Path();
    float length = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
      const Waypoint& waypoint = path[i];
      pass.AppendInterval(waypoint.DelayUntilStart);
      AppendWaypointStart(pass, i);
      if (const auto* target = waypoint.Position.Get())
        pass.Append(Walker::MoveTo(element, *target, waypoint.Duration).SetEase(waypoint.EaseType));
      else
        pass.AppendInterval(waypoint.Duration);
      length += waypoint.DelayUntilStart + waypoint.Duration;
    }
    return length;
  }

  void AppendRestore(engine::Sequence& restore) override {
    const std::vector<Waypoint>& path = Path();
    if (path.empty()) return;
    const Waypoint& first = path.front();
    if (const auto* target = first.Position.Get())
      restore.Append(Walker::MoveTo(_element.Get(), *target, 0.0f).SetEase(first.EaseType));
  }

 private:
  const std::vector<Waypoint>& Path() const { return static_cast<const Walker&>(*this).Waypoints(); }

  engine::Ref<Element> _element;
};

}  // namespace game
