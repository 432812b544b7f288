/*
 * Builds a garden in code before each test and gives the test pointers to its controllers and
 * objects. SetUp works from what is needed to what needs it: save, sound and screens first, then
 * pools, hive and spawn points, and last the world controller, whose fields name those objects by
 * path. A test then starts a game with PlayGame, moves time on with Step and reads the result from
 * the controllers, from Score or from the bees counted by ActiveBeesAt. Timings and wave sizes
 * live in one place, _settings, which feeds both the world controller and the tests' expectations.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/audio/AssetController.h"
#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/pool/PoolController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/ui/UIPause.h"
#include "game/world/Bee.h"
#include "game/world/Coin.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/Honey.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Application.h"
#include "platform/ui/Image.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

namespace world_test {

// A small garden: the controllers, one hive, standing bees (speed 0) in pools that
// grow, initial spawn points far left and wave spawn points far right, so the bees of
// each kind of spawn can be told apart by where they stand. Honey and coins fall from
// pools of their own, every effect has a pool, and the flick detector fires when the
// finger lifts. There is no camera: a touch's world position is its screen position.
class WorldFixture : public testing_support::EngineFixture {
 protected:
  // Whole numbers that a float holds exactly, so ActiveBeesAt can compare positions with ==.
  static constexpr float InitialX = -100.0f;
  static constexpr float WaveX = 100.0f;

  void SetUp() override {
    EngineFixture::SetUp();
    // A fixed seed makes the random counts and places the same in every run.
    engine::Random::InitState(1234);
    // Saves go to the test's own empty data folder (tests/support/TestMain.cpp).
    _save = Make<game::SaveGameController>("Save Game Controller");
    // The shipped sound table; what the actors play is read back from the audio system.
    Engine().Module<engine::AudioSystem>().SetRecordingPlays(true);
    Make<game::AssetController>("Asset Controller");
    _audio = Make<game::AudioController>("Audio Controller");
    // The pause screen is added to the same object while that is still inactive, and the
    // controller's field is then pointed at it by path.
    _ui = Make<game::UIController>("UI Controller", [&](game::UIController& ui) {
      _pause = ui.GetGameObject()->AddComponent<game::UIPause>();
      testing_support::SetFieldValues(ui, {{"_uiPause", testing_support::PathOf(_pause)}});
    });
    _game = Make<game::GameController>("Game Controller");
    MakePools();
    _hive = engine::GameObject::Create("Hive")->AddComponent<game::Hive>();
    // The container and the world objects must exist before the world controller is made, because
    // WorldFields refers to them by name.
    _beeContainer = engine::GameObject::Create("Bee Container")->GetTransform();
    MakeWorldObjects();
    _world = Make<game::WorldController>("World Controller", [&](game::WorldController& world) {
      testing_support::SetFieldValues(world, WorldFields());
    });
    // With this flag a flick takes effect at the pointer's release, so a test has to send the
    // pointer up as well.
    _input = Make<game::InputController>("Input Controller", [](game::InputController& input) {
      testing_support::SetFields(input, R"({"_flickBehaviourFlags": ["FireWhenFingerIsReleased"]})");
    });
    // Runs one frame, so that a test does not begin in the very frame in which the garden was
    // made.
    Step();
  }

  // Makes an object with one component and lets `configure` set its fields before the object is
  // switched on. Fields set after that would be too late for anything the component does on
  // activation. Without `configure` the component keeps its defaults.
  template <class T>
  T* Make(const std::string& name, const std::function<void(T&)>& configure = nullptr) {
    engine::GameObject* host = engine::GameObject::Create(name);
    host->SetActive(false);
    T* component = host->AddComponent<T>();
    if (configure) configure(*component);
    host->SetActive(true);
    return component;
  }

  // Builds the pattern for one kind of bee. The object is made inside BuildTemplate, so it serves
  // as a template for the pool and not as a bee in the garden.
  engine::GameObject* BeeTemplate(const std::string& name, game::PoolController::PoolType type) {
    return Engine().Scenes().BuildTemplate([&] {
      engine::GameObject* go = engine::GameObject::Create(name);
      auto* collider = go->AddComponent<engine::CircleCollider2D>();
      collider->SetRadius(BeeRadius);
      collider->SetIsTrigger(true);
      auto* bee = go->AddComponent<game::Bee>();
      // At speed 0 a bee stays at its spawn point, and 1000 is far more than the 100 units to
      // either group of points, so no bee counts as out of play just by standing there.
      testing_support::SetFieldValues(*bee, {{"_poolType", engine::EnumName(type)},
                                             {"_movementSpeed", 0.0f},
                                             {"_flickSpeed", BeeFlickSpeed},
                                             {"_outOfPlayDistance", OutOfPlayDistance}});
      // Only bombs carry the label. It starts hidden, so a test can see it being switched on.
      if (type == game::PoolController::PoolType::BeeBomb) {
        engine::GameObject* label = engine::GameObject::Create("Tutorial Info", go->GetTransform());
        label->SetActive(false);
        bee->SetTutorialInfoGameObject(label);
      }
      return go;
    });
  }

  // T must be a component with a `_speed` field, as honey and coins have.
  template <class T>
  engine::GameObject* FallingTemplate(const std::string& name) {
    return Engine().Scenes().BuildTemplate([&] {
      engine::GameObject* go = engine::GameObject::Create(name);
      auto* collider = go->AddComponent<engine::CircleCollider2D>();
      collider->SetRadius(0.2f);
      collider->SetIsTrigger(true);
      testing_support::SetFieldValues(*go->AddComponent<T>(), {{"_speed", FallSpeed}});
      return go;
    });
  }

  // A single burst that ends after half a second. It neither repeats nor starts by itself, so an
  // effect is seen only when something plays it.
  engine::GameObject* EffectTemplate(const std::string& name) {
    return Engine().Scenes().BuildTemplate([&] {
      engine::GameObject* go = engine::GameObject::Create(name);
      engine::ParticleSystem::Settings settings;
      settings.looping = false;
      settings.playOnAwake = false;
      settings.duration = 0.5f;
      settings.bursts = {{0.0f, 4}};
      go->AddComponent<engine::ParticleSystem>(settings);
      return go;
    });
  }

  void MakePools() {
    using PoolType = game::PoolController::PoolType;
    // The pools are filled in while the controller is still inactive, so each kind is known when
    // it is switched on.
    _pools = Make<game::PoolController>("Pool Controller", [&](game::PoolController& pools) {
      for (PoolType type : {PoolType::BeeSmall, PoolType::BeeMedium, PoolType::BeeLarge, PoolType::BeeBomb})
        pools.AddPool(type, {BeeTemplate(std::string(game::PoolController::PoolTypeName(type)), type), 4, true});
      pools.AddPool(PoolType::Honey, {FallingTemplate<game::Honey>("Honey"), 4, true});
      pools.AddPool(PoolType::Coin, {FallingTemplate<game::Coin>("Coin"), 2, true});
      // Goes through the types by number, which needs them to run from 0 without gaps up to the
      // count. A type added within that range gets its pool without a change here.
      for (int i = 0; i < game::PoolController::PoolParticleTypeCount; ++i) {
        const auto type = static_cast<game::PoolController::PoolParticleType>(i);
        pools.AddParticlePool(type,
                              {EffectTemplate(std::string(game::PoolController::PoolParticleTypeName(type))), 2, true});
      }
    });
  }

  // The timer visual and two spawn points of each kind, named as the game scene names them.
  void MakeWorldObjects() {
    engine::GameObject* timerVisual = engine::GameObject::Create("Timer");
    _timerAnimator = timerVisual->AddComponent<engine::Animator>();
    // Off at first, because the tests take an enabled animator as the sign that the warning plays.
    _timerAnimator->SetEnabled(false);
    // A child of the timer, so its path is "Timer/Timer Fill" and it disappears together with the
    // timer.
    _timerImage = engine::GameObject::Create("Timer Fill", timerVisual->GetTransform())->AddComponent<engine::Image>();
    // The two points of a kind differ only in height (0 and 1), so a count by x takes in both.
    for (int i = 0; i < 2; ++i) {
      const float y = static_cast<float>(i);
      Point("Initial Spawn Point (" + std::to_string(i) + ")", {InitialX, y, 0});
      Point("Spawn Point (" + std::to_string(i) + ")", {WaveX, y, 0});
    }
  }

  // The keys are the controller's field names, and objects are given by their path in the scene.
  // These paths must match the names used in SetUp and MakeWorldObjects; renaming an object there
  // means renaming it here.
  engine::SceneJson WorldFields() const {
    return {{"_gameStartAnimationTime", _settings.gameStartAnimationTime},
            {"_gameContinueAnimationTime", _settings.gameContinueAnimationTime},
            {"_gameOverAnimationTime", _settings.gameOverAnimationTime},
            {"_totalGameTime", _settings.totalGameTime},
            {"_gameTimeDecrement", _settings.gameTimeDecrement},
            {"_beeSpawnTime", _settings.beeSpawnTime},
            {"_beeBombSpawnTime", _settings.beeBombSpawnTime},
            {"_minBeeSpawnCount", _settings.minBeeSpawnCount},
            {"_maxBeeSpawnCount", _settings.maxBeeSpawnCount},
            {"_beeContainer", "Bee Container"},
            {"_timerAnimator", "Timer"},
            {"_timerImage", "Timer/Timer Fill"},
            {"_initialSpawnPoints", engine::SceneJson::array({"Initial Spawn Point (0)", "Initial Spawn Point (1)"})},
            {"_spawnPoints", engine::SceneJson::array({"Spawn Point (0)", "Spawn Point (1)"})}};
  }

  engine::Transform* Point(const std::string& name, const engine::Vector3& at) {
    engine::Transform* t = engine::GameObject::Create(name)->GetTransform();
    t->SetPosition(at);
    return t;
  }

  void ShowGameScreen() { _ui->PushUI(game::UIController::UIType::Game); }

  // Starts a game with the game screen in front and runs the start countdown out.
  void PlayGame() {
    // The screen has to come first: with another one in front the start countdown stands still.
    ShowGameScreen();
    _world->StartGame();
    // One second makes 60 frames, and two more carry the state on into play: 62 in all.
    Step(static_cast<int>(_settings.gameStartAnimationTime * 60.0f) + 2);
    // A failed ASSERT leaves only this helper. The test is marked as failed, but its next lines
    // still run.
    ASSERT_EQ(_world->CurrentGameState(), game::WorldController::GameStateType::GamePlaying);
  }

  // Active bees (not bombs) standing at the given x.
  int ActiveBeesAt(float x, bool bombs = false) const {
    // Looks only at the container's children, so a bee placed elsewhere is not counted.
    int count = 0;
    for (engine::Transform* child : _beeContainer->Children()) {
      const game::Bee* bee = child->GetGameObject()->GetComponent<game::Bee>();
      // The bomb flag must match exactly: by default bombs are left out, and with `bombs` true
      // only bombs count.
      if (bee && child->GetGameObject()->ActiveSelf() && bee->IsBeeBomb() == bombs && child->Position().x == x) ++count;
    }
    return count;
  }

  // The score is read from the save data, so it is the value that a save would hold.
  int Score() const { return _save->GetSaveGameData().Score; }

  static constexpr float BeeRadius = 0.5f;
  // Far beyond the spawn points of this garden.
  static constexpr float OutOfPlayDistance = 1000.0f;
  static constexpr float BeeFlickSpeed = 12.0f;
  static constexpr float FallSpeed = 3.0f;

  // The garden's timings and wave sizes, which the tests compare with.
  struct GardenTimings {
    float gameStartAnimationTime = 1.0f;
    float gameContinueAnimationTime = 1.0f;
    float gameOverAnimationTime = 1.0f;
    // A full timer of 100 makes percentages easy to read: the warning's 40 percent is 40 on the
    // timer.
    float totalGameTime = 100.0f;
    float gameTimeDecrement = 2.0f;
    // Long beside the few seconds that a test plays, so a second wave does not mix with the first.
    float beeSpawnTime = 30.0f;
    float beeBombSpawnTime = 60.0f;
    // Both numbers are possible wave sizes, but the first bees never reach the maximum: 3 to 5 in
    // a wave, 3 or 4 at the start.
    int minBeeSpawnCount = 3;
    int maxBeeSpawnCount = 5;
  };
  const GardenTimings _settings;

  // Set by SetUp and not owned here: the objects belong to the engine, so the fixture deletes none
  // of them, and a test must not keep one past TearDown.
  game::SaveGameController* _save = nullptr;
  game::AudioController* _audio = nullptr;
  game::InputController* _input = nullptr;
  game::UIController* _ui = nullptr;
  game::UIPause* _pause = nullptr;
  game::GameController* _game = nullptr;
  game::PoolController* _pools = nullptr;
  game::Hive* _hive = nullptr;
  engine::Transform* _beeContainer = nullptr;
  game::WorldController* _world = nullptr;
  engine::Animator* _timerAnimator = nullptr;
  engine::Image* _timerImage = nullptr;
};

}  // namespace world_test
