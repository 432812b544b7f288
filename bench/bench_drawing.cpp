// What drawing the real game scene costs, offscreen, with and without the caches of still
// layers and still canvases, and in a window (on DISPLAY; skipped without one): time per
// frame and the pixels filled per frame over the screen's area (the goal is under 3
// screens on every screen of the game).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScene.h"
#include "game/ui/UIController.h"
#include "game/world/GameController.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/Application.h"
#include "platform/ui/UiModule.h"
#include "support/FrameMeter.h"

namespace {

using namespace engine;

enum Screen { kMainMenu = 0, kGardenAtPlay = 1 };

void RunDrawnFrames(benchmark::State& state) {
  const auto screen = static_cast<Screen>(state.range(0));
  const bool caching = state.range(1) != 0;
  const bool window = state.range(2) != 0;
  Engine engine;
  Application::SetPersistentDataPath((std::filesystem::temp_directory_path() / "honeyflick-bench-drawing").string());
  RenderDevice::Settings settings;
  settings.mode = window ? RenderDevice::Settings::Mode::Window : RenderDevice::Settings::Mode::Offscreen;
  settings.width = 450;
  settings.height = 800;
  settings.resizable = false;
  settings.vsync = false;
  auto& renderer = engine.Module<Renderer>();
  renderer.SetDevice(SdlRenderDevice::Open(settings));
  if (renderer.Device() == nullptr) {
    state.SkipWithError("no picture to draw on (a window needs a display)");
    return;
  }
  renderer.SetDrawEveryFrame(true);
  renderer.SetLayerCaching(caching);
  engine.Scenes().Register("Game", {nullptr, app::GameSceneAs(game::GameController::BuildType::DebugBuild)});
  engine.Scenes().LoadScene("Game");
  engine.Frame(1.0 / 60.0);
  auto* world = game::WorldController::Instance();
  if (screen == kGardenAtPlay) {
    game::UIController::Instance()->PushUI(game::UIController::UIType::Game);
    world->StartGame();
  }
  // Past the screens' entrance animations and the cache's settling.
  for (int i = 0; i < 5 * 60; ++i) engine.Frame(1.0 / 60.0);
  const int redrawsBefore = renderer.LayerCache().Redraws();
  const CanvasPictureCache& canvases = engine.Module<UiModule>().Pictures();
  const int canvasRedrawsBefore = canvases.Redraws();
  int64_t frames = 0;
  bench::MeasureFrames(state, engine, [&] {
    if (screen == kGardenAtPlay) world->AddGameTime(1.0f);
    ++frames;
  });
  state.counters["cache_redraws_per_frame"] = static_cast<double>(renderer.LayerCache().Redraws() - redrawsBefore) /
                                              static_cast<double>(frames > 0 ? frames : 1);
  state.counters["canvas_redraws_per_frame"] =
      static_cast<double>(canvases.Redraws() - canvasRedrawsBefore) / static_cast<double>(frames > 0 ? frames : 1);
  state.counters["canvas_cached_calls"] = static_cast<double>(canvases.CachedCount());
  state.counters["screens_filled"] = renderer.FillRatio();
  state.counters["cached_drawables"] = static_cast<double>(renderer.LayerCache().CachedCount());
  state.counters["texture_MB"] = static_cast<double>(renderer.TextureBytes()) / (1024.0 * 1024.0);
}

// Arguments: the screen (0 the main menu, 1 the garden at play), the cache (0 off, 1 on),
// the picture (0 offscreen, 1 a window).
BENCHMARK(RunDrawnFrames)
    ->Name("BM_GameSceneDrawn")
    ->ArgsProduct({{kMainMenu, kGardenAtPlay}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
