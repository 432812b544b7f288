/*
 * Drives an Animator frame by frame through small state machines and reads the effect from the
 * object's Transform or sprite. Parameters set by a test are looked at in the next Step, where a
 * matching transition changes the state and the state's clip then poses the object. Clips work
 * from the pose the object had at the start, which has to return exactly when a clip no longer
 * applies. Later tests build their own animators to cover child sprites, real time and wrong
 * parameter names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using engine::Vector3;
using Mode = Animator::Condition::Mode;

// A hive-like object: idle, and a 0.25 s shake on the trigger "Move".
class AnimatorTest : public testing_support::EngineFixture {
 protected:
  // The object starts away from the origin so that a clip writing absolute positions would show.
  // Idle is added first and so is the state the animator begins in.
  void SetUp() override {
    EngineFixture::SetUp();
    _object = GameObject::Create("Hive");
    _object->GetTransform()->SetLocalPosition({2, 3, 0});
    _animator = _object->AddComponent<Animator>();
    _animator->AddParameter("Move", Animator::ParameterType::Trigger);
    _animator->AddParameter("Walk", Animator::ParameterType::Bool);
    _animator->AddState(AnimationClip("Idle", 1.0f, true));
    AnimationClip shake("Shake", 0.25f);
    // The empty track name means the animated object itself. Position keys are offsets: 0.5 at the
    // peak takes x from 2 to 2.5, and the empty keys at both ends mean no offset.
    shake.Track("").position = {{0, {}}, {0.125f, {0.5f, 0, 0}}, {0.25f, {}}};
    _animator->AddState(shake);
    AnimationClip walk("Walk", 1.0f, true);
    walk.Track("").scale = {{0, {1, 1, 1}}, {0.5f, {2, 1, 1}}, {1, {1, 1, 1}}};
    _animator->AddState(walk);
    _animator->AddTransition({"Idle", "Shake", {{"Move", Mode::If}}});
    // Has no condition: the shake plays to its full length of 0.25 s and then returns to Idle by
    // itself.
    _animator->AddTransition({"Shake", "Idle", {}, true, 1.0f});
    // The empty source name ties this transition to no single state.
    _animator->AddTransition({"", "Walk", {{"Walk", Mode::If}}});
    _animator->AddTransition({"Walk", "Idle", {{"Walk", Mode::IfNot}}});
  }

  // Runs frames and counts how often the animator entered the state.
  int EntriesInto(const std::string& state, int frames) {
    // Counts entries, not frames spent in the state: a shake covers about 15 frames at 60 a second
    // but must count once.
    int entries = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      // A transition starts its state at time 0 in the frame it happens.
      if (_animator->IsInState(state) && _animator->StateTime() == 0.0f) ++entries;
    }
    return entries;
  }

  GameObject* _object = nullptr;
  Animator* _animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnce) {
  Step();
  EXPECT_TRUE(_animator->IsInState("Idle"));
  _animator->SetTrigger("Move");
  _animator->SetTrigger("Move");  // set twice before use: still one shake
  // One second has room for several shakes of 0.25 s, so a count of 1 shows that two calls to
  // SetTrigger do not queue up.
  EXPECT_EQ(1, EntriesInto("Shake", 60));
  EXPECT_TRUE(_animator->IsInState("Idle"));
  EXPECT_EQ(0, EntriesInto("Shake", 60)) << "the trigger was consumed";
}

TEST_F(AnimatorTest, ATriggerSetWhereNoTransitionUsesItWaitsForOne) {
  Step();
  _animator->SetTrigger("Move");
  Step();
  ASSERT_TRUE(_animator->IsInState("Shake"));
  _animator->SetTrigger("Move");  // no transition out of Shake uses it
  // The running shake was entered before the counting began, so the one entry found is the shake
  // from the waiting trigger.
  EXPECT_EQ(1, EntriesInto("Shake", 60)) << "one more shake once back in Idle, then none";
  _animator->SetTrigger("Move");
  // Withdraws the trigger before any frame has seen it, so Idle is not left.
  _animator->ResetTrigger("Move");
  EXPECT_EQ(0, EntriesInto("Shake", 30));
}

TEST_F(AnimatorTest, ClipsMoveRelativeToTheStartingPoseAndRestoreIt) {
  Step();
  _animator->SetTrigger("Move");
  Step(8);  // about 0.133 s into the shake: near its peak
  // The peak is at 0.125 s and the frame does not fall exactly on it, hence the tolerance. The
  // keys leave y at 0 offset, so it can be compared closely.
  EXPECT_NEAR(2.5f, _object->GetTransform()->LocalPosition().x, 0.05f);
  EXPECT_FLOAT_EQ(3.0f, _object->GetTransform()->LocalPosition().y);
  Step(30);
  // Exactly the starting x again: offsets must not pile up from one frame or shake to the next.
  EXPECT_FLOAT_EQ(2.0f, _object->GetTransform()->LocalPosition().x);

  _animator->SetBool("Walk", true);
  Step(30);  // half a walk cycle: scale x doubled
  EXPECT_TRUE(_animator->IsInState("Walk"));
  EXPECT_NEAR(2.0f, _object->GetTransform()->LocalScale().x, 0.05f);
  _animator->SetEnabled(false);
  // No Step in between: the pose is put back by the call to SetEnabled itself.
  EXPECT_EQ(Vector3(1, 1, 1), _object->GetTransform()->LocalScale()) << "disabling puts the pose back";
  const Vector3 frozen = _object->GetTransform()->LocalScale();
  Step(10);
  EXPECT_EQ(frozen, _object->GetTransform()->LocalScale()) << "a disabled animator does not run";
  // Enabling starts the state machine over but keeps the parameters, so the bool that is still
  // true leads back into Walk within one frame.
  _animator->SetEnabled(true);
  Step();
  EXPECT_TRUE(_animator->IsInState("Walk")) << "enabled again from the default state, Walk still set";
  _animator->SetBool("Walk", false);
  Step();
  EXPECT_TRUE(_animator->IsInState("Idle"));
  // Idle has no tracks of its own, so this scale can only come from the stored starting pose.
  EXPECT_EQ(Vector3(1, 1, 1), _object->GetTransform()->LocalScale());
}

TEST_F(AnimatorTest, SpriteKeysSwapTheChildsPicture) {
  GameObject* walker = GameObject::Create("Walker");
  // The child's own picture is part of the starting pose and comes back when the animator is
  // disabled.
  auto* body = GameObject::Create("Body", walker->GetTransform())
                   ->AddComponent<engine::SpriteRenderer>(engine::Sprite("demo/ladybird.svg"));
  auto* animator = walker->AddComponent<Animator>();
  AnimationClip steps("Steps", 0.4f, true);
  // The track name selects the child called "Body". A picture cannot be blended, so each key holds
  // until the next: at 0.217 s the second is shown, and 0.417 s wraps to 0.017 s and the first
  // again.
  steps.Track("Body").sprite = {{0, engine::Sprite("demo/ladybird-step.svg")},
                                {0.2f, engine::Sprite("demo/bubble.svg")}};
  animator->AddState(steps);
  Step();
  EXPECT_EQ("demo/ladybird-step.svg", body->GetSprite().file);
  Step(12);  // 0.217 s
  EXPECT_EQ("demo/bubble.svg", body->GetSprite().file);
  Step(12);  // 0.417 s: looped
  EXPECT_EQ("demo/ladybird-step.svg", body->GetSprite().file);
  animator->SetEnabled(false);
  EXPECT_EQ("demo/ladybird.svg", body->GetSprite().file);
}

TEST_F(AnimatorTest, AGameOverPoseHoldsOnRealTimeUntilItsEnd) {
  // The game-over screen stops game time; the character's animator runs on real time.
  GameObject* character = GameObject::Create("Character");
  auto* animator = character->AddComponent<Animator>();
  animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  animator->AddParameter("GameOver", Animator::ParameterType::Trigger);
  animator->AddParameter("End", Animator::ParameterType::Trigger);
  animator->AddState(AnimationClip("Idle", 1.0f, true));
  // Not looping, and no transition leaves it on time alone, so the last key stays in force until
  // "End" is set.
  AnimationClip pose("GameOver", 0.5f);  // slumps and stays slumped
  pose.Track("").rotation = {{0, 0}, {0.5f, -20}};
  animator->AddState(pose);
  animator->AddTransition({"", "GameOver", {{"GameOver", Mode::If}}});
  animator->AddTransition({"GameOver", "Idle", {{"End", Mode::If}}});

  engine::Time::SetTimeScale(0.0f);
  Step();
  animator->SetTrigger("GameOver");
  // About one second of real time, twice the clip's length, while game time stands still. A
  // looping clip would have moved off -20 by now.
  Step(60);
  EXPECT_TRUE(animator->IsInState("GameOver"));
  EXPECT_FLOAT_EQ(-20.0f, character->GetTransform()->LocalEulerAngles().z) << "the pose holds at the clip's end";
  animator->SetTrigger("End");
  Step();
  // Restored only after the step, so leaving the pose is also shown to work with game time
  // stopped.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FLOAT_EQ(0.0f, character->GetTransform()->LocalEulerAngles().z);
}

TEST_F(AnimatorTest, UnknownParametersAreLoggedAndIgnored) {
  std::vector<std::string> warnings;
  // Takes log lines of every type, so any further line logged during the two calls would upset the
  // count of 2.
  const int token = engine::LogStream::Subscribe(
      [&](engine::LogType, std::string_view message, std::string_view) { warnings.emplace_back(message); });
  _animator->SetBool("Run", true);
  _animator->SetTrigger("Walk");  // a bool, not a trigger
  // Comes before the ASSERT, which may return early: the subscriber refers to the local vector and
  // must not outlive it.
  engine::LogStream::Unsubscribe(token);
  ASSERT_EQ(2u, warnings.size());
  EXPECT_NE(std::string::npos, warnings[0].find("\"Run\""));
  EXPECT_NE(std::string::npos, warnings[0].find("\"Hive\""));
  // SetTrigger on a bool is refused outright and does not set the bool as a side effect.
  EXPECT_FALSE(_animator->GetBool("Walk"));
}

}  // namespace
