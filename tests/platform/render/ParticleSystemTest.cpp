/*
 * Runs particle effects through a fixture frame by frame and checks their particle count, clock
 * and playing state. Tests build settings, attach the effect to a new object, start it with Play,
 * then advance it with Step or feed a chosen frame time straight to Simulate. The expected counts
 * rest on sixty steps making one second, so frame numbers, durations and lifetimes must be changed
 * together.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  // The single burst sits at time 0 and the cycle lasts 0.5 s, so with the default lifetime of 1 s
  // the particles outlive the cycle that made them. Awake play is off so that a test can look at
  // the effect before it calls Play.
  static ParticleSystem::Settings Burst(int count, float lifetime = 1.0f) {
    ParticleSystem::Settings s;
    s.duration = 0.5f;
    s.bursts = {{0.0f, count}};
    s.startLifetime = lifetime;
    s.playOnAwake = false;
    return s;
  }
  ParticleSystem* Make(const ParticleSystem::Settings& settings, engine::Transform* parent = nullptr) {
    return GameObject::Create("Effect", parent)->AddComponent<ParticleSystem>(settings);
  }
};

TEST_F(ParticleSystemTest, StopWithClearingLeavesNoLiveParticle) {
  ParticleSystem::Settings s = Burst(20);
  s.looping = true;
  s.rateOverTime = 50.0f;
  ParticleSystem* effect = Make(s);
  ParticleSystem* child = Make(Burst(5), effect->GetTransform());
  effect->Play();
  // Ten frames are about 0.17 s: the rate of 50 adds roughly 8 to the burst of 20, and neither the
  // next cycle nor the end of a lifetime is reached.
  Step(10);
  ASSERT_GT(effect->ParticleCount(), 20);
  ASSERT_EQ(5, child->ParticleCount());

  effect->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(0, effect->ParticleCount());
  EXPECT_EQ(0, child->ParticleCount());
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_FALSE(effect->IsAlive());
  EXPECT_FALSE(child->IsAlive());
  // Half a second more would bring a looping effect still running about 25 new particles, so a
  // zero here shows that emission ended too.
  Step(30);
  EXPECT_EQ(0, effect->ParticleCount()) << "a stopped effect emits nothing more";
  EXPECT_EQ(0, child->ParticleCount());
}

TEST_F(ParticleSystemTest, StopEmittingLetsLiveParticlesFinish) {
  ParticleSystem* effect = Make(Burst(12, 0.5f));
  effect->Play();
  Step(5);
  effect->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_EQ(12, effect->ParticleCount());
  EXPECT_TRUE(effect->IsAlive());
  // With the 5 frames before, 35 frames make about 0.58 s, just past the 0.5 s lifetime.
  Step(30);
  EXPECT_EQ(0, effect->ParticleCount());
  EXPECT_FALSE(effect->IsAlive());
}

TEST_F(ParticleSystemTest, OneShotBurstsAtPlayAndFinishesAfterItsLastParticle) {
  ParticleSystem* effect = Make(Burst(10, 1.0f));
  EXPECT_FALSE(effect->IsPlaying()) << "play-on-awake is off";
  effect->Play();
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_EQ(10, effect->ParticleCount()) << "a burst at 0 shows in the frame of Play";
  // About 0.83 s: beyond the 0.5 s duration but short of the 1 s lifetime. Unlike after Stop, the
  // effect counts as playing until its last particle is gone.
  Step(50);  // past the cycle, particles still alive
  EXPECT_TRUE(effect->IsPlaying());
  Step(20);  // 70 frames > 1 s lifetime
  EXPECT_EQ(0, effect->ParticleCount());
  EXPECT_FALSE(effect->IsPlaying()) << "free for a pool again";
}

TEST_F(ParticleSystemTest, RateLoopingAndTheParticleCap) {
  ParticleSystem::Settings s;
  s.duration = 1.0f;
  s.looping = true;
  s.rateOverTime = 30.0f;
  s.startLifetime = 10.0f;
  s.bursts = {{0.5f, 7}};
  s.playOnAwake = false;
  ParticleSystem* effect = Make(s);
  effect->Play();
  Step(60);  // one cycle: 30 from the rate, 7 from the burst
  EXPECT_NEAR(37, effect->ParticleCount(), 1);
  Step(60);  // the burst comes again in the second cycle
  EXPECT_NEAR(74, effect->ParticleCount(), 1);
  // Four cycles would make about 148 particles and none dies within 10 s, so only the default cap
  // can hold the count at exactly maxParticles.
  Step(120);
  EXPECT_EQ(s.maxParticles, effect->ParticleCount());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndPlayWithOrWithoutChildren) {
  ParticleSystem::Settings awake = Burst(3);
  awake.playOnAwake = true;
  EXPECT_TRUE(Make(awake)->IsPlaying());

  ParticleSystem* parent = Make(Burst(4));
  ParticleSystem* child = Make(Burst(2), parent->GetTransform());
  ParticleSystem* grandchild = Make(Burst(1), child->GetTransform());
  parent->Play(false);
  EXPECT_FALSE(child->IsPlaying());
  // The parent is already playing here, yet a second Play must still reach the children, and
  // theirs in turn.
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  EXPECT_TRUE(grandchild->IsPlaying());
  EXPECT_EQ(1, grandchild->ParticleCount());
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndGameTimeDrivesIt) {
  ParticleSystem::Settings s = Burst(8, 0.5f);
  ParticleSystem* effect = Make(s);
  effect->Play();
  engine::Time::SetTimeScale(0.0f);
  // Two seconds of frames at normal speed would outlast the 0.5 s lifetime four times over.
  Step(120);
  EXPECT_EQ(8, effect->ParticleCount()) << "frozen while the game is paused";
  engine::Time::SetTimeScale(1.0f);
  effect->GetGameObject()->SetActive(false);
  EXPECT_EQ(0, effect->ParticleCount());
  EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace

namespace {

// Any frame time, however long or broken, is a bounded amount of work: a looping
// effect's cycles are counted rather than walked, and never more than the cap is made.
TEST_F(ParticleSystemTest, EmissionIsBoundedWhateverTheFrameTime) {
  const struct {
    const char* what;
    float deltaTime;
  } cases[] = {
      {"a billion seconds", 1e9f},
      {"the largest float", std::numeric_limits<float>::max()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"a normal frame", 1.0f / 60.0f},
  };
  for (const auto& c : cases) {
    ParticleSystem::Settings s = Burst(30, 1e9f);
    s.looping = true;
    s.duration = 0.001f;
    s.rateOverTime = 1e9f;
    s.maxParticles = 200;
    s.bursts = {{0.0f, 2000000000}, {0.0005f, 30}};
    ParticleSystem* effect = Make(s);
    effect->Play();
    effect->Simulate(c.deltaTime);
    // The second call starts from whatever clock the first one left, so a NaN or infinity that got
    // stored would show; comparisons with NaN are false and fail the checks below.
    effect->Simulate(c.deltaTime);
    EXPECT_LE(effect->ParticleCount(), 200) << c.what;
    EXPECT_GE(effect->Time(), 0.0f) << c.what;
    EXPECT_LT(effect->Time(), 0.001f) << c.what;
  }
}

TEST_F(ParticleSystemTest, APrewarmOfAVeryLongCycleEnds) {
  ParticleSystem::Settings s = Burst(10);
  s.looping = true;
  s.prewarm = true;
  s.duration = 1e9f;
  s.rateOverTime = 5.0f;
  ParticleSystem* effect = Make(s);
  effect->Play();
  // The warm-up runs a minute of the cycle, not a billion seconds, and leaves the
  // stream as it is after it: the start's burst gone, the last second's five alive.
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_NEAR(effect->Time(), 60.0f, 0.1f);
  EXPECT_NEAR(effect->ParticleCount(), 5, 1);
}

}  // namespace
