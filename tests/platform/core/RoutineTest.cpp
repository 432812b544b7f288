/*
 * Exercises coroutines owned by a behaviour: when they start, what they wait on and what ends
 * them. StartCoroutine runs the body at once up to its first co_await, and each Step then resumes
 * those whose wait is over. Ticker's counters record how far each body got, and the engine's
 * routine count shows whether finished or orphaned ones were dropped.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Ticker : public Cloneable<Ticker, Behaviour> {
 public:
  int gameTicks = 0;
  int realTicks = 0;
  int frames = 0;
  bool finished = false;

  // Has no end of its own; it runs until it is stopped or its owner goes. The same holds for the
  // real-time twin below.
  Routine EveryGameSecond() {
    while (true) {
      co_await WaitForSeconds{1.0f};
      ++gameTicks;
    }
  }
  Routine EveryRealSecond() {
    while (true) {
      co_await WaitForSecondsRealtime{1.0f};
      ++realTicks;
    }
  }
  // Counts before it waits, so the first count falls inside StartCoroutine, and one extra resume
  // after the last count is needed to set finished.
  Routine CountFrames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frames;
      co_await NextFrame{};
    }
    finished = true;
  }
};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Ticker* MakeTicker() { return GameObject::Create("Ticker")->AddComponent<Ticker>(); }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
  Ticker* t = MakeTicker();
  t->StartCoroutine(t->CountFrames(3));
  EXPECT_EQ(t->frames, 1);
  Step();
  EXPECT_EQ(t->frames, 2);
  // The first of these frames makes the third count; the second leaves the loop and ends the
  // routine.
  Step(2);
  EXPECT_EQ(t->frames, 3);
  EXPECT_TRUE(t->finished);
  EXPECT_EQ(Engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, GameTimeFreezesAtTimeScaleZeroWhileRealTimeRunsOn) {
  Ticker* t = MakeTicker();
  t->StartCoroutine(t->EveryGameSecond());
  t->StartCoroutine(t->EveryRealSecond());
  Step(61, 1.0 / 60.0);
  EXPECT_EQ(t->gameTicks, 1);
  EXPECT_EQ(t->realTicks, 1);
  Time::SetTimeScale(0.0f);
  // At scale zero these 300 frames add nothing to game time, while real time gains five seconds.
  Step(300, 1.0 / 60.0);
  EXPECT_EQ(t->gameTicks, 1);
  // Each wait starts when the last one ended, so a tick takes 61 frames: 361 frames, 5 ticks.
  EXPECT_EQ(t->realTicks, 5);
  // The interrupted game wait carries on from where it stood and ends within the next 60 frames.
  Time::SetTimeScale(1.0f);
  Step(60, 1.0 / 60.0);
  EXPECT_EQ(t->gameTicks, 2);
}

TEST_F(RoutineTest, StoppedByHandleByStopAllAndByDeactivation) {
  Ticker* t = MakeTicker();
  RoutineHandle a = t->StartCoroutine(t->CountFrames(100));
  t->StartCoroutine(t->EveryGameSecond());
  t->StopCoroutine(a);
  // Stopping a routine also empties the caller's handle.
  EXPECT_FALSE(a);
  Step(5);
  EXPECT_EQ(t->frames, 1);
  t->StopAllCoroutines();
  Step(120);
  EXPECT_EQ(t->gameTicks, 0);

  // Its immediate first count lifts frames from 1 to 2, and after the deactivation nothing adds to
  // it.
  t->StartCoroutine(t->CountFrames(100));
  t->GetGameObject()->SetActive(false);
  t->GetGameObject()->SetActive(true);
  Step(5);
  EXPECT_EQ(t->frames, 2) << "deactivating the owner stops its routines for good";
  t->SetEnabled(false);
  // One count at the start and five from the steps take frames from 3 to 8.
  t->StartCoroutine(t->CountFrames(100));
  Step(5);
  EXPECT_EQ(t->frames, 8) << "a disabled behaviour's routines keep running";
}

TEST_F(RoutineTest, RefusedOnInactiveObjectAndDroppedWithDestroyedOwner) {
  Ticker* t = MakeTicker();
  t->GetGameObject()->SetActive(false);
  // A refused start gives back an empty handle.
  EXPECT_FALSE(t->StartCoroutine(t->CountFrames(3)));
  t->GetGameObject()->SetActive(true);
  t->StartCoroutine(t->CountFrames(100));
  GameObject::Destroy(t->GetGameObject());
  Step(3);
  EXPECT_EQ(Engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilResumesWhenTheConditionHolds) {
  struct Waiter : Cloneable<Waiter, Behaviour> {
    bool open = false;
    bool through = false;
    Routine Run() {
      // The condition reads open through this, so the component has to outlive the wait.
      co_await WaitUntil{[this] { return open; }};
      through = true;
    }
  };
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartCoroutine(w->Run());
  Step(3);
  EXPECT_FALSE(w->through);
  w->open = true;
  Step();
  EXPECT_TRUE(w->through);
}

}  // namespace
