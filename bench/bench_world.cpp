// One full frame of the garden while a game runs: the world controller's frame step,
// the flick detector's input step, the pools filled from pools.json and N active bees
// cruising through a garden that grows with N (the game's own bee templates: picture,
// wing animation, trigger collider, on the game's Bee layer that data/physics.json
// keeps from pairing with itself; hives among them), the physics step and the
// renderer's particle step, with the counting allocator watching the steady state.
// 200 -> 2,000 bees tells how a crowd's cost grows: in proportion is ten times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/DesignerFiles.h"
#include "app/GameScene.h"
#include "game/input/InputController.h"
#include "game/pool/PoolController.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIController.h"
#include "game/world/Bee.h"
#include "game/world/GameController.h"
#include "game/world/Hive.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/input/RawInputEvent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/Application.h"
#include "platform/services/DesignerData.h"
#include "support/FrameMeter.h"
#include "support/PlayingFinger.h"

namespace {

// The save controller loads and writes its file in a folder of the benchmark's own,
// never in the player's.
void UseBenchDataFolder() {
  engine::Application::SetPersistentDataPath(
      (std::filesystem::temp_directory_path() / "honeyflick-bench-world").string());
}

using namespace engine;
using PoolType = game::PoolController::PoolType;

template <class T>
T* MakeController(const char* name, const std::function<void(T&)>& configure = nullptr) {
  GameObject* host = GameObject::Create(name);
  host->SetActive(false);
  T* controller = host->AddComponent<T>();
  if (configure) configure(*controller);
  host->SetActive(true);
  return controller;
}

// The crowd's garden: the bees' density stays that of a crowded game (two bees to a
// square unit, one hive to forty bees), so a larger crowd fills a larger garden and
// every bee has as many neighbours and hives near it as in a smaller one. Rows fly
// in turn to the right and to the left, so the rows slide past each other and the
// overlaps change every frame; a bee that leaves the garden at one side comes back in
// at the other.
class CrowdGarden {
 public:
  static constexpr float BeesPerSquareUnit = 2.0f;
  static constexpr int BeesPerHive = 40;

  explicit CrowdGarden(int bees)
      : _columns(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bees))))),
        _spacing(1.0f / std::sqrt(BeesPerSquareUnit)),
        _halfSide(0.5f * static_cast<float>(_columns) * _spacing) {}

  // Where the i-th bee starts: on a square grid centred on the garden.
  Vector3 Place(int i) const {
    return {(static_cast<float>(i % _columns) + 0.5f) * _spacing - _halfSide,
            (static_cast<float>(i / _columns) + 0.5f) * _spacing - _halfSide, 0.0f};
  }
  int Direction(int i) const { return (i / _columns) % 2 == 0 ? 1 : -1; }
  // Bees go home beyond this distance; it must lie outside the garden.
  float OutOfPlayDistance() const { return _halfSide * std::sqrt(2.0f) + 2.0f; }

  void Keep(GameObject* bee) { _bees.emplace_back(bee); }
  // Brings the bees that left at one side back in at the other.
  void WrapAround() {
    for (const Ref<GameObject>& bee : _bees) {
      if (!bee) continue;
      Transform* transform = bee->GetTransform();
      Vector3 at = transform->Position();
      if (std::abs(at.x) <= _halfSide) continue;
      at.x -= std::copysign(2.0f * _halfSide, at.x);
      transform->SetPosition(at);
    }
  }
  int ActiveBees() const {
    int active = 0;
    for (const Ref<GameObject>& bee : _bees)
      if (bee && bee->ActiveInHierarchy()) ++active;
    return active;
  }

 private:
  int _columns;
  float _spacing;
  float _halfSide;
  std::vector<Ref<GameObject>> _bees;
};

void PlaceHives(engine::SceneFiles& files, const CrowdGarden& garden, int bees) {
  GameObject* hiveTemplate = files.Template("Hive");
  const int hives = std::max(1, bees / CrowdGarden::BeesPerHive);
  // Spread over the garden like the bees, every fortieth place.
  for (int h = 0; h < hives; ++h) {
    GameObject* hive = GameObject::Instantiate(*hiveTemplate);
    hive->GetTransform()->SetPosition(garden.Place(h * CrowdGarden::BeesPerHive + CrowdGarden::BeesPerHive / 2));
    hive->SetActive(true);
  }
}

void BuildGarden(CrowdGarden& garden, int bees, bool beeColliders) {
  // The game's own templates (assets/prefabs), on the layers the game names.
  engine::SceneFiles& files = app::DesignerFiles();
  MakeController<game::SaveGameController>("Save Game Controller");
  auto* ui = MakeController<game::UIController>("UI Controller");
  MakeController<game::GameController>("Game Controller");
  MakeController<game::InputController>("Input Controller");
  MakeController<game::PoolController>("Pool Controller", [&](game::PoolController& pools) {
    for (PoolType type : {PoolType::BeeSmall, PoolType::BeeMedium, PoolType::BeeLarge, PoolType::BeeBomb})
      pools.AddPool(type, {files.Template(game::PoolController::PoolTypeName(type)), bees, true});
  });
  Transform* beeContainer = GameObject::Create("Bee Container")->GetTransform();
  GameObject::Create("Spawn Point");
  auto* world = MakeController<game::WorldController>("World Controller", [&](game::WorldController& w) {
    // The game never ends while measured, and the bees below are all there is.
    files.ReadFields(w, engine::SceneJson::parse(R"({"_gameStartAnimationTime": 0, "_totalGameTime": 1e9,
      "_beeSpawnTime": 1e9, "_beeBombSpawnTime": 1e9, "_minBeeSpawnCount": 0, "_maxBeeSpawnCount": 0,
      "_beeContainer": "Bee Container", "_initialSpawnPoints": ["Spawn Point"], "_spawnPoints": ["Spawn Point"]})"),
                     "bench fields");
  });
  ui->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  Engine::Current().Frame(1.0 / 60.0);
  PlaceHives(files, garden, bees);

  const auto outOfPlay = engine::SceneJson{{"_outOfPlayDistance", garden.OutOfPlayDistance()}};
  auto* pools = game::PoolController::Instance();
  for (int i = 0; i < bees; ++i) {
    GameObject* bee = pools->GetPooledObject(i % 5 == 1 ? PoolType::BeeLarge : PoolType::BeeMedium);
    bee->GetTransform()->SetParent(beeContainer, true);
    bee->GetTransform()->SetPosition(garden.Place(i));
    auto* behaviour = bee->GetComponent<game::Bee>();
    files.ReadFields(*behaviour, outOfPlay, "bench fields");
    behaviour->SetDirection(garden.Direction(i));
    bee->SetActive(true);
    if (!beeColliders) bee->GetComponent<Collider2D>()->SetEnabled(false);
    garden.Keep(bee);
  }
}

void RunWorldFrames(benchmark::State& state, bool beeColliders) {
  const int bees = static_cast<int>(state.range(0));
  Engine engine;
  engine.Scenes().Register("Game", {nullptr, nullptr});
  engine.Scenes().ActivateNow("Game");
  engine.Module<Renderer>();  // no picture to draw into: sprites register, particles step
  UseBenchDataFolder();
  CrowdGarden garden(bees);
  BuildGarden(garden, bees, beeColliders);
  // Ten seconds of play first: the first bomb wave and every one-time growth are over.
  int64_t frame = 0;
  // A bee flies a fifth of a unit in eight frames: the garden is kept every eighth.
  auto keepGarden = [&] {
    if (frame++ % 8 == 0) garden.WrapAround();
  };
  for (int i = 0; i < 600; ++i) {
    keepGarden();
    engine.Frame(1.0 / 60.0);
  }

  const double nsPerFrame = bench::MeasureFrames(state, engine, keepGarden);
  if (game::WorldController::Instance()->CurrentGameState() != game::WorldController::GameStateType::GamePlaying)
    state.SkipWithError("the game stopped playing during the measurement");
  if (garden.ActiveBees() != bees) state.SkipWithError("bees left the garden during the measurement");
  state.counters["ns_per_bee"] = nsPerFrame / bees;
}

void BM_WorldFrame(benchmark::State& state) { RunWorldFrames(state, true); }
// The same garden with the bees' colliders off: what the world costs without the
// physics step's pairs of overlapping bees.
void BM_WorldFrameWithoutBeeColliders(benchmark::State& state) { RunWorldFrames(state, false); }

// ---- the real game scene -------------------------------------------------------

// The object a kept reference leads to, whichever way the list keeps it.
template <class T>
T* Raw(T* object) {
  return object;
}
template <class T>
T* Raw(const Ref<T>& reference) {
  return reference.Get();
}

// What the measured frames held besides bees: the sounds started (how many at a pitch
// other than their clip's) and the saves written, so that a count of 0 allocations is
// known to cover them.
class PlayCounters {
 public:
  PlayCounters() : _starts(AudioSystem::Find()->Starts()), _saves(Saves()), _coins(Coins()) {}
  void Report(benchmark::State& state) const {
    const AudioSystem::StartCounts& now = AudioSystem::Find()->Starts();
    state.counters["sounds_started"] = static_cast<double>(now.started - _starts.started);
    state.counters["sounds_pitched"] = static_cast<double>(now.pitched - _starts.pitched);
    state.counters["saves_written"] = Saves() - _saves;
    state.counters["coins_caught"] = Coins() - _coins;
  }

 private:
  static int Saves() { return game::SaveGameController::Instance()->SaveCount(); }
  static int Coins() { return game::SaveGameController::Instance()->GetSaveGameData().Coin; }
  AudioSystem::StartCounts _starts;
  int _saves;
  int _coins;
};

void RunGameSceneFrames(benchmark::State& state) {
  const int extraBees = static_cast<int>(state.range(0));
  Engine engine;
  UseBenchDataFolder();
  engine.Module<Renderer>();  // no picture to draw into: sprites register, particles step
  engine.Scenes().Register("Game", {nullptr, app::GameSceneAs(game::GameController::BuildType::DebugBuild)});
  engine.Scenes().LoadScene("Game");
  engine.Frame(1.0 / 60.0);
  game::UIController::Instance()->PushUI(game::UIController::UIType::Game);
  auto* world = game::WorldController::Instance();
  world->StartGame();
  bench::PlayingFinger finger;
  auto* pools = game::PoolController::Instance();
  int crowdSpawned = 0;
  // A crowded garden: bees keep coming in from both sides, so that many more cruise
  // across the picture at every moment.
  auto keepCrowd = [&] {
    int inPlay = 0;
    for (PoolType type : {PoolType::BeeSmall, PoolType::BeeMedium, PoolType::BeeLarge})
      for (const auto& pooled : pools->FindPool(type)->PooledGameObjectList)
        if (const GameObject* go = Raw(pooled); go && go->ActiveInHierarchy()) ++inPlay;
    for (; inPlay < extraBees; ++inPlay, ++crowdSpawned) {
      GameObject* bee = pools->GetPooledObject(crowdSpawned % 5 == 1 ? PoolType::BeeLarge : PoolType::BeeMedium);
      const bool fromLeft = crowdSpawned % 2 == 0;
      bee->GetTransform()->SetParent(world->HoneyContainer() ? world->HoneyContainer()->Parent() : nullptr, true);
      bee->GetTransform()->SetPosition(
          {fromLeft ? -3.4f : 3.4f, static_cast<float>(crowdSpawned % 13) * 0.5f - 3.0f, 0.0f});
      bee->GetComponent<game::Bee>()->SetDirection(fromLeft ? 1 : -1);
      bee->SetActive(true);
    }
  };
  auto step = [&] {
    keepCrowd();
    // The timer kept topped up and a game that ends started again, so the measurement
    // stays in play; the finger plays on.
    if (world->CurrentGameState() == game::WorldController::GameStateType::GameOver) world->StartGame();
    world->AddGameTime(1.0f);
    finger.BeforeFrame(engine);
  };
  for (int i = 0; i < 5 * 60; ++i) {
    step();
    engine.Frame(1.0 / 60.0);
  }
  // A minute of play: every pool and effect has grown to what the game needs and every
  // pooled copy has been out once (its animation bound to its picture).
  for (int i = 0; i < 60 * 60; ++i) {
    step();
    engine.Frame(1.0 / 60.0);
  }
  const PlayCounters counters;
  bench::MeasureFrames(state, engine, step);
  counters.Report(state);
}

// The game scene at a typical moment of a game (the waves' own bees), and crowded:
// at least 100 bees in play at every moment.
void BM_GameSceneFrame(benchmark::State& state) { RunGameSceneFrames(state); }
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_WorldFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameWithoutBeeColliders)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
