#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFixture.h"

namespace animator_test {

// A fake clock of 1/100 s frames over the test canvas. Times are seconds since the frame
// before the one in which the animators made with Make() start (their Start hook runs in
// the next frame and its tweens advance by that frame), so a cycle that begins at once
// has moved by one frame at Now() == 0.01. Now() counts real time: frames times the frame
// length, whatever the time scale.
class AnimatorFixture : public ui_test::UiFixture {
 public:
  static constexpr double kFrame = 0.01;

  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    UiFixture::TearDown();
  }

  // An interface element holding a freshly made animator of type A: `configure` sets
  // the designer's values before the element becomes active (and the animator captures
  // its source values), as a scene file does. The clock starts here.
  template <class A>
  A* Make(const std::string& name, const std::function<void(A&)>& configure = {},
          const std::function<void(engine::GameObject&)>& dress = {}) {
    engine::RectTransform* rect = MakeRect(name, {0.0f, 0.0f}, {100.0f, 100.0f});
    engine::GameObject* object = rect->GetGameObject();
    object->SetActive(false);
    if (dress) dress(*object);
    A* animator = object->template AddComponent<A>();
    if (configure) configure(*animator);
    object->SetActive(true);
    StartClock();
    return animator;
  }

  // Now() counts from here.
  void StartClock() { _frames = 0; }
  double Now() const { return static_cast<double>(_frames) * kFrame; }

  void RunFor(double seconds) { RunUntil(Now() + seconds); }
  // Steps whole frames until Now() reaches `time` (to the nearest frame).
  void RunUntil(double time) {
    while (Now() < time - kFrame / 2) StepFrame();
  }
  void StepFrame() {
    Step(1, kFrame);
    ++_frames;
  }

  // Runs until `until`, reading `value` after every frame, and returns the times at which
  // it left `rest` after having been at it (or at the first frame): when cycles began.
  // A time is that of the frame before the first move, the cycle's own start.
  std::vector<double> MotionStarts(const std::function<bool()>& atRest, double until) {
    std::vector<double> starts;
    bool wasAtRest = true;
    while (Now() < until - kFrame / 2) {
      StepFrame();
      const bool resting = atRest();
      if (wasAtRest && !resting) starts.push_back(Now() - kFrame);
      wasAtRest = resting;
    }
    return starts;
  }

  // Checks that `starts` are 0, period, 2 x period, ... (each within a frame or so of
  // rounding per cycle, as waits end on frame boundaries).
  static void ExpectEvery(const std::vector<double>& starts, double period, size_t count) {
    ASSERT_EQ(count, starts.size()) << "cycles begun";
    for (size_t i = 0; i < starts.size(); ++i)
      EXPECT_NEAR(static_cast<double>(i) * period, starts[i], kFrame * (1.5 + static_cast<double>(i))) << "cycle " << i;
  }

 private:
  int64_t _frames = 0;
};

}  // namespace animator_test
