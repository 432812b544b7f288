/*
 * Steps a live engine in frames of 1/16 s and compares tweened values with numbers worked out by
 * hand. A test makes its tweens through a probe component or a transform, advances by a count of
 * frames, then reads the value, the handle's state and the callback counters. Durations are powers
 * of two in seconds, so a frame count divides them evenly: 0.5 s is 8 frames, 0.25 s is 4. Later
 * tests cover stale handles, callbacks that change the set of running tweens, and targets
 * destroyed in mid-play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TweenFixture.h"
#include "platform/core/Time.h"

namespace {

using namespace engine;
using tween_test::Probe;
using tween_test::TweenFixture;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, MovesOverItsDurationAndLandsExactlyOnTheTarget) {
  Transform* t = NewTransform();
  t->SetPosition({1, 0, 0});
  int completions = 0;
  // Linear ease makes progress proportional to frames: after one frame of eight, x is 1 + 2 * 1/8
  // = 1.25, and after four it is 2.
  Tween move = Tweens::Move(t, {3, 0.3f, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  EXPECT_EQ(move.Duration(), 0.5f);

  Frames(1);  // made before the frame: it advances by that frame
  EXPECT_NEAR(t->Position().x, 1.25f, 1e-5f);
  Frames(3);
  EXPECT_NEAR(t->Position().x, 2.0f, 1e-5f);
  EXPECT_TRUE(move.IsPlaying());
  Frames(4);
  // Exact equality is intended: the last step has to write the end value itself, since
  // interpolating towards 0.3 could be off by a rounding error.
  EXPECT_EQ(t->Position(), (Vector3{3, 0.3f, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.IsActive());
  // Extra frames show that a finished tween doesn't report its completion again.
  Frames(5);
  EXPECT_EQ(completions, 1);
}

// Four of eight frames is t = 0.5, where OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad gives 0.5 *
// 0.5 = 0.25. The default applies to tweens made after it is set, so the second half needs a new
// one.
TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChanged) {
  Probe* p = NewProbe();
  p->TweenValue(1.0f, 0.5f);
  Frames(4);
  EXPECT_NEAR(p->value, 0.75f, 1e-5f);

  Manager().SetDefaultEase(Ease::InQuad);
  Probe* q = NewProbe();
  q->TweenValue(1.0f, 0.5f);
  Frames(4);
  EXPECT_NEAR(q->value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, DelayWaitsAndTakesItsStartValueWhenItBegins) {
  Probe* p = NewProbe();
  int starts = 0;
  // The target equals the probe's present value of 0, so a start value captured here rather than
  // after the delay would give no movement at all.
  Tween tween = p->TweenValue(0.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { ++starts; });
  Frames(2);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(p->writes, 0);
  p->value = 10.0f;  // changed during the delay: the tween starts from here
  // These frames use up the four-frame delay. The start callback has run, but no playing time has
  // passed yet, so the value is still 10.
  Frames(2);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(p->value, 10.0f);
  // One frame of eight from 10 down to 0 leaves 10 - 10/8 = 8.75. The seven frames after it finish
  // the tween.
  Frames(1);
  EXPECT_NEAR(p->value, 8.75f, 1e-5f);
  Frames(7);
  EXPECT_EQ(p->value, 0.0f);
  EXPECT_EQ(starts, 1);
}

// One row of the loop test: the value expected halfway through the second loop and the value left
// after the last one, for a tween from 0 to 1.
struct LoopCase {
  LoopType type;
  int loops;
  float midSecondLoop;
  float end;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // Yoyo appears with an even and an odd count because the direction of the last loop decides the
  // end: two loops finish back at 0, three at 1. Incremental starts its second loop from 1, hence
  // 1.5 at the middle and 2 at the end.
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 0.5f, 1.0f},
      {LoopType::Yoyo, 2, 0.5f, 0.0f},
      {LoopType::Yoyo, 3, 0.5f, 1.0f},
      {LoopType::Incremental, 2, 1.5f, 2.0f},
  };
  for (const LoopCase& c : cases) {
    Probe* p = NewProbe();
    int steps = 0, completions = 0;
    Tween tween = p->TweenValue(1.0f, 0.25f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completions; });
    Frames(6);  // 0.125 s into the second loop
    EXPECT_NEAR(p->value, c.midSecondLoop, 1e-5f) << static_cast<int>(c.type) << " x" << c.loops;
    // Each loop takes four frames and six are already spent, so this runs two more frames for two
    // loops and six more for three.
    Frames(4 * c.loops - 6);
    EXPECT_EQ(p->value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
  }
}

// A loop count of -1 means no end. 400 frames are 25 s, which is 100 loops of 0.25 s, each
// reporting one step.
TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  Probe* p = NewProbe();
  int steps = 0;
  Tween tween = p->TweenValue(1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  Frames(400);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(steps, 100);
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

// A relative tween adds its end value to the start: (5, 5) plus (1, -1) ends at (6, 4). The two
// overlapping moves on the other object must each add only their own share per frame, giving x = 1
// + 1 + 1 = 3 and y = 2. If either wrote absolute positions, it would wipe out the other's
// progress and the outside change to z.
TEST_F(TweenTest, RelativeMovesByTheEndValueAndAdditiveMovesAddUp) {
  Transform* a = NewTransform();
  a->SetPosition({5, 5, 0});
  Tweens::LocalMove(a, {1, -1, 0}, 0.25f).SetRelative();

  Transform* b = NewTransform();
  b->SetPosition({1, 0, 0});
  Tweens::MoveBy(b, {1, 0, 0}, 0.5f).SetEase(Ease::OutBack);
  Tweens::MoveBy(b, {1, 2, 0}, 0.25f).SetEase(Ease::Linear);
  Frames(2);
  // Something else moving the object meanwhile is kept, not overwritten.
  b->SetPosition(b->Position() + Vector3{0, 0, 7});
  Frames(8);
  EXPECT_EQ(a->Position(), (Vector3{6, 4, 0}));
  EXPECT_NEAR(b->Position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(b->Position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(b->Position().z, 7.0f, 1e-5f);
}

// Two frames bring both probes to 0.25. With time scale 0 the real-time tween still gets its
// remaining six frames and ends, while the other holds. At scale 0.5, four frames count as two,
// taking the game-time tween from 0.25 to 0.5.
TEST_F(TweenTest, GameTimeFreezesWhilePausedRealTimePlaysOn) {
  Probe* game = NewProbe();
  Probe* real = NewProbe();
  game->TweenValue(1.0f, 0.5f).SetEase(Ease::Linear);
  Tween realTween = real->TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  Frames(2);
  Time::SetTimeScale(0.0f);
  Frames(6);
  EXPECT_NEAR(game->value, 0.25f, 1e-5f);
  EXPECT_EQ(real->value, 1.0f);
  EXPECT_FALSE(realTween.IsActive());
  Time::SetTimeScale(0.5f);
  Frames(4);
  EXPECT_NEAR(game->value, 0.5f, 1e-5f);
  Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, PauseHoldsATweenUntilPlay) {
  Probe* p = NewProbe();
  Tween tween = p->TweenValue(1.0f, 0.5f).SetEase(Ease::Linear);
  Frames(2);
  tween.Pause();
  // A paused tween is still active but not playing, so the two queries must be told apart. The ten
  // paused frames don't count: 2 + 6 playing frames make up the full eight.
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  Frames(10);
  EXPECT_NEAR(p->value, 0.25f, 1e-5f);
  tween.Play();
  Frames(6);
  EXPECT_EQ(p->value, 1.0f);
}

// The default mode goes from 350 to 10 by adding 20 degrees. Raw mode interpolates the numbers as
// given, so 0 to -360 makes a full turn and 350 to 10 goes back through 180.
TEST_F(TweenTest, RotationTakesTheShortWayOrTheRawAngles) {
  Transform* shortWay = NewTransform();
  shortWay->SetLocalEulerAngles({0, 0, 350});
  Tweens::Rotate(shortWay, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);

  Transform* raw = NewTransform();
  Tweens::LocalRotate(raw, {0, 0, -360}, 0.5f, RotateMode::Raw).SetEase(Ease::Linear);

  Transform* rawUp = NewTransform();
  rawUp->SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(rawUp, {0, 0, 10}, 0.5f, RotateMode::Raw).SetEase(Ease::Linear);

  Frames(4);
  // Halfway is 350 + 10 = 360. The angle is read back without wrapping to 0, and the test depends
  // on that.
  EXPECT_NEAR(shortWay->EulerAngles().z, 360.0f, 1e-3f);  // through 0, not back through 180
  EXPECT_NEAR(raw->LocalEulerAngles().z, -180.0f, 1e-3f);
  EXPECT_NEAR(rawUp->LocalEulerAngles().z, 180.0f, 1e-3f);
  Frames(4);
  EXPECT_EQ(shortWay->EulerAngles().z, 10.0f);  // lands on the angle asked for
  EXPECT_EQ(raw->LocalEulerAngles().z, -360.0f);
}

// Elasticity decides whether the swing passes below the starting scale: at 1 it must dip under
// 1.9, at 0 it must not. The z scale has no punch and has to stay at 1 throughout.
TEST_F(TweenTest, PunchScaleSwingsAndSettlesExactlyOnItsStart) {
  struct Case {
    float elasticity;
    bool dipsBelowStart;
  };
  for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 1});
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 10, c.elasticity).SetEase(Ease::Linear);
    float low = 2.0f, high = 2.0f;
    // Samples 15 of the 16 frames, leaving the last one to show that the scale returns to its
    // start exactly, not just closely.
    for (int i = 0; i < 15; ++i) {
      Frames(1);
      low = std::min(low, t->LocalScale().x);
      high = std::max(high, t->LocalScale().x);
      EXPECT_EQ(t->LocalScale().z, 1.0f);
    }
    EXPECT_GT(high, 2.25f);
    EXPECT_EQ(low < 2.0f - 0.1f, c.dipsBelowStart) << c.elasticity;
    Frames(1);
    EXPECT_EQ(t->LocalScale(), (Vector3{2, 2, 1}));
  }
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndAMismatchedTypeIsRefused) {
  Transform* t = NewTransform();
  Tweens::Scale(t, 1.0f, 0.25f).From(Vector3{0, 0, 0}).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(t->LocalScale().x, 0.5f, 1e-5f);

  tween_test::LogCapture log;
  // Scale animates a Vector3, so a plain float start value doesn't match. The refusal is seen as
  // exactly one warning or error line, and the capture is created just before so that nothing
  // earlier is counted.
  Tweens::Scale(t, 1.0f, 0.25f).From(0.5f);
  ASSERT_EQ(log.lines.size(), 1u);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
  Probe* stopped = NewProbe();
  Probe* completed = NewProbe();
  int completions = 0;
  Tween a = stopped->TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Tween b = completed->TweenValue(1.0f, 0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Frames(2);
  a.Kill();
  // Killing with true completes first, so only this tween raises the counter; the plain kill above
  // leaves its value at 2/8 = 0.25 and calls nothing.
  b.Kill(true);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completed->value, 1.0f);  // the end of the last (third, forward) loop
  Frames(4);
  EXPECT_NEAR(stopped->value, 0.25f, 1e-5f);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  a.Kill(true);  // over: nothing happens
  EXPECT_EQ(completions, 1);
}

// The kill by target returns how many tweens it ended, here the move and the scale. The frame
// after it shows that the object stays put while the other one moves on.
TEST_F(TweenTest, KillingATargetEndsAllOfItsTweensOnly) {
  Transform* a = NewTransform("A");
  Transform* b = NewTransform("B");
  Tweens::Move(a, {1, 0, 0}, 1.0f);
  Tweens::Scale(a, 2.0f, 1.0f);
  Tween other = Tweens::Move(b, {1, 0, 0}, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(other.IsActive());
  Frames(1);
  EXPECT_EQ(a->Position(), Vector3::Zero());
  EXPECT_GT(b->Position().x, 0.0f);
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsRecord) {
  Probe* p = NewProbe();
  // 0.125 s is two frames, so three are enough to finish this tween and free its record for the
  // next one.
  Tween first = p->TweenValue(1.0f, 0.125f);
  Frames(3);
  ASSERT_FALSE(first.IsActive());
  const size_t pool = Manager().PoolSize();
  Tween second = p->TweenValue(2.0f, 0.5f).SetEase(Ease::Linear);
  EXPECT_EQ(Manager().PoolSize(), pool);  // the finished record was reused
  // Both calls go through the old handle and must do nothing. If they reached the reused record,
  // the kill would end the second tween, or the endless loops would keep it from finishing in
  // eight frames.
  first.Kill();
  first.SetEase(Ease::InBounce).SetLoops(-1);
  EXPECT_TRUE(second.IsActive());
  Frames(8);
  EXPECT_EQ(p->value, 2.0f);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, HandlesOutliveTheEngine) {
  Tween tween = Tweens::Scale(NewTransform(), 2.0f, 1.0f);
  Sequence sequence = Tweens::NewSequence().Append(Tweens::Scale(NewTransform(), 2.0f, 1.0f));
  // Destroys the engine while both handles are still held. Queries, kills and further building on
  // them must then be harmless no-ops.
  _engine.reset();
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
  sequence.AppendInterval(1.0f).Kill();
  tween_test::LogCapture log;
  EXPECT_FALSE(Tweens::Scale(nullptr, 1.0f, 1.0f).IsActive());
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(TweenTest, CallbacksMayStartKillAndCompleteTweens) {
  Transform* t = NewTransform();
  Probe* other = NewProbe();
  Tween running = other->TweenValue(1.0f, 1.0f).SetEase(Ease::Linear);
  Tween follow;
  // The callback captures the handle it is being assigned to. That works because it runs frames
  // later, when the assignment is long done.
  Tween self = Tweens::LocalMove(t, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    running.Kill();
    self.Kill(true);  // already over: no second completion
    follow = Tweens::LocalMove(t, {1, 1, 0}, 0.25f).SetEase(Ease::Linear);
  });
  // The completion falls in the fourth frame. The follow-up made there doesn't advance in that
  // same frame, so the position is still (1, 0, 0); two frames later it is halfway, at y = 0.5.
  // The killed tween keeps its 4/16 = 0.25.
  Frames(4);
  EXPECT_EQ(t->LocalPosition(), (Vector3{1, 0, 0}));
  EXPECT_FALSE(running.IsActive());
  EXPECT_TRUE(follow.IsActive());  // starts with the next frame
  Frames(2);
  EXPECT_NEAR(t->LocalPosition().y, 0.5f, 1e-5f);
  EXPECT_NEAR(other->value, 0.25f, 1e-5f);
}

// Three loops of two frames give three step reports. The first call swaps in a new callback while
// it is itself running, so the old one counts once and the new one twice.
TEST_F(TweenTest, ACallbackMayReplaceItself) {
  Probe* p = NewProbe();
  int first = 0, second = 0;
  Tween tween;
  tween = p->TweenValue(1.0f, 0.125f).SetLoops(3).OnStepComplete([&] {
    ++first;
    tween.OnStepComplete([&] { ++second; });
  });
  Frames(6);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, ACallbackMayKillEverythingAndMakeManyTweens) {
  std::vector<Probe*> probes;
  for (int i = 0; i < 8; ++i) probes.push_back(NewProbe());
  for (Probe* p : probes) p->TweenValue(1.0f, 1.0f);
  std::vector<Tween> made;
  // The interval ends on the second frame, and the callback then kills every tween, including the
  // sequence that is calling it, before making 600 new ones.
  Tweens::NewSequence().AppendInterval(0.125f).AppendCallback([&] {
    Tweens::KillAll();
    // Enough to grow the pool while tweens are running.
    for (int i = 0; i < 600; ++i)
      made.push_back(probes[static_cast<size_t>(i) % probes.size()]->TweenValue(5.0f, 0.0625f));
  });
  Frames(2);
  EXPECT_EQ(made.size(), 600u);
  // The new tweens mustn't advance in the frame that made them, so the value is still that of the
  // old tween. One more frame is their whole duration, after which all probes read 5 and no tween
  // is left.
  EXPECT_LT(probes[0]->value, 1.0f);
  Frames(1);
  for (Probe* p : probes) EXPECT_EQ(p->value, 5.0f);
  EXPECT_EQ(Manager().ActiveCount(), 0u);
}

// ---- destroyed targets (these run clean under AddressSanitizer) ------------------

TEST_F(TweenTest, ATweenOnADestroyedTargetIsDroppedUntouched) {
  Probe* p = NewProbe();
  int completions = 0;
  Tween tween = p->TweenValue(1.0f, 0.5f).OnComplete([&] { ++completions; });
  // Targets the transform instead of the probe, so both a component and the object's own transform
  // are covered as targets that vanish.
  Tween viaObject = Tweens::Scale(p->GetTransform(), 3.0f, 0.5f).OnComplete([&] { ++completions; });
  Frames(2);
  GameObject::Destroy(p->GetGameObject());  // gone at the end of this frame
  // Twelve frames in total exceed the eight these tweens need, so a completion count of 0 shows
  // that they were dropped and not finished. Even a completing kill afterwards calls nothing.
  Frames(10);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(viaObject.IsActive());
  EXPECT_EQ(completions, 0);
  tween.Kill(true);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ATargetDestroyedWhileTweensRunIsNeverTouchedAgain) {
  Probe* victim = NewProbe("Victim");
  Probe* killer = NewProbe("Killer");
  int victimCompletions = 0;
  // The killer's first loop ends on the third frame and destroys the victim there and then,
  // between the victim's own steps of that frame and of later frames.
  killer->TweenValue(1.0f, 0.125f).SetLoops(2).OnStepComplete([&] {
    if (victim) Engine().DestroyImmediate(victim->GetGameObject());
    // Clearing the pointer stops the killer's second loop from destroying the same object again.
    victim = nullptr;
  });
  Tween late = victim->TweenValue(1.0f, 0.5f).OnComplete([&] { ++victimCompletions; });
  // The link ends the whole sequence together with the victim. Without it the sequence would
  // outlive the lost step and its callback would raise the counter.
  Sequence chained = Tweens::NewSequence()
                         .Append(victim->TweenValue(2.0f, 0.25f))
                         .AppendCallback([&] { ++victimCompletions; })
                         .SetLink(victim);
  Frames(12);
  EXPECT_FALSE(late.IsActive());
  EXPECT_FALSE(chained.IsActive());
  EXPECT_EQ(victimCompletions, 0);
}

// With no link, losing a target costs only that target's steps. The sequence still takes its time,
// so the joined tween reaches 1, the callback runs once, and the 13 frames cover both 4-frame
// parts.
TEST_F(TweenTest, ASequencePlaysOnWhenOneOfItsStepsLosesItsTarget) {
  Probe* doomed = NewProbe("Doomed");
  Probe* kept = NewProbe("Kept");
  int calls = 0;
  Sequence sequence = Tweens::NewSequence()
                          .Append(doomed->TweenValue(1.0f, 0.25f))
                          .Join(kept->TweenValue(1.0f, 0.25f))
                          .AppendCallback([&] { ++calls; })
                          .Append(doomed->TweenValue(0.0f, 0.25f));
  Frames(1);
  GameObject::Destroy(doomed->GetGameObject());
  Frames(12);
  EXPECT_EQ(kept->value, 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
