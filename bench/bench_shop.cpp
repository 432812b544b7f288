// A drawn frame of the game scene with the shop open, beside a drawn frame of the HUD
// over a game in play. The shop has fifty pages on its pager; only the page in view is
// drawn, so the shop's frame should cost what it costs with the other pages switched off
// (the third benchmark) and about what the HUD's does. `graphics_drawn` counts the
// images and labels the interface painted in the last frame. Drawn with SDL's software
// renderer into the 450 x 800 picture of headless runs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScene.h"
#include "game/save/SaveGameController.h"
#include "game/ui/ShopItem.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "game/ui/UIShop.h"
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/Application.h"
#include "platform/ui/UiModule.h"
#include "support/FrameMeter.h"

namespace {

using engine::Engine;

// The game scene drawn every frame, its main menu up, a player who has seen the tutorial.
void LaunchDrawn(Engine& engine) {
  const auto folder = std::filesystem::temp_directory_path() / "honeyflick-bench-shop";
  std::filesystem::remove_all(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  engine::RenderDevice::Settings settings;
  settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
  auto& renderer = engine.Module<engine::Renderer>();
  renderer.SetDevice(engine::SdlRenderDevice::Open(settings));
  renderer.SetDrawEveryFrame(true);
  engine.Scenes().Register("Game", {nullptr, app::BuildGameScene});
  engine.Scenes().LoadScene("Game");
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
  game::SaveGameController::Instance()->GetSaveGameData().TutorialEnabled = false;
}

void ReportGraphics(benchmark::State& state) {
  if (const engine::UiModule* ui = engine::UiModule::Find())
    state.counters["graphics_drawn"] = ui->Painter().GraphicsDrawn();
}

void BM_HudFrame(benchmark::State& state) {
  Engine engine;
  LaunchDrawn(engine);
  game::UIController::Instance()->DisplayUIGame();
  game::WorldController* world = game::WorldController::Instance();
  auto keepPlaying = [world] {
    if (world->CurrentGameState() == game::WorldController::GameStateType::GameOver) world->StartGame();
    world->AddGameTime(1.0f);
  };
  for (int i = 0; i < 10 * 60; ++i) {
    keepPlaying();
    engine.Frame(1.0 / 60.0);
  }
  bench::MeasureFrames(state, engine, keepPlaying);
  ReportGraphics(state);
}

// Arg 1: the pages outside the view are switched off, to show what they cost.
void BM_ShopFrame(benchmark::State& state) {
  Engine engine;
  LaunchDrawn(engine);
  game::UIController::Instance()->DisplayUIShop();
  game::UIShop* shop = game::UIController::Instance()->GetUIShop();
  shop->Pager()->SetPageNoAnimation(24);  // a middle page: pages on both sides
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
  if (state.range(0) == 1)
    for (game::ShopItem* page : shop->ShopItems())
      if (page->Index() != 24) page->GetGameObject()->SetActive(false);
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
  bench::MeasureFrames(state, engine);
  ReportGraphics(state);
  state.counters["pages"] = static_cast<double>(shop->ShopItems().size());
}

// The interface's drawing alone (every canvas walked and painted, no world), the part
// of a frame the shop's pages could add to.
void MeasureInterfaceDraws(benchmark::State& state, Engine& engine) {
  engine::UiModule* ui = engine::UiModule::Find();
  engine::RenderDevice& device = *engine.Module<engine::Renderer>().Device();
  for (auto _ : state) ui->Draw(device);
  ReportGraphics(state);
}

void BM_HudInterfaceDraw(benchmark::State& state) {
  Engine engine;
  LaunchDrawn(engine);
  game::UIController::Instance()->DisplayUIGame();
  for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60.0);
  MeasureInterfaceDraws(state, engine);
}

// Arg 1: the pages outside the view are switched off.
void BM_ShopInterfaceDraw(benchmark::State& state) {
  Engine engine;
  LaunchDrawn(engine);
  game::UIController::Instance()->DisplayUIShop();
  game::UIShop* shop = game::UIController::Instance()->GetUIShop();
  shop->Pager()->SetPageNoAnimation(24);
  if (state.range(0) == 1)
    for (game::ShopItem* page : shop->ShopItems())
      if (page->Index() != 24) page->GetGameObject()->SetActive(false);
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
  MeasureInterfaceDraws(state, engine);
}

BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudInterfaceDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopInterfaceDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
