#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {

using app::FramePacer;

// A clock that moves only when the game works or the pacer sleeps.
struct FakeTime {
  double now = 100.0;
  std::vector<double> sleeps;
  FramePacer Pacer() {
    return FramePacer([this] { return now; },
                      [this](double seconds) {
                        sleeps.push_back(seconds);
                        now += seconds;
                      });
  }
};

// A window run with a fixed frame time still begins every frame on the pacer, so the
// cap waits out the rest of each 60th of a second however long the frame's work took.
TEST(FramePacerTest, EachFrameIsHeldToTheTargetRateCountedFromItsOwnStart) {
  struct Case {
    double work;  // seconds the frame's work takes
    int target;
    double expectedSleep;  // < 0: none
  };
  const Case cases[] = {
      {0.005, 60, 1.0 / 60 - 0.005},
      {0.016, 30, 1.0 / 30 - 0.016},
      {0.020, 60, -1},  // a slow frame does not wait
      {0.005, 0, -1},   // no target: vertical sync paces the window
  };
  for (const Case& c : cases) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    for (int frame = 0; frame < 3; ++frame) {
      const double measured = pacer.BeginFrame();
      if (frame > 0) {
        const double expected = c.expectedSleep < 0 ? c.work : 1.0 / c.target;
        EXPECT_NEAR(measured, expected, 1e-9) << "frame " << frame << " of a " << c.target << " fps target";
      }
      time.now += c.work;
      pacer.WaitForTarget(c.target);
    }
    if (c.expectedSleep < 0) {
      EXPECT_TRUE(time.sleeps.empty()) << c.work << " s of work at " << c.target;
    } else {
      ASSERT_EQ(time.sleeps.size(), 3u);
      for (double sleep : time.sleeps) EXPECT_NEAR(sleep, c.expectedSleep, 1e-9);
    }
  }
}

TEST(FramePacerTest, AFrameAfterALongStallCountsAsAQuarterSecond) {
  FakeTime time;
  FramePacer pacer = time.Pacer();
  time.now += 3.0;
  EXPECT_DOUBLE_EQ(pacer.BeginFrame(), FramePacer::kLongestFrame);
}

}  // namespace
