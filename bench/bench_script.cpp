// Reading a script and planning its input, and building and taking apart a scene of many
// objects: the costs must grow with the size of the file, never with its square.
//   - 200,000 key presses in one frame are read and planned well under a second;
//   - a scene of 80,000 objects costs four times one of 20,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/DesignerFiles.h"
#include "app/Script.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/scene/SceneFiles.h"

namespace {

// `count` presses of the back key, all in frame 5.
std::string PressesInOneFrame(int64_t count) {
  std::string text = "[";
  for (int64_t i = 0; i < count; ++i) text += i ? R"(,{"frame":5,"key":"escape"})" : R"({"frame":5,"key":"escape"})";
  return text + "]";
}

void BM_ReadAndPlanPressesInOneFrame(benchmark::State& state) {
  const std::string text = PressesInOneFrame(state.range(0));
  for (auto _ : state) {
    std::string error;
    const app::Script script = app::Script::Parse(text, "presses.json", error);
    engine::ScriptedInput input;
    script.PlanInput(input);
    benchmark::DoNotOptimize(input.PendingCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadAndPlanPressesInOneFrame)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity();

// A scene file of `count` objects side by side.
engine::SceneJson WideScene(int64_t count) {
  engine::SceneJson children = engine::SceneJson::array();
  for (int64_t i = 0; i < count; ++i) children.push_back({{"name", "Object " + std::to_string(i)}});
  return {{"children", std::move(children)}};
}

void BM_BuildAndTakeApartAWideScene(benchmark::State& state) {
  const engine::SceneJson file = WideScene(state.range(0));
  for (auto _ : state) {
    engine::Engine engine;
    engine.Scenes().Register("Wide", {nullptr, [&](engine::Scene&) { app::DesignerFiles().BuildScene(file, "Wide"); }});
    engine.Scenes().ActivateNow("Wide");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildAndTakeApartAWideScene)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
