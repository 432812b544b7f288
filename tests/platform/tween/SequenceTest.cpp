/*
 * Checks how sequences place tweens, pauses and callbacks on one timeline and play them through
 * loops, easing, nesting, killing and completion. A test builds a sequence, steps frames through
 * the fixture and compares values or the frame numbers at which callbacks ran. A frame lasts
 * 0.0625 s, so 0.25 s is four frames, and these binary fractions add up exactly. Steps can be
 * added only until the sequence starts to play. Several tests rely on a step reading its start
 * value when its turn comes and not when it is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Time.h"

namespace {

using namespace engine;
using tween_test::Probe;
using tween_test::TweenFixture;

class SequenceTest : public TweenFixture {
 protected:
  // Steps `count` frames, noting after each the frame number and the probes' values.
  std::vector<std::vector<float>> Record(int count, const std::vector<Probe*>& probes) {
    // One row per frame, with the probes in the order given. Rows count from 0 and frames from 1,
    // so rows[3] holds the values after frame 4.
    std::vector<std::vector<float>> rows;
    for (int i = 0; i < count; ++i) {
      Frames(1);
      std::vector<float> row;
      for (const Probe* p : probes) row.push_back(p->value);
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(SequenceTest, StepsPlayAtTheirTimesWithIntervalsAndCallbacks) {
  Probe* a = NewProbe("A");
  Probe* b = NewProbe("B");
  Probe* c = NewProbe("C");
  Probe* d = NewProbe("D");
  std::vector<std::string> calls;
  int completions = 0;
  // Join starts c together with b at 0.5 s, and c's 0.5 s bring the total to 1.0 s. Insert places
  // d at 0.125 s from the start; it ends at 0.125 + 0.0625 + 0.125 = 0.3125 s and so adds nothing
  // to the length.
  Sequence sequence = Tweens::NewSequence()
                          .AppendCallback([&] { calls.push_back("start@" + std::to_string(Time::FrameCount())); })
                          .Append(a->TweenValue(1.0f, 0.25f).SetEase(Ease::Linear))
                          .AppendInterval(0.25f)
                          .AppendCallback([&] { calls.push_back("pause over@" + std::to_string(Time::FrameCount())); })
                          .Append(b->TweenValue(1.0f, 0.25f).SetEase(Ease::Linear))
                          .Join(c->TweenValue(2.0f, 0.5f).SetEase(Ease::Linear))
                          .Insert(0.125f, d->TweenValue(1.0f, 0.125f).SetEase(Ease::Linear).SetDelay(0.0625f))
                          .OnComplete([&] { ++completions; });
  EXPECT_EQ(sequence.Duration(), 1.0f);

  const auto rows = Record(16, {a, b, c, d});
  // a plays over frames 1-4, nothing moves in 5-8, b over 9-12 alongside c over 9-16;
  // d waits out its own delay after its slot opens at 0.125 s and plays over frames 4-5.
  EXPECT_NEAR(rows[1][0], 0.5f, 1e-5f);
  EXPECT_EQ(rows[3][0], 1.0f);
  EXPECT_EQ(rows[2][3], 0.0f);
  EXPECT_NEAR(rows[3][3], 0.5f, 1e-5f);
  EXPECT_EQ(rows[4][3], 1.0f);
  EXPECT_EQ(rows[7][1], 0.0f);
  EXPECT_NEAR(rows[9][1], 0.5f, 1e-5f);
  EXPECT_NEAR(rows[9][2], 0.5f, 1e-5f);
  EXPECT_EQ(rows[11][1], 1.0f);
  EXPECT_EQ(rows[15][2], 2.0f);
  // The first callback sits at time 0 yet runs on the first frame, not while the sequence is
  // built. The second sits at 0.5 s, which frame 8 reaches.
  EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "pause over@8"}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, EachStepStartsFromWhereTheStepBeforeLeftIt) {
  // A pulse that loops: up to 1.5, back to the scale it started from, again and again.
  Transform* t = NewTransform();
  // The second step must take its start of 1.5 when its turn comes. Had it read the scale while
  // being built, it would run from 1 to 1 and the pulse would snap back.
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 1.5f, 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(t, 1.0f, 0.25f).SetEase(Ease::Linear))
      .SetLoops(-1);
  std::vector<float> xs;
  for (int i = 0; i < 16; ++i) {
    Frames(1);
    xs.push_back(t->LocalScale().x);
  }
  // One loop is 0.5 s or eight frames, and the scale changes by 0.5 / 4 = 0.125 in each. Sixteen
  // frames cover two loops, so the list is used twice.
  const std::vector<float> loop{1.125f, 1.25f, 1.375f, 1.5f, 1.375f, 1.25f, 1.125f, 1.0f};
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], loop[i % 8], 1e-5f) << "frame " << i + 1;
}

TEST_F(SequenceTest, AFinishedStepLetsGoOfThePropertyItShares) {
  Probe* p = NewProbe();
  // The long step covers 0 to 1 s and the inserted one 0.25 to 0.5 s, on the same value. Frame 8
  // is where the inserted step ends, and frame 12 stands at 0.75 s of the long one.
  Tweens::NewSequence()
      .Append(p->TweenValue(1.0f, 1.0f).SetEase(Ease::Linear))
      .Insert(0.25f, p->TweenValue(5.0f, 0.25f).SetEase(Ease::Linear));
  const auto rows = Record(12, {p});
  EXPECT_EQ(rows[7][0], 5.0f);             // the inserted step wins while it plays
  EXPECT_NEAR(rows[11][0], 0.75f, 1e-5f);  // then the long one carries on
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwardsAndCallbacksFireEachWay) {
  Probe* p = NewProbe();
  std::vector<int64_t> callbackFrames;
  Sequence sequence = Tweens::NewSequence()
                          .Append(p->TweenValue(1.0f, 0.25f).SetEase(Ease::Linear))
                          .InsertCallback(0.125f, [&] { callbackFrames.push_back(Time::FrameCount()); })
                          .SetLoops(2, LoopType::Yoyo);
  // Frames 1 to 4 run forwards and 5 to 8 backwards. Frame 6 is at 0.5 - 0.375 = 0.125 s on the
  // timeline, the place of the callback, so it runs a second time there.
  const auto rows = Record(8, {p});
  EXPECT_NEAR(rows[1][0], 0.5f, 1e-5f);
  EXPECT_EQ(rows[3][0], 1.0f);
  EXPECT_NEAR(rows[4][0], 0.75f, 1e-5f);
  EXPECT_EQ(rows[7][0], 0.0f);
  EXPECT_EQ(callbackFrames, (std::vector<int64_t>{2, 6}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRunCallbacksAtTheStartOfEveryLoop) {
  int starts = 0, steps = 0;
  Sequence sequence =
      Tweens::NewSequence().AppendCallback([&] { ++starts; }).AppendInterval(0.25f).SetLoops(3).OnStepComplete([&] {
        ++steps;
      });
  // Three loops of four frames. The callback at time 0 has to run again whenever a loop begins,
  // and the step callback also counts the end of the last loop.
  Frames(12);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequencesOwnEaseShapesItsWholeTimeline) {
  Probe* a = NewProbe("A");
  Probe* b = NewProbe("B");
  Tweens::NewSequence()
      .Append(a->TweenValue(1.0f, 0.25f).SetEase(Ease::Linear))
      .Append(b->TweenValue(1.0f, 0.25f).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad);
  Frames(4);  // half the timeline in time, a quarter of it in eased time
  // At frame 4 progress is 0.5, which InQuad turns into 0.25, or 0.125 s of the 0.5 s timeline.
  // That is the middle of a, while b does not begin before 0.25 s.
  EXPECT_NEAR(a->value, 0.5f, 1e-5f);
  EXPECT_EQ(b->value, 0.0f);
  Frames(4);
  EXPECT_EQ(a->value, 1.0f);
  EXPECT_EQ(b->value, 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysKeepTheirPlaces) {
  Probe* a = NewProbe("A");
  Probe* b = NewProbe("B");
  Sequence inner =
      Tweens::NewSequence().AppendInterval(0.125f).Append(b->TweenValue(1.0f, 0.125f).SetEase(Ease::Linear));
  Sequence outer =
      Tweens::NewSequence().Append(a->TweenValue(1.0f, 0.125f).SetEase(Ease::Linear)).Append(inner).SetDelay(0.125f);
  // The steps add up to 0.125 + 0.25 s; the outer sequence's own delay is not part of its
  // duration.
  EXPECT_EQ(outer.Duration(), 0.375f);
  // Frames 1 and 2 are the delay, 3 and 4 play a, 5 and 6 are the pause inside the inner sequence,
  // and 7 and 8 play b.
  const auto rows = Record(8, {a, b});
  EXPECT_EQ(rows[1][0], 0.0f);  // the delay
  EXPECT_EQ(rows[3][0], 1.0f);
  EXPECT_EQ(rows[5][1], 0.0f);
  EXPECT_NEAR(rows[6][1], 0.5f, 1e-5f);
  EXPECT_EQ(rows[7][1], 1.0f);
  // The inner sequence is driven by the outer one and ends along with it.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AZeroLengthTweenSetsAValueThenTheNextOneStartsFromIt) {
  // How a screen slides in: put it at its start offset at once, then move it home.
  Transform* content = NewTransform();
  // The order of these two calls matters: the second move has to find y at 1000. It then covers
  // 1000 / 8 = 125 per frame, which gives 875 after the first.
  Tweens::LocalMove(content, {0, 1000, 0}, 0.0f);
  Tweens::LocalMove(content, {0, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_NEAR(content->LocalPosition().y, 875.0f, 1e-3f);
  // Inside a sequence: a jump, then a fade.
  Probe* flash = NewProbe();
  // The jump takes no time, so the first frame already belongs to the fade: 1 - 0.0625 / 0.25 =
  // 0.75.
  Tweens::NewSequence()
      .Append(flash->TweenValue(1.0f, 0.0f))
      .Append(flash->TweenValue(0.0f, 0.25f).SetEase(Ease::Linear));
  Frames(1);
  EXPECT_NEAR(flash->value, 0.75f, 1e-5f);
}

TEST_F(SequenceTest, AStepsOwnCompletionCallbackRunsWhenTheTimelineReachesItsEnd) {
  // A waypoint pass: wait, swap the picture as the move begins, move.
  Transform* t = NewTransform();
  std::vector<int64_t> swaps;
  // The zero-length scale to the present scale changes nothing and serves to carry the completion
  // callback. It sits at 0.25 s in a loop of eight frames, so it runs on frames 4 and 12.
  Sequence pass =
      Tweens::NewSequence()
          .AppendInterval(0.25f)
          .Append(Tweens::Scale(t, t->LocalScale(), 0.0f).OnComplete([&] { swaps.push_back(Time::FrameCount()); }))
          .Append(Tweens::LocalMove(t, {4, 0, 0}, 0.25f).SetEase(Ease::Linear))
          .SetLoops(2);
  Frames(4);
  EXPECT_EQ(swaps, (std::vector<int64_t>{4}));
  // Frame 4 ends just where the move begins, so the picture is swapped before anything has moved.
  EXPECT_EQ(t->LocalPosition().x, 0.0f);
  Frames(12);
  EXPECT_EQ(swaps, (std::vector<int64_t>{4, 12}));
  EXPECT_EQ(t->LocalPosition().x, 4.0f);
  EXPECT_FALSE(pass.IsActive());
}

TEST_F(SequenceTest, KillingAnObjectEndsTheSequencesLinkedToIt) {
  Probe* owner = NewProbe("Owner");
  Probe* p = NewProbe();
  // The link is to owner, although the value that moves belongs to p.
  Sequence sequence = Tweens::NewSequence().Append(p->TweenValue(1.0f, 1.0f)).SetLink(owner);
  EXPECT_TRUE(Tweens::IsTweening(owner));
  // The count is 1: the step inside the sequence is not counted separately.
  EXPECT_EQ(Tweens::Kill(owner), 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillStopsTheSequenceAndItsStepsWhereTheyStand) {
  Probe* p = NewProbe();
  int completions = 0;
  Tween step = p->TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Sequence sequence = Tweens::NewSequence().Append(step).AppendCallback([&] { ++completions; });
  Frames(2);
  // Two of the eight frames have played, so the value stays at 0.25. Neither the step's completion
  // nor the callback at 0.5 s runs after a kill.
  sequence.Kill();
  EXPECT_FALSE(step.IsActive());
  Frames(10);
  EXPECT_NEAR(p->value, 0.25f, 1e-5f);
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimelineAtOnce) {
  Probe* a = NewProbe("A");
  Probe* b = NewProbe("B");
  int calls = 0;
  Sequence sequence = Tweens::NewSequence()
                          .Append(a->TweenValue(1.0f, 0.5f))
                          .AppendCallback([&] { ++calls; })
                          .Append(b->TweenValue(3.0f, 0.5f))
                          .OnComplete([&] { ++calls; });
  Frames(1);
  // In contrast to Kill, this plays what is left: both probes reach their targets, and the
  // callback on the way runs as well as the final one, which makes two calls.
  sequence.Complete();
  EXPECT_EQ(a->value, 1.0f);
  EXPECT_EQ(b->value, 3.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ARealTimeSequencePlaysWhileTheGameIsPaused) {
  Probe* p = NewProbe();
  // SetUpdate(true) lets the sequence follow real time, so a time scale of 0 does not hold it.
  Tweens::NewSequence().Append(p->TweenValue(1.0f, 0.25f).SetEase(Ease::Linear)).SetUpdate(true);
  Time::SetTimeScale(0.0f);
  Frames(2);
  EXPECT_NEAR(p->value, 0.5f, 1e-5f);
  // The time scale is global and must go back to 1. The check above is an EXPECT, so this line is
  // reached even when it fails.
  Time::SetTimeScale(1.0f);
}

TEST_F(SequenceTest, StepsGoInOnlyBeforeItPlaysAndATweenJoinsOneSequence) {
  Probe* p = NewProbe();
  Tween shared = p->TweenValue(1.0f, 0.25f);
  Sequence first = Tweens::NewSequence().Append(shared);
  // Has to exist before the first refused step, or that message would not be counted.
  tween_test::LogCapture log;
  Sequence second = Tweens::NewSequence().Append(shared);
  EXPECT_EQ(second.Duration(), 0.0f);
  Frames(1);
  // One frame has played, so both additions are refused and the length stays at 0.25 s.
  first.AppendInterval(5.0f).Append(p->TweenValue(0.0f, 1.0f));
  EXPECT_EQ(first.Duration(), 0.25f);
  // One message for each refusal: the shared tween in second, then the interval and the tween in
  // first.
  EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace
