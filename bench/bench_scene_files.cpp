// Reading and building "Game" from its designer files: the scene file, every template it
// places and the pools' templates, parsed and built into a fresh engine. What a player
// waits for once the loading scene hands over, and what a designer waits for on a reload.
// The same for the two showcases, each one file without templates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameScene.h"
#include "app/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Application.h"

namespace {

void UseBenchDataFolder() {
  engine::Application::SetPersistentDataPath(
      (std::filesystem::temp_directory_path() / "honeyflick-bench-scene-files").string());
}

// A new engine each time, so the templates are read from their files again, then "Game"
// loaded and activated in one frame; the engine's own start-up is outside the timing.
void BM_BuildGameFromFiles(benchmark::State& state) {
  UseBenchDataFolder();
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    engine::Random::InitState(7);
    engine->Scenes().Register("Game", {nullptr, app::GameSceneAs(game::GameController::BuildType::DebugBuild)});
    state.ResumeTiming();

    engine->Scenes().ActivateNow("Game");

    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildGameFromFiles)->Unit(benchmark::kMillisecond);

void BM_BuildShowcaseFromFile(benchmark::State& state, const char* scene) {
  UseBenchDataFolder();
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    app::RegisterScenes(engine->Scenes());
    state.ResumeTiming();

    if (!engine->Scenes().ActivateNow(scene)) state.SkipWithError(engine->Scenes().LastLoadError().c_str());

    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_BuildShowcaseFromFile, Demo, "Demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildShowcaseFromFile, Widgets, "Widgets")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
