// The debug overlay's cost per frame: the shipped "Debug Overlay" template with every
// device line on. Its performance panel rebuilds its text once per second of real time
// and only counts the frame in between, so a frame between refreshes should cost about
// what a frame without the overlay costs and allocate nothing; the refresh itself is
// measured apart, with a panel that refreshes every frame.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/DesignerFiles.h"
#include "game/debug/DebugFPS.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Text.h"
#include "support/FrameMeter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An engine whose one scene holds the overlay (or nothing), ten seconds in.
void BuildOverlay(engine::Engine& engine, bool withOverlay, float updateInterval) {
  const std::string scene = withOverlay ? R"({"children": [{"prefab": "Debug Overlay", "overrides": {"": {"DebugFPS": {
        "_updateInterval": )" + std::to_string(updateInterval) +
                                              R"(, "_gpuModel": true, "_gpuApi": true, "_gpuSpec": true}}}}]})"
                                        : R"({"children": [{"name": "Nothing"}]})";
  engine.Scenes().Register("Bench", {nullptr, [scene](engine::Scene&) {
                                       app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(scene),
                                                                       "scenes/Bench.json");
                                     }});
  engine.Scenes().ActivateNow("Bench");
  for (int i = 0; i < 600; ++i) engine.Frame(kFrame);
}

int Refreshes() {
  const engine::GameObject* overlay = engine::GameObject::Find("Debug Overlay");
  return overlay ? overlay->GetComponent<game::DebugFPS>()->Refreshes() : 0;
}

// Frames as the game runs them: one refresh in sixty.
void BM_OverlaySteadyFrames(benchmark::State& state) {
  engine::Engine engine;
  BuildOverlay(engine, true, 1.0f);
  const int before = Refreshes();
  bench::MeasureFrames(state, engine, kFrame);
  state.counters["refreshes"] = Refreshes() - before;
}
BENCHMARK(BM_OverlaySteadyFrames)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// Frames between refreshes only (the interval never ends while measuring).
void BM_OverlayBetweenRefreshes(benchmark::State& state) {
  engine::Engine engine;
  BuildOverlay(engine, true, 1.0e6f);
  const int before = Refreshes();
  bench::MeasureFrames(state, engine, kFrame);
  state.counters["refreshes"] = Refreshes() - before;
}
BENCHMARK(BM_OverlayBetweenRefreshes)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// A refresh in every frame: what one refresh costs, text and layout included.
void BM_OverlayRefreshEveryFrame(benchmark::State& state) {
  engine::Engine engine;
  BuildOverlay(engine, true, 0.01f);
  const int before = Refreshes();
  bench::MeasureFrames(state, engine, kFrame);
  state.counters["refreshes"] = Refreshes() - before;
}
BENCHMARK(BM_OverlayRefreshEveryFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same engine without the overlay, for comparison.
void BM_NoOverlay(benchmark::State& state) {
  engine::Engine engine;
  BuildOverlay(engine, false, 1.0f);
  bench::MeasureFrames(state, engine, kFrame);
}
BENCHMARK(BM_NoOverlay)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
