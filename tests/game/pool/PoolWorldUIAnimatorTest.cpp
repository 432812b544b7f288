/*
 * Checks how world-space pop-ups play their timeline and get back to a pool with their look
 * restored. A pop-up is taken from its pool, switched on, moved under another parent, placed over
 * a target and started; the animator then waits out its delay, plays the scale, turn, colour and
 * drift windows and hands the object back. The fixture's _settings reach the animators through the
 * templates built in MakePools, so a test that changes them does so before that call. Random
 * offsets and window limits are checked without pools, and the last tests show pop-ups through the
 * game controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "game/pool/PoolController.h"
#include "game/pool/PoolWorldUIGameObjectAnimator.h"
#include "game/pool/PoolWorldUIImageAndTextAnimator.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::PoolController;
using game::PoolWorldUIAnimator;
using game::PoolWorldUIGameObjectAnimator;
using game::PoolWorldUIImageAndTextAnimator;
using StepData = game::PoolWorldUIImageAndTextPositionAnimatorData;
using PoolType = PoolController::PoolType;

namespace {

// None of these values is white or a scale of one, so a pop-up that came back with plain values
// instead of its own would fail the checks for a restored look.
const Color TextColor{1.0f, 0.9f, 0.4f, 1.0f};
const Color ImageColor{0.2f, 0.6f, 1.0f, 1.0f};
const Vector3 SourceScale{0.8f, 0.8f, 1.0f};

// Pop-up pools of both kinds, one copy each so a test always meets the same pop-up,
// and a target to show them over. Frames are 1/60 s; the generator is seeded.
class PoolWorldUIAnimatorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Random::InitState(77);
    // Counted from the start call, the timeline ends at 0.5 + 1.0 = 1.5 s. The windows below count
    // from the end of the delay: scale and turn play from 0.5 to 1.0 s, colour from 0.7 to 1.5 s.
    // The step lengths in the tests are chosen around these moments, so changing a value here
    // means checking them again.
    _settings.startDelay = 0.5f;
    _settings.totalDuration = 1.0f;
    _settings.scaleEnabled = true;
    _settings.scale = {1.5f, 1.5f, 1.0f};
    _settings.scaleDuration = {0.0f, 0.5f};
    _settings.rotationEnabled = true;
    _settings.rotation = {0.0f, 0.0f, 30.0f};
    _settings.rotationDuration = {0.0f, 0.5f};
    _settings.colorEnabled = true;
    _settings.color = {1.0f, 1.0f, 1.0f, 0.0f};
    _settings.colorDuration = {0.2f, 1.0f};
    _target = GameObject::Create("Hive")->GetTransform();
    _target->SetPosition({2.0f, 3.0f, 0.0f});
    // A parent outside the pool containers: a pop-up shown under it has to change parent to get
    // home, which InItsPool can see.
    _elsewhere = GameObject::Create("Pop-up Layer")->GetTransform();
  }

  void TearDown() override {
    // The pause test ends its second pass with the time scale at 0, so normal speed is put back
    // before another test runs.
    Time::SetTimeScale(1.0f);
    EngineFixture::TearDown();
  }

  // Both animator kinds get the same body, an image and a text under a scaled root, so the checks
  // of scale, colour and text work on either. The animator is configured with _settings as they
  // stand at this moment.
  template <class Animator>
  GameObject* PopUpTemplate(const std::string& name) {
    return Engine().Scenes().BuildTemplate([&] {
      GameObject* go = GameObject::CreateWith<RectTransform>(name);
      go->GetTransform()->SetLocalScale(SourceScale);
      GameObject* icon = GameObject::CreateWith<RectTransform>("Icon", go->GetTransform());
      icon->AddComponent<Image>()->SetColor(ImageColor);
      GameObject* label = GameObject::CreateWith<RectTransform>("Label", go->GetTransform());
      label->AddComponent<Text>()->SetColor(TextColor);
      go->AddComponent<Animator>()->Configure(_settings);
      return go;
    });
  }

  void MakePools() {
    GameObject* imageAndText = PopUpTemplate<PoolWorldUIImageAndTextAnimator>("Image And Text");
    GameObject* object = PopUpTemplate<PoolWorldUIGameObjectAnimator>("Object");
    GameObject* host = GameObject::Create("Pool Controller");
    // The host stays off until both pools are added, so the controller first becomes active with
    // its list complete.
    host->SetActive(false);
    _pools = host->AddComponent<PoolController>();
    _pools->AddPool(PoolType::WorldUIImageAndText, {imageAndText, 1, false});
    _pools->AddPool(PoolType::WorldUIGameObject, {object, 1, false});
    host->SetActive(true);
  }

  // Takes the pop-up, shows it over the target and starts it, as the game's helpers do.
  PoolWorldUIImageAndTextAnimator* ShowImageAndText(const std::string& text) {
    // Placement comes before the start, so any movement can be measured from the target's
    // position. With a single copy in the pool, the previous pop-up must have returned before this
    // is called again.
    GameObject* popUp = _pools->GetPooledObject(PoolType::WorldUIImageAndText);
    popUp->SetActive(true);
    popUp->GetTransform()->SetParent(_elsewhere, true);
    popUp->GetTransform()->SetPosition(_target->Position());
    auto* animator = popUp->GetComponent<PoolWorldUIImageAndTextAnimator>();
    animator->StartAnimation(text);
    return animator;
  }

  // Rounds to the nearest whole frame, since a product such as 0.7 * 60 may land just under 42 in
  // floating point and plain truncation would then lose a frame.
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

  // Being switched off is not enough: the object must also hang directly under the container of
  // the pool asked about, which tells a return to the wrong pool from a correct one.
  bool InItsPool(const Behaviour* animator, PoolType type) const {
    const GameObject* go = animator->GetGameObject();
    return !go->ActiveSelf() && go->GetTransform()->Parent() == _pools->FindPool(type)->ContainerTransform;
  }

  PoolWorldUIAnimator::Settings _settings;
  PoolController* _pools = nullptr;
  Transform* _target = nullptr;
  Transform* _elsewhere = nullptr;
};

// Pauses at 0.75 s, a quarter second into the scale window, and lets 3 s of frames pass. On real
// time the 1.5 s timeline ends inside the pause; on game time it must stay at 0.75 s and carry on
// from there afterwards.
TEST_F(PoolWorldUIAnimatorTest, ReturnsToItsPoolAfterDelayPlusDurationAndOnlyRealTimePlaysThroughAPause) {
  for (const bool animateOnPause : {false, true}) {
    SCOPED_TRACE(animateOnPause ? "animate on pause" : "game time");
    if (animateOnPause) {  // a fresh engine for the second run
      // Calling both by hand also restores the time scale and the shared settings. SetUp does not
      // touch animateOnPause, which is assigned right after for each pass.
      TearDown();
      SetUp();
    }
    _settings.animateOnPause = animateOnPause;
    MakePools();
    auto* animator = ShowImageAndText("+1");
    StepSeconds(0.75f);
    const float scaleBeforePause = animator->GetTransform()->LocalScale().x;
    EXPECT_GT(scaleBeforePause, SourceScale.x) << "the scale tween is under way";

    Time::SetTimeScale(0.0f);
    StepSeconds(3.0f);
    if (animateOnPause) {
      EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText)) << "finished during the pause";
      EXPECT_FALSE(animator->Animating());
    } else {
      EXPECT_TRUE(animator->Animating()) << "frozen by the pause";
      EXPECT_FLOAT_EQ(animator->GetTransform()->LocalScale().x, scaleBeforePause) << "stands still";
      Time::SetTimeScale(1.0f);
      StepSeconds(0.7f);  // 1.45 s of game time
      EXPECT_TRUE(animator->Animating());
      StepSeconds(0.1f);  // 1.55 s
      EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText));
    }
    EXPECT_EQ(animator->GetTransform()->LocalScale(), SourceScale) << "look restored on return";
  }
}

// The second start comes at 1.0 s, while the first is still playing. The pop-up is home at 1.55 s,
// just past the first schedule's 1.5 s; a restarted timeline would have lasted until 2.5 s.
TEST_F(PoolWorldUIAnimatorTest, StartingAnAnimatingPopUpChangesNeitherItsTextNorItsTimeline) {
  MakePools();
  auto* animator = ShowImageAndText("+1");
  StepSeconds(1.0f);
  animator->StartAnimation("+5");
  EXPECT_EQ(animator->GetGameObject()->GetComponentInChildren<Text>()->GetText(), "+1");
  StepSeconds(0.55f);
  EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText)) << "back on the first start's schedule";
}

TEST_F(PoolWorldUIAnimatorTest, StopAnimationAndPoolRestoresTheLookAndReturnsItNeverStartedStaysPut) {
  MakePools();
  // Taken and shown like any other pop-up but without a start call, so the stop request finds
  // nothing playing and must leave both parent and active state alone.
  GameObject* idle = _pools->GetPooledObject(PoolType::WorldUIGameObject);
  idle->SetActive(true);
  idle->GetTransform()->SetParent(_elsewhere, true);
  idle->GetComponent<PoolWorldUIGameObjectAnimator>()->StopAnimationAndPool();
  EXPECT_TRUE(idle->ActiveSelf()) << "never started: left where it is";
  EXPECT_EQ(idle->GetTransform()->Parent(), _elsewhere);

  auto* animator = ShowImageAndText("+1");
  StepSeconds(1.2f);  // scale and turn done, colour half way
  const GameObject* go = animator->GetGameObject();
  const Image* icon = go->GetComponentInChildren<Image>();
  const Text* label = go->GetComponentInChildren<Text>();
  // These two make sure the look really has changed by now; otherwise the checks for a restored
  // look would pass without anything being restored. At 1.2 s the colour is 0.5 s into its 0.8 s
  // window.
  ASSERT_LT(label->GetColor().a, 0.9f);
  ASSERT_NEAR(go->GetTransform()->EulerAngles().z, 30.0f, 0.01f);
  animator->StopAnimationAndPool();
  EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText));
  EXPECT_FALSE(animator->Animating());
  EXPECT_EQ(go->GetTransform()->LocalScale(), SourceScale);
  EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 0.0f, 0.01f);
  EXPECT_EQ(icon->GetColor(), ImageColor);
  EXPECT_EQ(label->GetColor(), TextColor);
  // Runs past 1.5 s, where the colour tween would have ended, so a tween that survived the stop
  // would have overwritten the restored colour by now.
  StepSeconds(1.0f);
  EXPECT_EQ(label->GetColor(), TextColor) << "the killed colour tween stays dead";
}

// The pop-up comes from the object pool, and the last pool it is told is the other one. It has to
// end under that other container, so the setting counts and not the place it was taken from.
TEST_F(PoolWorldUIAnimatorTest, TheObjectAnimatorReturnsToThePoolItWasLastTold) {
  _settings.startDelay = 0.0f;
  MakePools();
  GameObject* popUp = _pools->GetPooledObject(PoolType::WorldUIGameObject);
  popUp->SetActive(true);
  popUp->GetTransform()->SetParent(_elsewhere, true);
  auto* animator = popUp->GetComponent<PoolWorldUIGameObjectAnimator>();
  animator->SetReturnPoolType(PoolType::WorldUIGameObject);
  animator->SetReturnPoolType(PoolType::WorldUIImageAndText);
  animator->StartAnimation();
  StepSeconds(1.1f);
  EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText));
}

// Works on the step data alone, with a seeded generator and no pools or engine fixture.
TEST(PoolWorldUIImageAndTextPositionAnimatorData, OffsetsComeFromTheBuffersAsTheBufferTypeSays) {
  Random::InitState(5);
  StepData step;
  step.RandomXBufferPosition = {-1.0f, 1.0f};
  step.RandomYBufferPosition = {0.25f, 0.75f};
  step.RandomBufferType = StepData::BufferType::EitherValue;
  std::set<float> xs;
  // The set keeps the distinct x values, so after 200 draws it must hold exactly the two ends and
  // nothing between them. Exact comparison is fine because an end is handed out unchanged.
  for (int i = 0; i < 200; ++i) {
    const Vector3 offset = step.DrawRandomOffset();
    xs.insert(offset.x);
    EXPECT_TRUE(offset.y == 0.25f || offset.y == 0.75f) << offset.y;
    EXPECT_EQ(offset.z, 0.0f);
  }
  EXPECT_EQ(xs, (std::set<float>{-1.0f, 1.0f})) << "either value, and both turn up";

  step.RandomBufferType = StepData::BufferType::BetweenBothValues;
  // Each starts at the opposite end of the range, so the draws themselves have to pull them apart.
  float lowest = 1.0f, highest = -1.0f;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 offset = step.DrawRandomOffset();
    EXPECT_GE(offset.x, -1.0f);
    EXPECT_LE(offset.x, 1.0f);
    EXPECT_GE(offset.y, 0.25f);
    EXPECT_LE(offset.y, 0.75f);
    lowest = std::min(lowest, offset.x);
    highest = std::max(highest, offset.x);
  }
  // The outermost 0.01 is 0.5% of a range 2 wide, so about 10 of 2000 even draws land there. A
  // draw that favoured the middle would probably miss it.
  EXPECT_LT(lowest, -0.99f) << "spread over the whole buffer";
  EXPECT_GT(highest, 0.99f);

  // Neither buffer is set here, and both ways of drawing must then leave the target position
  // exactly as entered.
  for (const auto type : {StepData::BufferType::BetweenBothValues, StepData::BufferType::EitherValue}) {
    StepData still;
    still.RandomBufferType = type;
    EXPECT_EQ(still.DrawRandomOffset(), Vector3{}) << "(0, 0) buffers give no offset";
  }
}

// The first step moves up by 1 and sideways by -1 or 1, the second adds 0.5 sideways while the
// first is still running. The end is therefore (-0.5, 1) or (1.5, 1) from the target; a step that
// replaced the other's movement instead of adding to it would miss both.
TEST_F(PoolWorldUIAnimatorTest, DriftStepsAddUpAndEitherValueMovesByExactlyOneOfTheTwo) {
  _settings.startDelay = 0.0f;
  // With the other effects off and no delay, the position is all that changes and the timeline
  // ends at 1.0 s.
  _settings.scaleEnabled = _settings.rotationEnabled = _settings.colorEnabled = false;
  _settings.positionEnabled = true;
  StepData up;
  up.TargetPosition = {0.0f, 1.0f, 0.0f};
  up.RandomBufferType = StepData::BufferType::EitherValue;
  up.RandomXBufferPosition = {-1.0f, 1.0f};
  up.TargetPositionDuration = {0.0f, 0.5f};
  StepData sideways;
  sideways.TargetPosition = {0.5f, 0.0f, 0.0f};
  sideways.TargetPositionDuration = {0.2f, 0.6f};  // overlaps the first
  _settings.multipleTargetPositionList = {up, sideways};
  MakePools();
  std::set<float> xs;
  for (int i = 0; i < 6; ++i) {
    auto* animator = ShowImageAndText("+1");
    // Both windows have closed by 0.6 s and the return is due at 1.0 s, so at 0.8 s the pop-up
    // stands still at its full offset.
    StepSeconds(0.8f);
    const Vector3 moved = animator->GetTransform()->Position() - _target->Position();
    EXPECT_NEAR(moved.y, 1.0f, 1e-4f);
    // Taking off the second step's 0.5 leaves the random part. Rounding to a thousandth removes
    // the error of summing many frames, so that the set can hold -1 and 1 as exact values.
    const float x = std::round((moved.x - 0.5f) * 1000.0f) / 1000.0f;
    EXPECT_TRUE(x == -1.0f || x == 1.0f) << moved.x;
    xs.insert(x);
    StepSeconds(0.3f);
    ASSERT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText));
  }
  EXPECT_EQ(xs.size(), 2u) << "both offsets turn up over six pop-ups";
}

// The end is held to the total duration first, then the start to that end. With a total of 1,
// (0.5, 0.2) becomes (0.2, 0.2) and (1.5, 2.0) becomes (1.0, 1.0), so a window may shrink to
// nothing but never runs backwards.
TEST(PoolWorldUIAnimatorWindows, WindowsArePulledInsideTheTimeline) {
  struct Case {
    Vector2 entered, validated;
  };
  for (const Case& c : {Case{{0.2f, 0.5f}, {0.2f, 0.5f}}, Case{{0.5f, 0.2f}, {0.2f, 0.2f}},
                        Case{{0.5f, 1.5f}, {0.5f, 1.0f}}, Case{{1.5f, 2.0f}, {1.0f, 1.0f}}}) {
    EXPECT_EQ(PoolWorldUIAnimator::ValidatedWindow(c.entered, 1.0f), c.validated) << c.entered.x << ", " << c.entered.y;
  }
}

// Here the pool takes the object back, not the animator's own timeline. The animator still has to
// stop and restore the look, or the next user would get a half-faded pop-up.
TEST_F(PoolWorldUIAnimatorTest, BulkReturnStopsAPopUpInMidAnimation) {
  MakePools();
  auto* animator = ShowImageAndText("+1");
  StepSeconds(1.0f);
  _pools->ReturnAllPooledObjects();
  EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText));
  EXPECT_FALSE(animator->Animating());
  EXPECT_EQ(animator->GetTransform()->LocalScale(), SourceScale);
  // The pop-up is switched off by now, so the search is told to include inactive objects.
  EXPECT_EQ(animator->GetGameObject()->GetComponentInChildren<Text>(true)->GetColor(), TextColor);
  // Shown again at once, it plays a whole new timeline.
  animator = ShowImageAndText("+2");
  // The first run was cut off at 1.0 s. Still playing 1.4 s after the new start and home at 1.55 s
  // shows that none of that earlier time was carried over.
  StepSeconds(1.4f);
  EXPECT_TRUE(animator->Animating());
  StepSeconds(0.15f);
  EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIImageAndText));
}

// The game controller's helpers, with the world's pop-up layer on a world canvas.
class GameControllerPopUpTest : public PoolWorldUIAnimatorTest {
 protected:
  void SetUp() override {
    PoolWorldUIAnimatorTest::SetUp();
    MakePools();
    GameObject::Create("Game Controller")->AddComponent<game::GameController>();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("World Canvas");
    canvas->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
    // Off the origin, so that world and local positions on this canvas differ and a mix-up between
    // them shows in the position checks.
    canvas->GetTransform()->SetPosition({-1.0f, 0.5f, 0.0f});
    GameObject* host = GameObject::Create("World Controller");
    // The world controller gets its fields before its host is switched on. They refer to objects
    // by name, so the canvas, the container and the spawn points are created first.
    host->SetActive(false);
    GameObject::Create("Bee Container");
    GameObject::Create("Initial Spawn Point");
    GameObject::Create("Spawn Point");
    testing_support::SetFields(*host->AddComponent<game::WorldController>(),
                               R"({"_worldCanvasRectTransform": "World Canvas", "_beeContainer": "Bee Container",
                                   "_initialSpawnPoints": ["Initial Spawn Point"], "_spawnPoints": ["Spawn Point"]})");
    host->SetActive(true);
    Step();
  }
};

TEST_F(GameControllerPopUpTest, ImageAndTextPopUpStandsOverTheTargetOnTheWorldsPopUpLayer) {
  game::GameController::Instance()->DisplayWorldUIImageAndTextAndPool(_target, {0.0f, 0.5f, 0.0f}, "+1");
  Transform* layer = game::WorldController::Instance()->PoolWorldUIContainerRectTransform();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->ChildCount(), 1);
  GameObject* popUp = layer->GetChild(0)->GetGameObject();
  EXPECT_TRUE(popUp->ActiveInHierarchy());
  // The target's (2, 3, 0) plus the offset (0, 0.5, 0), in world space in spite of the shifted
  // canvas.
  EXPECT_EQ(popUp->GetTransform()->Position(), (Vector3{2.0f, 3.5f, 0.0f}));
  EXPECT_EQ(popUp->GetComponentInChildren<Text>()->GetText(), "+1");
  EXPECT_TRUE(popUp->GetComponent<PoolWorldUIImageAndTextAnimator>()->Animating());
}

TEST_F(GameControllerPopUpTest, ObjectPopUpsGoUnderTheGivenParentAndReturnToTheGivenPool) {
  game::GameController* game = game::GameController::Instance();
  // The order matters: the single pooled copy gets its text in the first pass, and the second
  // pass, which gives none, must find it unchanged.
  for (const bool withText : {true, false}) {
    SCOPED_TRACE(withText ? "with text" : "without text");
    if (withText)
      game->DisplayWorldUIGameObjectAndPool(PoolType::WorldUIGameObject, _elsewhere, _target, {1.0f, 0.0f, 0.0f},
                                            "Combo!");
    else
      game->DisplayWorldUIGameObjectAndPool(PoolType::WorldUIGameObject, _elsewhere, _target, {1.0f, 0.0f, 0.0f});
    ASSERT_EQ(_elsewhere->ChildCount(), 1);
    GameObject* popUp = _elsewhere->GetChild(0)->GetGameObject();
    EXPECT_EQ(popUp->GetTransform()->Position(), (Vector3{3.0f, 3.0f, 0.0f}));
    EXPECT_EQ(popUp->GetComponentInChildren<Text>()->GetText(), "Combo!") << "the second keeps the first's text";
    auto* animator = popUp->GetComponent<PoolWorldUIGameObjectAnimator>();
    EXPECT_TRUE(animator->Animating());
    // Past the 1.5 s end, so the pop-up leaves the given parent and the next pass again finds
    // exactly one child there.
    StepSeconds(1.55f);
    EXPECT_TRUE(InItsPool(animator, PoolType::WorldUIGameObject));
  }
}

}  // namespace
