#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "InputTestFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/headless/ScriptedInput.h"

using namespace engine;

namespace {

// Writes down what a game behaviour sees of the first touch and the back key.
class InputRecorder : public Cloneable<InputRecorder, Behaviour> {
 public:
  // With no touch, phase and position hold the defaults of an empty Touch and say nothing about
  // input.
  struct Seen {
    int64_t frame;
    int touches;
    TouchPhase phase;
    Vector2 position;
    bool back;
  };
  std::vector<Seen> seen;
  void Update() override {
    const int count = Input::TouchCount();
    // Asks for the first touch only if there is one, because an out-of-range read logs an error.
    const Touch first = count > 0 ? Input::GetTouch(0) : Touch{};
    seen.push_back({Time::FrameCount(), count, first.phase, first.position, Input::GetKeyDown(KeyCode::Escape)});
  }
};

class ScriptedInputTest : public InputTestFixture {
 protected:
  void Run(ScriptedInput& script, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The frame about to run is one past the current count; with the plain count, events would
      // arrive a frame late.
      script.DeliverUpTo(Time::FrameCount() + 1, Module());
      Step();
    }
  }
};

TEST_F(ScriptedInputTest, ABehaviourSeesTheScriptedFlickAndBackKeyInTheirFrames) {
  auto* recorder = GameObject::Create("Recorder")->AddComponent<InputRecorder>();
  ScriptedInput script;
  // Planned out of order on purpose; frames decide.
  script.TouchUp(5, {60, 90});
  script.TouchDown(2, {10, 20});
  script.TouchMove(3, {30, 40});
  script.KeyPress(6, KeyCode::Escape);
  EXPECT_EQ(script.PendingCount(), 5u);
  Run(script, 7);
  EXPECT_EQ(script.PendingCount(), 0u);

  ASSERT_EQ(recorder->seen.size(), 7u);
  const auto& s = recorder->seen;
  EXPECT_EQ(s[0].touches, 0);
  // Frames count from 1, so entry i belongs to frame i + 1.
  EXPECT_EQ(s[1].frame, 2);
  EXPECT_EQ(s[1].phase, TouchPhase::Began);
  EXPECT_EQ(s[1].position, Vector2(10, 20));
  EXPECT_EQ(s[2].phase, TouchPhase::Moved);
  // Nothing is planned for frame 4, so the finger rests between its move and its lift.
  EXPECT_EQ(s[3].phase, TouchPhase::Stationary);
  EXPECT_EQ(s[4].phase, TouchPhase::Ended);
  EXPECT_EQ(s[4].position, Vector2(60, 90));
  EXPECT_EQ(s[5].touches, 0);
  EXPECT_TRUE(s[5].back);
  EXPECT_FALSE(s[6].back);
}

TEST_F(ScriptedInputTest, TwoScriptedFingersAndLateEventsAreDelivered) {
  ScriptedInput script;
  script.TouchDown(1, {1, 1}, 0);
  script.TouchDown(1, {2, 2}, 1);
  script.TypeText(1, "42");
  Step(3);  // the script was not played for three frames
  // By now the next frame is 4 and everything planned for frame 1 is overdue; it all arrives
  // together.
  Run(script, 1);
  EXPECT_EQ(Input::TouchCount(), 2);
  // The last argument of TouchDown tells the fingers apart; without distinct values there would be
  // only one touch.
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(2, 2));
  EXPECT_EQ(Input::InputString(), "42");
}

// Events planned in any order arrive by frame, in planning order within a frame, each
// exactly once, however many share a frame; a press at the last frame there is is let
// go in that frame, with no next frame to overflow into.
TEST_F(ScriptedInputTest, EventsPlannedInAnyOrderArriveByFrameInPlanningOrder) {
  ScriptedInput script;
  script.TypeText(4, "d");
  script.TypeText(2, "a");
  script.KeyPress(2, KeyCode::Escape);
  script.TypeText(2, "b");
  for (int i = 0; i < 1000; ++i) script.TypeText(3, "c");
  EXPECT_EQ(script.LastFrame(), 4);
  std::vector<std::string> typed;
  std::vector<bool> backDown;
  for (int64_t frame = 1; frame <= 4; ++frame) {
    script.DeliverUpTo(frame, Module());
    Step();
    typed.push_back(Input::InputString());
    backDown.push_back(Input::GetKeyDown(KeyCode::Escape));
  }
  EXPECT_EQ(typed, (std::vector<std::string>{"", "ab", std::string(1000, 'c'), "d"}));
  EXPECT_EQ(backDown, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(script.PendingCount(), 0u);

  constexpr int64_t last = std::numeric_limits<int64_t>::max();
  script.KeyPress(last, KeyCode::Escape);
  EXPECT_EQ(script.LastFrame(), last);
  script.DeliverUpTo(last, Module());
  EXPECT_EQ(script.PendingCount(), 0u) << "the release too";
}

}  // namespace
