/*
 * Checks how the pool controller makes, hands out, grows and takes back its copies, for plain
 * objects and for particle systems. A plain copy counts as free while it sits in its pool's
 * container, so asking for it does not reserve it; the caller has to move it out, which TakeOut
 * does here. A particle copy counts as busy while it plays, and the controller itself picks an
 * idle one and plays it at a place. Each test makes its templates, fills the tables, switches the
 * controller on and then follows the copies by pointer, parent, name or state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pool/PoolController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::PoolController;
using game::PoolData;
using game::PoolParticleData;
using PoolType = PoolController::PoolType;
using ParticleType = PoolController::PoolParticleType;

namespace {

class PoolControllerTest : public testing_support::EngineFixture {
 protected:
  GameObject* Template(const std::string& name) {
    return Engine().Scenes().BuildTemplate([&] { return GameObject::Create(name); });
  }

  GameObject* EffectTemplate() {
    return Engine().Scenes().BuildTemplate([] {
      GameObject* go = GameObject::Create("Hit Effect");
      ParticleSystem::Settings settings;
      // Five particles at once with a lifetime of 5, far longer than the few frames stepped here,
      // so a count of 0 after playing must come from being cleared.
      settings.bursts = {{0.0f, 5}};
      settings.startLifetime = {5.0f};
      go->AddComponent<ParticleSystem>(settings);
      return go;
    });
  }

  // Builds the controller the way the game scene does: tables first, then creation.
  PoolController* MakeController(const std::function<void(PoolController&)>& fill) {
    GameObject* host = GameObject::Create("Pool Controller");
    host->SetActive(false);
    auto* pools = host->AddComponent<PoolController>();
    fill(*pools);
    host->SetActive(true);
    return pools;
  }

  PoolController* HoneyPool(int amount, bool canGrow) {
    GameObject* honey = Template("Honey");
    return MakeController([&](PoolController& pools) { pools.AddPool(PoolType::Honey, {honey, amount, canGrow}); });
  }

  // What a caller does with a taken object: moves it under its own parent and shows it.
  void TakeOut(GameObject* taken) {
    // Leaving the container is what marks the copy as taken; without it the next request gets the
    // same object again.
    taken->GetTransform()->SetParent(_elsewhere->GetTransform(), true);
    taken->SetActive(true);
  }

  void SetUp() override {
    EngineFixture::SetUp();
    _elsewhere = GameObject::Create("Honey Container In The Garden");
  }

  GameObject* _elsewhere = nullptr;
};

TEST_F(PoolControllerTest, CopiesAreNumberedInOrderOfMakingAndGrowthContinuesTheNumbering) {
  PoolController* pools = HoneyPool(3, true);
  const PoolData* data = pools->FindPool(PoolType::Honey);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ContainerTransform->GetGameObject()->Name(), "Honey Container");
  EXPECT_EQ(data->ContainerTransform->Parent(), pools->GetTransform());

  std::vector<std::string> names;
  // Three copies exist, so the fourth request finds the container empty and makes Pool Honey (3),
  // carrying on from the three before it.
  for (int i = 0; i < 4; ++i) {
    GameObject* taken = pools->GetPooledObject(PoolType::Honey);
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->ActiveSelf()) << "handed out still inactive";
    names.push_back(taken->Name());
    TakeOut(taken);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Pool Honey (0)", "Pool Honey (1)", "Pool Honey (2)", "Pool Honey (3)"}));
  EXPECT_EQ(data->PooledGameObjectList.size(), 4u);
}

TEST_F(PoolControllerTest, APoolThatMayNotGrowYieldsNothingWhenEmpty) {
  PoolController* pools = HoneyPool(3, false);
  // All three leave the container, so the fourth request has nothing to take: without leave to
  // grow it gets null and the list stays at 3.
  for (int i = 0; i < 3; ++i) TakeOut(pools->GetPooledObject(PoolType::Honey));
  EXPECT_EQ(pools->GetPooledObject(PoolType::Honey), nullptr);
  EXPECT_EQ(pools->FindPool(PoolType::Honey)->PooledGameObjectList.size(), 3u);
}

TEST_F(PoolControllerTest, AnObjectLeftInTheContainerIsHandedOutAgain) {
  PoolController* pools = HoneyPool(3, true);
  // The object is neither moved nor shown, so it is still in the container and still first in
  // line.
  GameObject* first = pools->GetPooledObject(PoolType::Honey);
  EXPECT_EQ(pools->GetPooledObject(PoolType::Honey), first);
}

TEST_F(PoolControllerTest, ReturnedObjectsAreHandedOutFirstInFirstOut) {
  PoolController* pools = HoneyPool(3, true);
  // Each copy must be taken out before the next request, or a, b and c would all be the same
  // object.
  GameObject* a = pools->GetPooledObject(PoolType::Honey);
  TakeOut(a);
  GameObject* b = pools->GetPooledObject(PoolType::Honey);
  TakeOut(b);
  GameObject* c = pools->GetPooledObject(PoolType::Honey);
  TakeOut(c);

  // The order c, a, b is neither the order of making nor its reverse. A queue gives it back
  // unchanged, while a stack would give b, a, c.
  for (GameObject* returned : {c, a, b}) pools->ReturnPooledObject(PoolType::Honey, returned);
  EXPECT_FALSE(a->ActiveSelf());
  for (GameObject* expected : {c, a, b}) {
    GameObject* taken = pools->GetPooledObject(PoolType::Honey);
    EXPECT_EQ(taken, expected) << taken->Name();
    TakeOut(taken);
  }
}

TEST_F(PoolControllerTest, BulkReturnLeavesObjectsThatAreNotActiveInTheScene) {
  PoolController* pools = HoneyPool(3, true);
  GameObject* shown = pools->GetPooledObject(PoolType::Honey);
  TakeOut(shown);
  GameObject* hiddenByCaller = pools->GetPooledObject(PoolType::Honey);
  TakeOut(hiddenByCaller);
  hiddenByCaller->SetActive(false);
  GameObject* inactiveParent = GameObject::Create("Inactive Parent");
  GameObject* underInactiveParent = pools->GetPooledObject(PoolType::Honey);
  underInactiveParent->GetTransform()->SetParent(inactiveParent->GetTransform(), true);
  // Its own flag stays on, yet it is not active in the scene once the parent is switched off
  // below; the bulk return goes by the second.
  underInactiveParent->SetActive(true);
  inactiveParent->SetActive(false);

  pools->ReturnAllPooledObjects(PoolType::Honey);
  const Transform* container = pools->FindPool(PoolType::Honey)->ContainerTransform;
  EXPECT_EQ(shown->GetTransform()->Parent(), container);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_EQ(hiddenByCaller->GetTransform()->Parent(), _elsewhere->GetTransform());
  EXPECT_EQ(underInactiveParent->GetTransform()->Parent(), inactiveParent->GetTransform());
}

TEST_F(PoolControllerTest, ExclusionListAppliesOnlyToTheParameterlessBulkReturnAndOnlyWhenSwitchedOn) {
  struct Case {
    bool excludeSwitch;
    bool honeyKeptByReturnAll;
  };
  // The list names Honey in both rounds and only the switch changes, so the different outcome
  // comes from the switch.
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.excludeSwitch ? "exclusion on" : "exclusion off");
    TearDown();
    SetUp();
    GameObject* honey = Template("Honey");
    GameObject* coin = Template("Coin");
    PoolController* pools = MakeController([&](PoolController& p) {
      p.AddPool(PoolType::Honey, {honey, 1, true});
      p.AddPool(PoolType::Coin, {coin, 1, true});
      testing_support::SetFieldValues(p, {{"_excludeObjectsFromReturnAllPoolMethod", c.excludeSwitch},
                                          {"_excludedObjectsFromPoolList", {"Honey"}}});
    });
    GameObject* takenHoney = pools->GetPooledObject(PoolType::Honey);
    TakeOut(takenHoney);
    GameObject* takenCoin = pools->GetPooledObject(PoolType::Coin);
    TakeOut(takenCoin);

    pools->ReturnAllPooledObjects();
    EXPECT_FALSE(takenCoin->ActiveSelf());
    EXPECT_EQ(takenHoney->ActiveSelf(), c.honeyKeptByReturnAll);

    // In the round without exclusion the honey is already back and this call changes nothing for
    // it; in the other round this call is what brings it back.
    pools->ReturnAllPooledObjects(PoolType::Honey);
    EXPECT_FALSE(takenHoney->ActiveSelf()) << "the single-pool return ignores the exclusion";
  }
}

TEST_F(PoolControllerTest, ABusyParticlePoolGrowsByOneIdleCopyAndPlaysItOnTheNextCall) {
  GameObject* effect = EffectTemplate();
  PoolController* pools = MakeController([&](PoolController& p) {
    p.AddParticlePool(ParticleType::HiveHit, {effect, 2, false});
  });
  const PoolParticleData* data = pools->FindParticlePool(ParticleType::HiveHit);
  ASSERT_EQ(data->ParticleSystemList.size(), 2u);
  EXPECT_EQ(data->ContainerTransform->GetGameObject()->Name(), "HiveHit Particle Container");
  for (const auto& copy : data->ParticleSystemList) EXPECT_FALSE(copy->IsPlaying());

  pools->PlayParticleSystemAtLocation(ParticleType::HiveHit, {1, 1, 0});
  pools->PlayParticleSystemAtLocation(ParticleType::HiveHit, {2, 2, 0});
  // No frame is stepped between the calls, so the first two copies are still playing. This third
  // call finds none idle, adds one and drops the request: nothing shows at (3, 3).
  pools->PlayParticleSystemAtLocation(ParticleType::HiveHit, {3, 3, 0});
  ASSERT_EQ(data->ParticleSystemList.size(), 3u) << "grows although CanGrow is off";
  const ParticleSystem* grown = data->ParticleSystemList[2].Get();
  EXPECT_EQ(grown->GetGameObject()->Name(), "Pool Particle System HiveHit (2)");
  EXPECT_FALSE(grown->IsPlaying()) << "the growing call shows nothing";
  EXPECT_EQ(grown->ParticleCount(), 0);

  // The copy at index 2 is now the idle one, so it gets this effect and the place (4, 5).
  pools->PlayParticleSystemAtLocation(ParticleType::HiveHit, {4, 5, 0});
  EXPECT_TRUE(grown->IsPlaying());
  EXPECT_EQ(data->ParticleTransformList[2]->Position(), Vector3(4, 5, 0));
}

TEST_F(PoolControllerTest, AnEmptyParticlePoolMakesItsFirstCopyOnTheFirstCallAndPlaysItOnTheSecond) {
  GameObject* effect = EffectTemplate();
  PoolController* pools = MakeController([&](PoolController& p) {
    // Starting from 0 copies goes the same way as a pool whose copies are all busy: none is idle,
    // so one is made and left idle.
    p.AddParticlePool(ParticleType::CoinHit, {effect, 0, true});
  });
  const PoolParticleData* data = pools->FindParticlePool(ParticleType::CoinHit);
  pools->PlayParticleSystemAtLocation(ParticleType::CoinHit, {1, 0, 0});
  ASSERT_EQ(data->ParticleSystemList.size(), 1u);
  EXPECT_EQ(data->ParticleSystemList[0]->GetGameObject()->Name(), "Pool Particle System CoinHit (0)");
  EXPECT_FALSE(data->ParticleSystemList[0]->IsPlaying());
  pools->PlayParticleSystemAtLocation(ParticleType::CoinHit, {1, 0, 0});
  EXPECT_TRUE(data->ParticleSystemList[0]->IsPlaying());
}

TEST_F(PoolControllerTest, ReturningAllParticleEffectsClearsEveryParticleAndLeavesThemPlayable) {
  GameObject* effect = EffectTemplate();
  PoolController* pools = MakeController([&](PoolController& p) {
    p.AddParticlePool(ParticleType::HiveHit, {effect, 1, true});
    p.AddParticlePool(ParticleType::GameOver, {effect, 1, true});
  });
  pools->PlayParticleSystemAtLocation(ParticleType::HiveHit, {0, 0, 0});
  pools->PlayParticleSystemAtLocation(ParticleType::GameOver, {0, 0, 0});
  // A few frames let the effects run, so there is something to clear.
  Step(3);
  pools->ReturnAllPooledParticleSystems();
  for (ParticleType type : {ParticleType::HiveHit, ParticleType::GameOver}) {
    const ParticleSystem* copy = pools->FindParticlePool(type)->ParticleSystemList[0].Get();
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_EQ(copy->ParticleCount(), 0);
  }
  // A copy left busy by the return would make the pool grow here; a size of 1 shows that the old
  // one was used again.
  pools->PlayParticleSystemAtLocation(ParticleType::HiveHit, {0, 0, 0});
  EXPECT_TRUE(pools->FindParticlePool(ParticleType::HiveHit)->ParticleSystemList[0]->IsPlaying());
  EXPECT_EQ(pools->FindParticlePool(ParticleType::HiveHit)->ParticleSystemList.size(), 1u);
}

TEST_F(PoolControllerTest, ATypeWithoutATableEntryYieldsNothing) {
  PoolController* pools = HoneyPool(1, true);
  // Only Honey is in the tables. Callers must expect null for a type left out of them, while a
  // request to play one is dropped.
  EXPECT_EQ(pools->GetPooledObject(PoolType::BeeBomb), nullptr);
  pools->PlayParticleSystemAtLocation(ParticleType::AcornHit, {0, 0, 0});  // logs, no crash
}

}  // namespace
