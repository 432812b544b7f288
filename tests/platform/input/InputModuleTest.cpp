#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestFixture.h"
#include "platform/core/LogStream.h"

using namespace engine;

namespace {

class InputModuleTest : public InputTestFixture {};

TEST_F(InputModuleTest, AFingerGoesThroughEveryPhaseOnceAFrame) {
  Down(7, {100, 200});
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  // The game sees a small id of the module's own, not the raw id 7.
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.position, Vector2(100, 200));
  EXPECT_EQ(t.deltaPosition, Vector2::Zero());

  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Stationary);

  Move(7, {110, 195});
  Move(7, {130, 180});  // several moves between frames add up
  Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(130, 180));
  // Measured from the position in the previous frame: 130 - 100 = 30 and 180 - 200 = -20.
  EXPECT_EQ(t.deltaPosition, Vector2(30, -20));

  Move(7, {130, 180});  // a report of the same place is no movement
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());

  Up(7, {140, 180});
  Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  // The lift carries its own position, which replaces the last moved one.
  EXPECT_EQ(t.position, Vector2(140, 180));

  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputModuleTest, AQuickTapBetweenTwoFramesIsSeenBeganThenEnded) {
  // A mouse click on a slow frame: down, drag and up all arrive before one frame.
  Down(1, {10, 10});
  Move(1, {40, 10});
  Up(1, {50, 10});
  Key(Kind::KeyDown, KeyCode::Escape);  // waits behind the tap, order is kept
  Step();
  // Began takes this whole frame at the press position; the drag and the lift are held back.
  EXPECT_EQ(Phase0(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 10));
  // The drag of 30 and the further 10 at the lift are joined in the final frame.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, 0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputModuleTest, ALiftedFingerPutDownAgainBeforeTheNextFrameIsANewTouch) {
  Down(1, {10, 10});
  Step();
  Up(1, {10, 10});
  // The id is still busy until its end has been shown, so this press waits one frame longer.
  Down(1, {300, 300});
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Ended);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Phase0(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 300));
}

TEST_F(InputModuleTest, TouchesKeepTheOrderTheirFingersWentDownAndReuseLowFingerIds) {
  Down(50, {1, 1});
  Down(60, {2, 2});
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

  Up(50, {1, 1});
  // The first step shows the finger as Ended, the second removes it from the list.
  Step();
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);   // the second finger is now the first touch
  EXPECT_FALSE(Input::Pointer().has_value());  // but it never was the interface's pointer

  // The new finger takes the freed id 0 but joins the end of the list, so index and fingerId
  // differ from here on. It also becomes the pointer, although an older finger is still down.
  Down(70, {3, 3});
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  ASSERT_TRUE(Input::Pointer().has_value());
  EXPECT_EQ(Input::Pointer()->position, Vector2(3, 3));
  EXPECT_TRUE(Input::PointerWentDown());
}

// A phone follows ten fingers at once: a crowd of fingers in one frame (a script, a
// broken driver) gives ten touches and one log line, and the others stay ignored for
// their whole life, while a finger put down after one is lifted counts again.
TEST_F(InputModuleTest, FingersPastTheTouchLimitAreIgnoredWithOneLogLine) {
  std::vector<std::string> warnings;
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Warning) warnings.emplace_back(message);
  });
  constexpr int kCrowd = 5000;
  for (int id = 0; id < kCrowd; ++id) Down(id, {static_cast<float>(id), 1});
  Step();
  ASSERT_EQ(Input::TouchCount(), static_cast<int>(engine::InputModule::kMaxTouches));
  EXPECT_EQ(Input::GetTouch(9).position, engine::Vector2(9, 1)) << "the first ten fingers";
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("more than 10 fingers"), std::string::npos) << warnings[0];

  Move(20, {7, 7});  // an ignored finger moves and lifts: nothing
  Up(21, {7, 7});
  Up(0, {0, 1});
  Step();
  EXPECT_EQ(Input::TouchCount(), 10);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::TouchCount(), 9);
  Down(kCrowd, {3, 3});
  Down(kCrowd + 1, {4, 4});
  Step();
  ASSERT_EQ(Input::TouchCount(), 10) << "a new finger takes the free place; one more is ignored";
  EXPECT_EQ(Input::GetTouch(9).position, engine::Vector2(3, 3));
  EXPECT_EQ(Input::GetTouch(9).fingerId, 0) << "the lowest free finger id";
  EXPECT_EQ(warnings.size(), 2u) << "told again once the limit is reached again";
  engine::LogStream::Unsubscribe(token);
}

TEST_F(InputModuleTest, WithMultiTouchOffOnlyTheFirstFingerCountsForItsWholeLife) {
  Input::SetMultiTouchEnabled(false);
  Down(1, {10, 10});
  Step();
  // Raw finger 2 goes down while another is held, so it is ignored.
  Down(2, {20, 20});
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));

  Up(1, {10, 10});
  Move(2, {25, 25});  // the ignored finger stays ignored after the first one leaves
  Step();
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::SetMultiTouchEnabled(true);
  Down(3, {1, 1});
  Down(4, {2, 2});
  Step();
  EXPECT_EQ(Input::TouchCount(), 2);
  Input::SetMultiTouchEnabled(false);  // switching off drops the extra finger at once
  // Read without a step in between, to show that the switch takes effect straight away.
  EXPECT_EQ(Input::TouchCount(), 1);
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
}

TEST_F(InputModuleTest, TheBackKeyWentDownForExactlyOneFrame) {
  Key(Kind::KeyDown, KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // Hardware may repeat a key while it is held; GetKeyDown must report the change, not the state.
  Key(Kind::KeyDown, KeyCode::Escape);  // still held: not a new press
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Key(Kind::KeyUp, KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  // Two presses between two frames are two presses, one frame each.
  for (int i = 0; i < 2; ++i) {
    Key(Kind::KeyDown, KeyCode::Escape);
    Key(Kind::KeyUp, KeyCode::Escape);
  }
  int pressedFrames = 0;
  // One frame more than there are presses, so a press counted twice or a late extra one would
  // show.
  for (int i = 0; i < 3; ++i) {
    Step();
    pressedFrames += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0;
  }
  EXPECT_EQ(pressedFrames, 2);
}

TEST_F(InputModuleTest, CancellingEndsEveryTouchAndReleasesHeldKeys) {
  Down(1, {10, 10});
  Key(Kind::KeyDown, KeyCode::Return);
  Step();
  Module().Push(RawInputEvent::Cancel());
  Step();
  EXPECT_EQ(Phase0(), TouchPhase::Canceled);
  // A cancelled touch also releases the pointer, so interface code waiting for a release is not
  // left hanging.
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputModuleTest, EventsForUnknownFingersAndOutOfRangeReadsAreHarmless) {
  // Neither a move, a lift nor a cancel creates a touch when the finger never went down.
  Move(9, {1, 1});
  Up(9, {1, 1});
  Module().Push(RawInputEvent::Pointer(Kind::PointerCancel, 9, {}));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);

  int errors = 0;
  // The callback refers to a local counter, so it must be unsubscribed before the test returns.
  const int token = LogStream::Subscribe([&](LogType type, std::string_view, std::string_view) {
    if (type == LogType::Error) ++errors;
  });
  // Reading past the end logs one error and returns a placeholder touch with id -1 instead of
  // failing.
  const Touch none = Input::GetTouch(3);
  LogStream::Unsubscribe(token);
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_EQ(none.phase, TouchPhase::Canceled);
  EXPECT_EQ(errors, 1);
}

TEST_F(InputModuleTest, TypedTextIsTheFramesInputString) {
  Module().PushText("19");
  // Pieces pushed before the same frame are joined in order, and the next frame starts with empty
  // text.
  Module().PushText("99");
  Step();
  EXPECT_EQ(Input::InputString(), "1999");
  Step();
  EXPECT_EQ(Input::InputString(), "");
}

}  // namespace
