/*
 * Opens the demo and widgets scenes in a test engine, steps frames by hand and reads the result
 * from components found by object name. The demo tests follow a timeline in game time, checking
 * shortly before and shortly after each expected change. The widgets tests press and set controls
 * directly, then read the labels and sizes that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/SceneCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// The two showcases as the game opens them with --scene: built from scenes/Demo.json and
// scenes/Widgets.json, run at 60 frames a second.
class ShowcaseScenesTest : public testing_support::EngineFixture {
 protected:
  // Registers the scenes first, since one is activated by its name. The ASSERT leaves only this
  // helper: after a failed load the test itself goes on.
  void Open(const std::string& scene) {
    app::RegisterScenes(Engine().Scenes());
    ASSERT_TRUE(Engine().Scenes().ActivateNow(scene)) << Engine().Scenes().LastLoadError();
  }
  // A missing object is recorded as a failure and gives null. A missing component gives null
  // without a failure, which is why tests that keep the pointers assert them before use.
  template <class T>
  static T* Find(const char* name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(nullptr, object) << name;
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Steps until `seconds` of game time have passed since the scene opened.
  void RunUntil(double seconds) {
    while (engine::Time::TimeSinceLevelLoad() + 1e-9 < seconds) Step();
  }
};

// The beats fall at 0, 2 and 4 seconds. The first sets off fire and smoke while the sun stays
// idle; the shake is expected from the second beat on.
TEST_F(ShowcaseScenesTest, TheDemoExplodesAtOnceThenEveryTwoSecondsWithTheSunShaking) {
  Open("Demo");
  Step();
  auto* sun = Find<engine::Animator>("Sun");
  auto* explosion = Find<engine::ParticleSystem>("Explosion");
  auto* smoke = Find<engine::ParticleSystem>("Smoke");
  ASSERT_TRUE(sun && explosion && smoke);
  EXPECT_TRUE(explosion->IsPlaying());
  EXPECT_GT(explosion->ParticleCount(), 0);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_TRUE(sun->IsInState("Idle"));

  // Fire and smoke have burnt out before the next beat.
  RunUntil(1.9);
  // Asks for IsAlive, so that particles still in the air count too. With both burnt out here, the
  // playing seen at 2.1 must come from a new beat.
  EXPECT_FALSE(explosion->IsAlive());
  EXPECT_FALSE(smoke->IsAlive());
  EXPECT_TRUE(sun->IsInState("Idle"));

  // A tenth of a second past the beat, about six frames, leaves room for the start without
  // reaching the end of the shake.
  RunUntil(2.1);
  EXPECT_TRUE(sun->IsInState("Shake"));
  EXPECT_TRUE(explosion->IsPlaying());
  EXPECT_TRUE(smoke->IsPlaying());
  // The shake plays once and the slow turn comes back.
  RunUntil(2.7);
  EXPECT_TRUE(sun->IsInState("Idle"));
  RunUntil(4.1);
  EXPECT_TRUE(sun->IsInState("Shake"));
}

TEST_F(ShowcaseScenesTest, TheDemoHeartbeatGoesOnWhenTheSunIsGone) {
  Open("Demo");
  Step();
  // Removed after the first beat and before the second, so the beat at 2 seconds is the one that
  // must manage without the sun.
  GameObject::Destroy(GameObject::Find("Sun"));
  RunUntil(2.1);
  EXPECT_EQ(nullptr, GameObject::Find("Sun"));
  EXPECT_TRUE(Find<engine::ParticleSystem>("Explosion")->IsPlaying());
}

// The way it faces is read from the sign of the x scale: positive while it walks right, negative
// once it has turned. At 0.75 seconds it is 0.8 units to the right, at 3 seconds back where it
// began.
TEST_F(ShowcaseScenesTest, TheDemoLadybirdWalksAcrossAndTurnsRound) {
  Open("Demo");
  GameObject* ladybird = GameObject::Find("Ladybird");
  ASSERT_NE(nullptr, ladybird);
  const float startX = ladybird->GetTransform()->Position().x;
  RunUntil(0.75);
  EXPECT_NEAR(startX + 0.8f, ladybird->GetTransform()->Position().x, 0.05f);
  EXPECT_GT(ladybird->GetTransform()->LocalScale().x, 0.0f);
  RunUntil(3.0);
  EXPECT_NEAR(startX, ladybird->GetTransform()->Position().x, 0.05f);
  EXPECT_LT(ladybird->GetTransform()->LocalScale().x, 0.0f);
}

TEST_F(ShowcaseScenesTest, TheWidgetsScreenCountsTapsAndShowsTheSlider) {
  Open("Widgets");
  Step(2);
  auto* taps = Find<engine::Text>("Taps Label");
  auto* volume = Find<engine::Text>("Volume Label");
  auto* slider = Find<engine::Slider>("Music Slider");
  ASSERT_TRUE(taps && volume && slider);
  // Nothing has touched the slider yet, so the label must have taken the value the slider started
  // with.
  EXPECT_EQ("Music 60%", volume->GetText());

  Find<engine::Button>("Play Button")->Press();
  Find<engine::Button>("Play Button")->Press();
  Find<engine::Button>("Locked Button")->Press();  // not interactable: nothing
  // Three presses but a count of two, as the locked button adds nothing. The text is compared with
  // its colour and bold tags.
  EXPECT_EQ("Taps: <color=#FFC700><b>2</b></color>", taps->GetText());

  slider->SetValue(0.25f);
  // The label is read only after a frame has passed since the slider moved.
  Step();
  EXPECT_EQ("Music 25%", volume->GetText());
}

TEST_F(ShowcaseScenesTest, TheWidgetsScreenSetsItsWidgetsUpFromTheFile) {
  Open("Widgets");
  Step(3);
  EXPECT_TRUE(Find<engine::Dropdown>("Open Month Dropdown")->IsExpanded());
  EXPECT_FALSE(Find<engine::Dropdown>("Month Dropdown")->IsExpanded());
  EXPECT_EQ(4, Find<engine::Dropdown>("Open Month Dropdown")->Value());

  // The clock sweeps once every four seconds of real time.
  const double cycle = engine::Time::RealtimeSinceStartup() / 4.0;
  // Only the part after the whole sweeps counts: at 5 seconds the cycle is 1.25 and the fill 0.25.
  // The tolerance of 0.02 is 0.08 seconds of the sweep.
  EXPECT_NEAR(cycle - std::floor(cycle), Find<engine::Image>("Radial Fill")->FillAmount(), 0.02);

  // The debug-style panel is as big as its two lines and its padding ask, in the
  // bottom-left corner.
  auto* panel = static_cast<engine::RectTransform*>(GameObject::Find("Bottom Left")->GetTransform());
  // The cast is not checked at run time, so the panel's first child has to be a widget with a
  // RectTransform.
  auto* line = static_cast<engine::RectTransform*>(panel->Children().front());
  EXPECT_GT(panel->SizeDelta().x, 100.0f);
  // The 8 is the padding of both sides together, so the width follows the line of text. The height
  // must exceed two lines, as padding is added there too.
  EXPECT_NEAR(line->SizeDelta().x + 8.0f, panel->SizeDelta().x, 1.0f);
  EXPECT_GT(panel->SizeDelta().y, 2.0f * line->SizeDelta().y);
}

}  // namespace
