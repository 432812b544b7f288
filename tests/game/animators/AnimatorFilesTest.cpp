/*
 * Loads animators from scene text, the way a designer's file reaches the game, and checks both
 * that good fields drive the motion and that bad ones refuse the file. SetUp registers the
 * component types, Load builds the scene through the engine's scene list and hands back the
 * problems found, and Find fetches the live components by object name. The registration has to
 * come before Load, because the file names its components by type. Times are counted by the
 * fixture's fake clock, which Load sets back to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "game/animators/TransformPunchScaleAnimator.h"
#include "game/animators/TransformScaleAnimator.h"
#include "game/animators/TransformWorldPositionAnimator.h"
#include "game/animators/UIButtonAndroidNativeAnimation.h"
#include "game/animators/UIButtonSpecialPlayGameAnimation.h"
#include "game/animators/UIImageColorAnimator.h"
#include "game/animators/UIImageSpriteAnimator.h"
#include "game/animators/UIRectTransformAnchoredPositionAnimator.h"
#include "game/animators/UIRectTransformDoubleScaleAnimator.h"
#include "game/animators/UIRectTransformFullRotationAnimator.h"
#include "game/animators/UIRectTransformPunchScaleAnimator.h"
#include "game/animators/UIRectTransformRotationAnimator.h"
#include "game/animators/UIRectTransformScaleAnimator.h"
#include "game/animators/UIRectTransformSizeDeltaAnimator.h"
#include "game/animators/UITextAlphaAnimator.h"
#include "game/animators/UITextColorAnimator.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFiles.h"
#include "platform/scene/SceneProblem.h"

using namespace engine;
using namespace game;

namespace {

// Animators as a designer writes them into a scene file: a menu with a pulsing play
// button, a spinning sun and a pointing hand that walks between two marks.
const char* const MenuScene = R"({"children": [
  {"name": "Menu", "rect": {"sizeDelta": [400, 600]}, "children": [
    {"name": "Play Button", "rect": {"sizeDelta": [200, 80]}, "components": [
      {"type": "Image"}, {"type": "Button"},
      {"type": "UIButtonSpecialPlayGameAnimation", "_animationScale": [1.1, 1.1], "_ease": "Linear",
       "_animateOnStart": true, "_animateOnEnable": true}]},
    {"name": "Sun", "rect": {}, "components": [
      {"type": "UIRectTransformFullRotationAnimator", "_rotateDirectionType": "Backwards", "_duration": 2,
       "_animateOnStart": true}]},
    {"name": "Marks", "rect": {}, "children": [
      {"name": "Start", "rect": {"anchoredPosition": [0, 0]}},
      {"name": "Play", "rect": {"anchoredPosition": [100, 0]}}]},
    {"name": "Hand", "rect": {"anchoredPosition": [0, 0]}, "components": [
      {"type": "UIRectTransformAnchoredPositionAnimator", "_animateOnStart": true,
       "_uiRectTransformAnchoredPositionAnimatorDataArray": [
         {"Position": "Menu/Marks/Start", "Duration": 0.5},
         {"Position": "Menu/Marks/Play", "Duration": 1, "EaseType": "Linear"}]}]}
  ]}
]})";

// Adds scene loading to the animator fixture. Tests here use Load in place of Make, so the field
// values pass through the file reader and its checks instead of being set on the object directly.
class AnimatorFilesTest : public animator_test::AnimatorFixture {
 public:
  // The base SetUp runs first so that the engine is up before the types are added. The registry is
  // a global one, and a test that calls SetUp again registers the same types again. An animator
  // used in a scene here needs its line in this list.
  void SetUp() override {
    AnimatorFixture::SetUp();
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<TransformPunchScaleAnimator>();
    registry.Register<TransformScaleAnimator>();
    registry.Register<UIImageColorAnimator>();
    registry.Register<UIImageSpriteAnimator>();
    registry.Register<UIRectTransformDoubleScaleAnimator>();
    registry.Register<UIRectTransformFullRotationAnimator>();
    registry.Register<UIRectTransformPunchScaleAnimator>();
    registry.Register<UIRectTransformRotationAnimator>();
    registry.Register<UIRectTransformScaleAnimator>();
    registry.Register<UIRectTransformSizeDeltaAnimator>();
    registry.Register<UITextAlphaAnimator>();
    registry.Register<UITextColorAnimator>();
    registry.Register<TransformWorldPositionAnimator>();
    registry.Register<UIRectTransformAnchoredPositionAnimator>();
    registry.Register<UIButtonAndroidNativeAnimation>();
    registry.Register<UIButtonSpecialPlayGameAnimation>();
  }

  // Makes the scene file the live scene; the problems when it is refused.
  std::vector<std::string> Load(const std::string& json) {
    std::vector<std::string> problems;
    // The builder holds references to the local problem list and to the json argument, so it must
    // run before Load returns. ActivateNow below sees to that; activating this entry later would
    // reach dead objects.
    Engine().Scenes().Register("Menu", {nullptr, [&](Scene&) {
                                          try {
                                            Engine().Module<SceneFiles>().BuildScene(SceneJson::parse(json),
                                                                                     "scenes/Menu.json");
                                          } catch (const SceneFileError& error) {
                                            // The problems are copied out as text here because the
                                            // exception is the one place that carries them. The
                                            // rethrow then still tells the scene list that the
                                            // build failed, so a half-built scene is not taken for
                                            // a good one.
                                            for (const SceneProblem& p : error.Problems()) problems.push_back(p.Text());
                                            throw;
                                          }
                                        }});
    Engine().Scenes().ActivateNow("Menu");
    // Zeroes the clock after the scene is live, so that RunUntil in the tests counts from the
    // load. The animators' Start hooks run in the frame that follows.
    StartClock();
    return problems;
  }

  template <class T>
  static T* Find(const std::string& name) {
    // Gives null both when no object has the name and when the object lacks the component, so
    // callers check the result before use.
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
};

TEST_F(AnimatorFilesTest, AnimatorsPlayAsTheirFileSaysWithEasesEnumerationsAndWaypointsByName) {
  // Comparing with an empty list, rather than asking whether it is empty, prints the problems
  // themselves when the load fails.
  ASSERT_EQ(std::vector<std::string>{}, Load(MenuScene));
  auto* pulse = Find<UIButtonSpecialPlayGameAnimation>("Play Button");
  auto* sun = Find<UIRectTransformFullRotationAnimator>("Sun");
  auto* hand = Find<UIRectTransformAnchoredPositionAnimator>("Hand");
  ASSERT_TRUE(pulse && sun && hand);
  ASSERT_EQ(2u, hand->Waypoints().size());
  // The file gives a path, Menu/Marks/Play, and the waypoint must hold the transform of that very
  // object, not a copy of its position.
  EXPECT_EQ(GameObject::Find("Play")->GetTransform(), hand->Waypoints()[1].Position.Get());

  RunUntil(0.2);
  // The scale goes from 1 to 1.1, so 1.05 is half the way. Reached at 0.2 s with a linear ease, it
  // means that growing takes 0.4 s, a duration the file leaves at its default.
  EXPECT_NEAR(1.05f, pulse->GetTransform()->LocalScale().x, 1e-3f) << "halfway to 1.1, Linear";
  // The time is absolute: this runs on from 0.2 s to 1.0 s, not for another second.
  RunUntil(1.0);
  EXPECT_NEAR(180.0f, sun->GetTransform()->EulerAngles().z, 0.5f) << "backwards, half a turn in 1 s of 2";
  // The first waypoint takes 0.5 s and lies where the hand already stands. The second leg runs
  // from 0.5 s to 1.5 s, so at 1.0 s the hand is at 50 of 100. One frame moves it by 1 unit and
  // the sun by 1.8 degrees, so the tolerances of 0.5 catch a start that is a single frame off.
  EXPECT_NEAR(50.0f, static_cast<RectTransform*>(hand->GetTransform())->AnchoredPosition().x, 0.5f)
      << "halfway from the start mark to the play mark";
}

TEST_F(AnimatorFilesTest, AMistakeInAnAnimatorsFieldsRefusesTheFileNamingThePlace) {
  struct Case {
    const char* component;
    const char* problem;
  };
  // Each expected text starts with the place of the mistake, counted from zero, down to the entry
  // inside an array; a required field that is absent is reported at its component. The texts are
  // matched as a part of the message, so the list of eases can go on after the two names given
  // here.
  const Case cases[] = {
      {R"({"type": "UIRectTransformPunchScaleAnimator", "_animationElasticity": 2})",
       "/children/0/components/0/_animationElasticity: the value 2 is out of range"},
      {R"({"type": "UIRectTransformFullRotationAnimator", "_rotateAxisType": "W"})",
       "/children/0/components/0/_rotateAxisType: \"W\" is not one of X, Y, Z"},
      {R"({"type": "UITextAlphaAnimator", "_ease": "OutSlowly"})",
       "/children/0/components/0/_ease: \"OutSlowly\" is not one of Linear, InSine"},
      {R"({"type": "UIRectTransformScaleAnimator", "_duration": -0.4})",
       "/children/0/components/0/_duration: the value -0.4 is out of range"},
      {R"({"type": "TransformWorldPositionAnimator",
           "_transformWorldPositionAnimatorDataArray": [{"Position": "Nowhere"}]})",
       "/children/0/components/0/_transformWorldPositionAnimatorDataArray/0/Position: no object at \"Nowhere\""},
      {R"({"type": "UIRectTransformAnchoredPositionAnimator"})",
       "/children/0/components/0: the field \"_uiRectTransformAnchoredPositionAnimatorDataArray\" must be set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // Every case gets a fresh engine. The framework has already called SetUp once, so tearing down
    // first keeps the calls in pairs, and its final TearDown closes the last case.
    TearDown();
    SetUp();
    const std::vector<std::string> problems =
        Load(std::string(R"({"children": [{"name": "Widget", "rect": {}, "components": [)") + c.component + "]}]}");
    // Exactly one problem is wanted, so a mistake must not set off follow-up reports. The
    // assertion also guards the index below, and a failure ends the test without trying the
    // remaining cases.
    ASSERT_EQ(1u, problems.size());
    EXPECT_NE(std::string::npos, problems[0].find(std::string("scenes/Menu.json: ") + c.problem)) << problems[0];
  }
}

}  // namespace
