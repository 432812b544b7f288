/*
 * Feeds the input module thousands of random events and checks each frame's touches against those
 * of the frame before. The generator starts from a fixed seed, so a failure repeats exactly. Many
 * events make no sense, such as lifting a finger that is not down, and the touch rules must hold
 * regardless. After the bursts, all fingers are lifted and quiet frames let waiting events drain
 * before the totals are compared.
 */
#include <gtest/gtest.h>

#include <map>

#include "InputTestFixture.h"

using namespace engine;

namespace {

// Random bursts of events from three fingers between frames, checked frame by frame:
// every touch is born Began, lives Moved or Stationary, dies Ended or Canceled, each
// phase in whole frames, and no finger vanishes without its end being seen.
class InputLifecycleTest : public InputTestFixture {
 protected:
  uint32_t _seed = 7u;
  // Gives a number from 0 to below - 1; below must be positive, as it is the divisor. From seed 7
  // the first state is 1025555898, shifted to 4006077, and Next(5) returns 2.
  int Next(int below) {
    _seed = _seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so eight of them are dropped.
    return static_cast<int>((_seed >> 8) % static_cast<uint32_t>(below));
  }
  void PushRandomBurst() {
    const int events = Next(5);
    for (int i = 0; i < events; ++i) {
      const int64_t finger = Next(3);
      const Vector2 where{static_cast<float>(Next(400)), static_cast<float>(Next(800))};
      // Moves get two of the six outcomes, and the default branch covers the last one, a key
      // event, so keys are mixed into the same queue as touches.
      switch (Next(6)) {
        case 0:
          Down(finger, where);
          break;
        case 1:
        case 2:
          Move(finger, where);
          break;
        case 3:
          Up(finger, where);
          break;
        case 4:
          Module().Push(RawInputEvent::Pointer(Kind::PointerCancel, finger, {}));
          break;
        default:
          Key(Next(2) == 0 ? Kind::KeyDown : Kind::KeyUp, KeyCode::Escape);
          break;
      }
    }
  }
  static bool IsFinal(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
};

TEST_F(InputLifecycleTest, EveryTouchIsBornLivesAndDiesInWholeFrames) {
  std::map<int, TouchPhase> before;  // fingerId -> phase in the previous frame
  int began = 0;
  int ended = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    // Bursts fill frames 0 to 2899, frame 2900 lifts all three fingers, and the 99 frames after it
    // bring no new events.
    if (frame < 2900)
      PushRandomBurst();
    else if (frame == 2900)
      for (int64_t finger = 0; finger < 3; ++finger) Up(finger, {0, 0});
    Step();

    std::map<int, TouchPhase> now;
    for (int i = 0; i < Input::TouchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      // One finger must not be listed twice in the same frame.
      ASSERT_EQ(now.count(t.fingerId), 0u) << "frame " << frame;
      now[t.fingerId] = t.phase;
      const auto previous = before.find(t.fingerId);
      // A finger whose last phase was final counts as gone, so its id may begin again in the very
      // next frame.
      const bool wasAlive = previous != before.end() && !IsFinal(previous->second);
      if (t.phase == TouchPhase::Began) {
        ASSERT_FALSE(wasAlive) << "frame " << frame << ": a live finger began again";
        ++began;
      } else {
        ASSERT_TRUE(wasAlive) << "frame " << frame << ": a touch appeared without beginning";
      }
      if (IsFinal(t.phase)) ++ended;
    }
    for (const auto& [id, phase] : before) {
      // Only touches that had not ended are required to appear again.
      if (IsFinal(phase)) continue;
      ASSERT_EQ(now.count(id), 1u) << "frame " << frame << ": finger " << id << " vanished";
    }
    before = now;
  }
  EXPECT_EQ(Input::TouchCount(), 0);
  // Guards against a run in which hardly any touch happened and the checks above proved nothing.
  EXPECT_GT(began, 100);
  EXPECT_EQ(began, ended);
}

}  // namespace
