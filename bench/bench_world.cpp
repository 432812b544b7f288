// One full frame of the garden while a game runs: the world controller's frame step,
// the flick detector's input step, the pools filled from pools.json and N active bees
// cruising (the game's own bee templates: picture, wing animation, trigger collider,
// on the game's Bee layer that data/physics.json keeps from pairing with itself), the
// physics step and the renderer's particle step, with the counting allocator watching
// the steady state.
#include <benchmark/benchmark.h>

#include "app/GamePrefabs.h"
#include "app/SpriteManifest.h"
#include "input/InputController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLayerSettings.h"
#include "platform/render/Renderer.h"
#include "platform/services/DesignerData.h"
#include "pool/PoolController.h"
#include "save/SaveGameController.h"
#include "support/FrameMeter.h"
#include "ui/UIController.h"
#include "world/Bee.h"
#include "world/GameController.h"
#include "world/WorldController.h"

namespace {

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

void BuildGarden(int bees, bool beeColliders) {
  // As the Game scene does: the layers before the bee templates that are put on them.
  PhysicsLayerSettings::Apply(DesignerData::Load("data/physics.json"));
  const DesignerData table = DesignerData::Load("data/pools.json");
  const app::SpriteManifest art = app::SpriteManifest::Load();
  MakeController<game::SaveGameController>("Save Game Controller");
  auto* ui = MakeController<game::UIController>("UI Controller");
  MakeController<game::GameController>("Game Controller");
  MakeController<game::InputController>("Input Controller");
  MakeController<game::PoolController>("Pool Controller", [&](game::PoolController& pools) {
    const DesignerData beeTable = table.Section("bees");
    for (PoolType type : {PoolType::BeeSmall, PoolType::BeeMedium, PoolType::BeeLarge, PoolType::BeeBomb}) {
      const DesignerData entry = beeTable.Section(game::PoolController::PoolTypeName(type));
      pools.AddPool(type, {app::GamePrefabs::BeeTemplate(type, entry, art), bees, true});
    }
  });
  Transform* beeContainer = GameObject::Create("Bee Container")->GetTransform();
  Transform* spawnPoint = GameObject::Create("Spawn Point")->GetTransform();
  auto* world = MakeController<game::WorldController>("World Controller", [&](game::WorldController& w) {
    game::WorldController::Settings settings;
    settings.gameStartAnimationTime = 0.0f;
    settings.totalGameTime = 1e9f;  // the game never ends while measured
    settings.beeSpawnTime = 1e9f;
    settings.beeBombSpawnTime = 1e9f;
    settings.minBeeSpawnCount = 0;  // the bees below are all there is
    settings.maxBeeSpawnCount = 0;
    game::WorldController::SceneReferences refs;
    refs.beeContainer = beeContainer;
    refs.initialSpawnPoints = {spawnPoint};
    refs.spawnPoints = {spawnPoint};
    w.Configure(settings, refs);
  });
  ui->PushUI(game::UIController::UIType::Game);
  world->StartGame();
  Engine::Current().Frame(1.0 / 60.0);

  auto* pools = game::PoolController::Instance();
  for (int i = 0; i < bees; ++i) {
    GameObject* bee = pools->GetPooledObject(i % 5 == 1 ? PoolType::BeeLarge : PoolType::BeeMedium);
    bee->GetTransform()->SetParent(beeContainer, true);
    bee->GetTransform()->SetPosition({static_cast<float>(i % 40) * 0.1f - 2.0f, static_cast<float>(i / 40) * 0.1f, 0});
    bee->GetComponent<game::Bee>()->SetDirection(i % 2 == 0 ? 1 : -1);
    bee->SetActive(true);
    if (!beeColliders) bee->GetComponent<Collider2D>()->SetEnabled(false);
  }
}

void RunWorldFrames(benchmark::State& state, bool beeColliders) {
  const int bees = static_cast<int>(state.range(0));
  Engine engine;
  engine.Scenes().Register("Game", {nullptr, nullptr});
  engine.Scenes().ActivateNow("Game");
  engine.Module<Renderer>();  // no picture to draw into: sprites register, particles step
  BuildGarden(bees, beeColliders);
  // Ten seconds of play first: the first bomb wave and every one-time growth are over.
  for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60.0);

  const double nsPerFrame = bench::MeasureFrames(state, engine);
  if (game::WorldController::Instance()->CurrentGameState() != game::WorldController::GameStateType::GamePlaying)
    state.SkipWithError("the game stopped playing during the measurement");
  state.counters["ns_per_bee"] = nsPerFrame / bees;
}

void BM_WorldFrame(benchmark::State& state) { RunWorldFrames(state, true); }
// The same garden with the bees' colliders off: what the world costs without the
// physics step's pairs of overlapping bees.
void BM_WorldFrameWithoutBeeColliders(benchmark::State& state) { RunWorldFrames(state, false); }

BENCHMARK(BM_WorldFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameWithoutBeeColliders)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
