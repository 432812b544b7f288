/*
 * Drives the flick detector with made-up pointer events and checks its state frame by frame. A
 * test builds a detector from designer fields, pushes pointer events, steps the engine and reads
 * either the recorder's list of states or the detector's own values. The two differ: the recorder
 * reads in the late frame hook, while a read after the step comes once the frame has ended, when a
 * release or cancel has already been cleared to None. A flick can start only after a frame without
 * a finger, so the tests step once before the first touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/input/InputController.h"
#include "game/input/InputEventListener.h"
#include "game/ui/UIController.h"
#include "game/world/WorldController.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::InputController;
using State = InputController::FlickInputState;

namespace {

// Writes down the flick state every behaviour sees in its late frame hook.
class FlickRecorder : public Cloneable<FlickRecorder, engine::Behaviour> {
 public:
  std::vector<State> seen;
  void LateUpdate() override { seen.push_back(InputController::Instance()->FlickState()); }
};

// No camera in this garden: world positions are the screen positions, one pixel a unit.
class InputControllerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* uiHost = GameObject::Create("UI Controller");
    uiHost->SetActive(false);
    _ui = uiHost->AddComponent<game::UIController>();
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas", uiHost->GetTransform());
    _canvas = canvasObject->AddComponent<Canvas>();
    uiHost->SetActive(true);
    _ui->PushUI(game::UIController::UIType::Game);
    // A long start countdown keeps the detector's gate open.
    GameObject* worldHost = GameObject::Create("World Controller");
    worldHost->SetActive(false);
    _world = worldHost->AddComponent<game::WorldController>();
    testing_support::SetFields(*_world, R"({"_gameStartAnimationTime": 1000})");
    worldHost->SetActive(true);
    _world->StartGame();
  }

  // A detector with the designer fields given, as a scene file writes them.
  InputController* MakeDetector(std::string_view fields) {
    // The fields are set while the host is inactive, so the detector becomes active with its
    // settings already in place.
    GameObject* host = GameObject::Create("Input Controller");
    host->SetActive(false);
    auto* input = host->AddComponent<InputController>();
    testing_support::SetFields(*input, fields);
    host->SetActive(true);
    // Seen() needs this recorder: call MakeDetector first, and again after each new SetUp, which
    // leaves the pointer as it was.
    _recorder = GameObject::Create("Recorder")->AddComponent<FlickRecorder>();
    return input;
  }

  InputModule& Module() { return Engine().Module<InputModule>(); }
  void Down(Vector2 p, int64_t id = 1) {
    Module().Push(RawInputEvent::Pointer(RawInputEvent::Kind::PointerDown, id, p));
  }
  void Move(Vector2 p, int64_t id = 1) {
    Module().Push(RawInputEvent::Pointer(RawInputEvent::Kind::PointerMove, id, p));
  }
  void Up(Vector2 p, int64_t id = 1) { Module().Push(RawInputEvent::Pointer(RawInputEvent::Kind::PointerUp, id, p)); }

  std::vector<State> Seen() const { return _recorder->seen; }

  game::UIController* _ui = nullptr;
  Canvas* _canvas = nullptr;
  game::WorldController* _world = nullptr;
  FlickRecorder* _recorder = nullptr;
};

TEST_F(InputControllerTest, ATapCancelsWithTheThresholdFlagAndReleasesWithTheFingerFlag) {
  struct Case {
    const char* fields;
    State onLift;
  };
  // With both flags set the finger flag decides, so a tap ends in a release and not in a cancel.
  for (const Case& c : {
           Case{R"({"_flickBehaviourFlags": ["FireWhenThresholdExceeded"]})", State::FlickCancelled},
           Case{R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"]})", State::FlickRelease},
           Case{R"({"_flickBehaviourFlags": ["FireWhenThresholdExceeded", "FireWhenFingerIsReleased"]})",
                State::FlickRelease},
       }) {
    SCOPED_TRACE(c.fields);
    // gtest has already called SetUp once, so each round tears that down first; the last SetUp is
    // matched by gtest's own TearDown.
    TearDown();
    SetUp();
    InputController* input = MakeDetector(c.fields);
    Step();  // no finger yet: a flick may start
    Down({10, 10});
    Step();
    Step();
    Up({10, 10});
    Step();
    Step();
    // One state for each of the five steps: no finger, touch, still down, lift, and the frame
    // after it.
    EXPECT_EQ(Seen(), (std::vector<State>{State::None, State::FlickStart, State::FlickHeld, c.onLift, State::None}));
    EXPECT_EQ(input->FlickState(), State::None) << "cleared at the end of the frame";
    EXPECT_EQ(input->FlickStartPosition(), Vector3(10, 10, 0));
  }
}

TEST_F(InputControllerTest, PassingTheThresholdReleasesWhileTheFingerIsDownAndTheRestOfTheTouchIsIgnored) {
  InputController* input =
      MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenThresholdExceeded"], "_flickDistanceThreshold": 1})");
  Step();
  Down({0, 0});
  Step();
  // The touch has travelled 1.5, past the threshold of 1, and releases at once. The later move to
  // 3 belongs to a flick that is over, so the distance stays 1.5.
  Move({1.5f, 0});
  Step();
  Move({3, 0});
  Step();
  Step();
  Up({3, 0});
  Step();
  EXPECT_EQ(Seen(), (std::vector<State>{State::None, State::FlickStart, State::FlickRelease, State::None, State::None,
                                        State::None}));
  EXPECT_FLOAT_EQ(input->FlickDistance(), 1.5f) << "the values of the flick stay after it";
  EXPECT_EQ(input->FlickDirection(), Vector3(1.5f, 0, 0));

  // This touch comes straight after the lift, with no free frame between them, so it starts
  // nothing. The two steps after its own lift are the lift's frame and the free one that lets the
  // detector start again.
  Down({5, 5});
  Step();
  EXPECT_EQ(input->FlickState(), State::None) << "the lift's own frame still has the finger";
  Up({5, 5});
  Step();
  Step();
  Down({5, 5});
  Step();
  EXPECT_EQ(input->FlickState(), State::FlickStart) << "a frame without a finger makes the next flick possible";
}

// The flick's distance is the length of its path, whichever way it goes: a move of 0.8
// across and 0.8 up is 1.13 long and passes a threshold of 1 that neither part passes.
TEST_F(InputControllerTest, TheFlicksDistanceIsTheLengthOfItsPathInEveryDirection) {
  // The rows that must not pass matter as much: (0.6, 0.6) adds up to 1.2 across and up, yet its
  // length is sqrt(0.72) = 0.85, so a sum of the parts would release where the length does not.
  const struct {
    Vector2 to;
    float distance;
    bool passes;  // the threshold of 1
  } cases[] = {
      {{1.5f, 0}, 1.5f, true},
      {{0, -1.5f}, 1.5f, true},
      {{0.8f, 0.8f}, 1.1313709f, true},
      {{-0.8f, 0.8f}, 1.1313709f, true},
      {{3, 4}, 5.0f, true},
      {{0.6f, 0.6f}, 0.8485281f, false},
      {{-0.5f, -0.5f}, 0.7071068f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
    TearDown();
    SetUp();
    InputController* input =
        MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenThresholdExceeded"], "_flickDistanceThreshold": 1})");
    Step();
    Down({0, 0});
    Step();
    Move(c.to);
    Step();
    EXPECT_NEAR(input->FlickDistance(), c.distance, 1e-4f);
    EXPECT_EQ(Seen().back(), c.passes ? State::FlickRelease : State::FlickHeld);
  }
}

TEST_F(InputControllerTest, ASecondFingerChangesNothing) {
  InputController* input = MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"]})");
  Module().SetMultiTouchEnabled(true);
  Step();
  Down({10, 10}, 1);
  Step();
  // The second finger goes from (50, 50) to (80, 80) and lifts. The flick still belongs to finger
  // 1, so it stays held with its end at (10, 10).
  Down({50, 50}, 2);
  Step();
  Move({80, 80}, 2);
  Step();
  Up({80, 80}, 2);
  Step();
  EXPECT_EQ(input->FlickState(), State::FlickHeld);
  EXPECT_EQ(input->FlickEndPosition(), Vector3(10, 10, 0));
  // The lift's own position counts as the end: finger 1 sent no move to (12, 10) before it.
  Up({12, 10}, 1);
  Step();
  EXPECT_EQ(Seen().back(), State::FlickRelease);
  EXPECT_EQ(input->FlickEndPosition(), Vector3(12, 10, 0));
}

TEST_F(InputControllerTest, ATouchOnAnIgnoredRectangleNeverStartsAFlickAndTheCanvasScaleCounts) {
  GameObject* button = GameObject::CreateWith<RectTransform>("Pause Button");
  auto* rect = static_cast<RectTransform*>(button->GetTransform());
  rect->SetPosition({100, 100, 0});
  rect->SetSizeDelta({20, 20});
  InputController* input = MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"],
    "_flickConfigurationFlags": ["IgnoreInputWhenTouchingRectTransforms"],
    "_rectTransformsToIgnore": ["Pause Button"]})");
  // Half the size times the scale is 10 * 2 = 20 on each side of 100. Unscaled the button would
  // end at 110, and the touch at 115 would miss it.
  _canvas->SetScaleFactor(2.0f);  // the button covers 80..120 on screen
  Step();
  Down({115, 100});
  Step();
  Move({118, 105});
  Step();
  EXPECT_EQ(input->FlickState(), State::None);
  Move({130, 100});  // off the button: the touch may still start a flick
  Step();
  EXPECT_EQ(input->FlickState(), State::FlickStart);
}

TEST_F(InputControllerTest, ALocalSearchThatFindsNothingKeepsTheLastObjects) {
  GameObject* acorn = GameObject::Create("Acorn");
  acorn->GetTransform()->SetPosition({10, 10, 0});
  acorn->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
  int starts = 0;
  acorn->AddComponent<game::InputEventListener>()->OnFlickStartEvent().AddListener([&] { ++starts; });

  InputController* input = MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"],
    "_flickConfigurationFlags": ["InvokeEvents"], "_eventTypesToInvoke": ["Local"],
    "_individualEventsToCall": ["FlickStart"], "_tapCheckRadius": 0.5, "_tapCheckLayerMask": [0]})");
  Step();
  // The tap circle of radius 0.5 lies on the acorn's centre, so the search finds it and its
  // listener hears the start.
  Down({10, 10});
  Step();
  ASSERT_EQ(input->DetectedGameObjectList(), std::vector<Ref<GameObject>>{acorn});
  EXPECT_EQ(starts, 1);
  Up({10, 10});
  Step();
  Step();
  // Far from the acorn the search comes back empty. The list keeps the acorn, but its start event
  // is not fired again, so starts stays 1.
  Down({40, 40});
  Step();
  EXPECT_EQ(input->FlickState(), State::FlickStart);
  EXPECT_EQ(input->DetectedGameObjectList(), std::vector<Ref<GameObject>>{acorn});
  EXPECT_EQ(starts, 1);
}

TEST_F(InputControllerTest, AKeptObjectDestroyedBeforeTheNextFlickIsSkippedNotRead) {
  GameObject* acorn = GameObject::Create("Acorn");
  acorn->GetTransform()->SetPosition({10, 10, 0});
  acorn->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
  acorn->AddComponent<game::InputEventListener>();

  InputController* input = MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"],
    "_flickConfigurationFlags": ["InvokeEvents"], "_eventTypesToInvoke": ["Local"],
    "_individualEventsToCall": ["FlickStart", "FlickHeld"], "_tapCheckRadius": 0.5, "_tapCheckLayerMask": [0]})");
  Step();
  Down({10, 10});
  Step();
  Up({10, 10});
  Step();
  Step();
  // Destroyed between two flicks, so the list held over from the first one now refers to an object
  // that is gone.
  GameObject::Destroy(acorn);
  Down({40, 40});  // touches nothing: the destroyed acorn would stay listed
  Step();
  Move({42, 40});
  Step();  // a held flick fires the listed objects' events
  EXPECT_EQ(input->FlickState(), State::FlickHeld);
  for (const auto& listed : input->DetectedGameObjectList()) EXPECT_FALSE(listed) << "only a dead reference is left";
}

TEST_F(InputControllerTest, TheStateIsFrozenWhileNoGameRuns) {
  InputController* input = MakeDetector(R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"]})");
  Step();
  Down({10, 10});
  Step();
  // With the game cleared the detector stops following the finger: the lift and the free frame
  // after it would otherwise give FlickRelease and then None.
  _world->ClearGame();
  Up({10, 10});
  Step();
  Step();
  EXPECT_EQ(input->FlickState(), State::FlickStart);
}

}  // namespace
