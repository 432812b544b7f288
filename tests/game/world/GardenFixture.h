#pragma once

#include <string>

#include "game/world/Acorn.h"
#include "game/world/Bee.h"
#include "game/world/Hive.h"
#include "game/world/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/DesignerFields.h"
#include "support/SoundPlays.h"

namespace world_test {

// The small garden with a game running, and the actors a test places in it: hives,
// acorns, bees taken from their pools, the basket and the border of the play field.
class GardenFixture : public WorldFixture {
 protected:
  using PoolType = game::PoolController::PoolType;
  using Particle = game::PoolController::PoolParticleType;
  using Sound = game::AudioController::SoundEffectType;
  using State = game::WorldController::GameStateType;

  static inline const engine::Sprite Whole{"actors/hive_full.svg"};
  static inline const engine::Sprite Cracked{"actors/hive_cracked.svg"};
  static inline const engine::Sprite Broken{"actors/hive_broken.svg"};
  static constexpr float HiveRadius = 0.6f;
  static constexpr float AcornRadius = 0.25f;

  // A game is running, its first bees have come and are sent home again; the next wave
  // is half a minute away.
  void SetUp() override {
    WorldFixture::SetUp();
    PlayGame();
    Step(180);
    _pools->ReturnAllPooledObjects();
  }

  game::Hive* MakeHive(const engine::Vector3& at, int hitPoints, int honey = 3) {
    engine::GameObject* go = engine::GameObject::Create(UniqueName("Hive"));
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(HiveRadius);
    collider->SetIsTrigger(true);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->AddParameter("Move", engine::Animator::ParameterType::Trigger);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>(Whole);
    auto* hive = go->AddComponent<game::Hive>();
    testing_support::SetFieldValues(*hive, {{"_minHP", hitPoints},
                                            {"_maxHP", hitPoints},
                                            {"_minHoneyCount", honey},
                                            {"_maxHoneyCount", honey},
                                            {"_hiveSpriteRenderer", testing_support::PathOf(renderer)}});
    hive->SetDamageSprites(Whole, Cracked, Broken);
    go->SetActive(true);
    Step();
    return hive;
  }

  // Hangs by its stem at `at`; the nut is half a unit below.
  game::Acorn* MakeAcorn(const engine::Vector3& at) {
    engine::GameObject* go = engine::GameObject::Create(UniqueName("Acorn"));
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(AcornRadius);
    collider->SetOffset({0.0f, -0.5f});
    collider->SetIsTrigger(true);
    auto* acorn = go->AddComponent<game::Acorn>();
    _glow = engine::GameObject::Create("Glow", go->GetTransform());
    testing_support::SetFieldValues(*acorn, {{"_flickSpeed", 10},
                                             {"_fallSpeed", 4},
                                             {"_gameTimerDecrement", 10},
                                             {"_glowEffectGameObject", testing_support::PathOf(_glow)}});
    go->SetActive(true);
    Step();
    return acorn;
  }

  // "Hive (0)", "Acorn (1)": every placed actor has a name of its own, so the paths that
  // set their references lead to them alone.
  std::string UniqueName(const std::string& kind) { return kind + " (" + std::to_string(_objectsMade++) + ")"; }

  // A bee from its pool, cruising from `at` (direction +1 right, -1 left).
  game::Bee* TakeBee(const engine::Vector3& at, PoolType type = PoolType::BeeMedium, int direction = 1) {
    engine::GameObject* go = _pools->GetPooledObject(type);
    go->GetTransform()->SetParent(_beeContainer, true);
    go->GetTransform()->SetPosition(at);
    auto* bee = go->GetComponent<game::Bee>();
    bee->SetDirection(direction);
    go->SetActive(true);
    return bee;
  }

  // A trigger area carrying a tag ("Basket", "BlackBox").
  engine::GameObject* MakeArea(const std::string& tag, const engine::Vector3& at, float radius) {
    engine::GameObject* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(at);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    return go;
  }

  // A whole gesture: down, a move, up, one frame for each, then one more frame in which
  // the actors see the flick has ended.
  void Flick(const engine::Vector2& from, const engine::Vector2& to) {
    Push(engine::RawInputEvent::Kind::PointerDown, from);
    Step();
    Push(engine::RawInputEvent::Kind::PointerMove, to);
    Step();
    Push(engine::RawInputEvent::Kind::PointerUp, to);
    Step(2);
  }
  void Push(engine::RawInputEvent::Kind kind, const engine::Vector2& at) {
    Engine().Module<engine::InputModule>().Push(engine::RawInputEvent::Pointer(kind, 1, at));
  }

  int Sounds(Sound sound) { return testing_support::SoundPlays(Engine().Module<engine::AudioSystem>(), sound); }
  int PlayingEffects(Particle type) const {
    int playing = 0;
    for (const auto& effect : _pools->FindParticlePool(type)->ParticleSystemList)
      if (effect->IsPlaying()) ++playing;
    return playing;
  }
  // Active objects of a pool, wherever they are.
  int InPlay(PoolType type) const {
    int count = 0;
    for (const auto& go : _pools->FindPool(type)->PooledGameObjectList)
      if (go->ActiveInHierarchy()) ++count;
    return count;
  }

  engine::GameObject* _glow = nullptr;
  int _objectsMade = 0;
};

}  // namespace world_test
