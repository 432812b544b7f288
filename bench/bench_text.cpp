// Drawing interface labels: one frame (world, canvas, present) in the offscreen picture
// with 50 labels that stay the same and 5 that change every frame (a score, a timer),
// against the same 55 labels all changing every frame. Labels are rasterised whole
// into a texture of their own and drawn again from it until their text changes, so an
// unchanged label costs a quad per frame and no rasterisation.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/SceneCatalog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

constexpr int kLabels = 55;

void BM_LabelsFrame(benchmark::State& state) {
  const int changing = static_cast<int>(state.range(0));
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_Init(SDL_INIT_VIDEO);
  {
    Engine engine;
    std::vector<Text*> labels;
    engine.Scenes().Register(
        "Bench", {nullptr, [&labels](Scene&) {
                    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
                    canvas->AddComponent<Canvas>();
                    for (int i = 0; i < kLabels; ++i) {
                      GameObject* go = GameObject::CreateWith<RectTransform>("Label", canvas->GetTransform());
                      auto* rect = static_cast<RectTransform*>(go->GetTransform());
                      rect->SetSizeDelta({200, 24});
                      rect->SetAnchoredPosition({i % 2 == 0 ? -110.0f : 110.0f, 380.0f - 28.0f * (i / 2)});
                      auto* text = go->AddComponent<Text>();
                      text->SetFontSize(16);
                      text->SetText("Label <color=#FFC700>" + std::to_string(i) + "</color> 12,345");
                      labels.push_back(text);
                    }
                  }});
    RenderDevice::Settings settings;
    settings.mode = RenderDevice::Settings::Mode::Offscreen;
    auto& renderer = engine.Module<Renderer>();
    renderer.SetDevice(SdlRenderDevice::Open(settings));
    renderer.SetDrawEveryFrame(true);
    engine.Scenes().ActivateNow("Bench");
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);  // every label drawn once

    std::string value;
    value.reserve(32);
    int frame = 0;
    uint64_t allocations = 0;
    int64_t frames = 0;
    int rastersBefore = 0;
    for (const Text* label : labels) rastersBefore += label->RasterCount();
    std::chrono::nanoseconds spent{0};
    for (auto _ : state) {
      ++frame;
      const auto begin = std::chrono::steady_clock::now();
      bench::AllocationCounter::Start();
      for (int i = 0; i < changing; ++i) {
        value = "Score ";
        value += std::to_string(10000 + frame * 7 + i);
        labels[static_cast<size_t>(i)]->SetText(value);
      }
      engine.Frame(1.0 / 60.0);
      allocations += bench::AllocationCounter::Stop();
      spent += std::chrono::steady_clock::now() - begin;
      ++frames;
    }
    int rastersAfter = 0;
    for (const Text* label : labels) rastersAfter += label->RasterCount();
    const double frameCount = static_cast<double>(frames);
    state.counters["us_per_frame"] = static_cast<double>(spent.count()) / frameCount / 1000.0;
    state.counters["rasterisations_per_frame"] = static_cast<double>(rastersAfter - rastersBefore) / frameCount;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frameCount;
  }
  SDL_Quit();
}

// All 55 still; 50 still and 5 changing; every one of the 55 changing.
BENCHMARK(BM_LabelsFrame)->ArgName("changing")->Arg(0)->Arg(5)->Arg(kLabels)->Unit(benchmark::kMicrosecond);

// The widget showcase (images, labels, a scroll view, an open list, a fitted panel)
// standing still: what a screen of the game costs to draw per frame.
void BM_WidgetShowcaseFrame(benchmark::State& state) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_Init(SDL_INIT_VIDEO);
  {
    Engine engine;
    RenderDevice::Settings settings;
    settings.mode = RenderDevice::Settings::Mode::Offscreen;
    auto& renderer = engine.Module<Renderer>();
    renderer.SetDevice(SdlRenderDevice::Open(settings));
    renderer.SetDrawEveryFrame(true);
    app::RegisterScenes(engine.Scenes());
    if (engine.Scenes().ActivateNow("Widgets")) {
      for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
      uint64_t allocations = 0;
      int64_t frames = 0;
      for (auto _ : state) {
        bench::AllocationCounter::Start();
        engine.Frame(1.0 / 60.0);
        allocations += bench::AllocationCounter::Stop();
        ++frames;
      }
      state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    } else {
      state.SkipWithError(engine.Scenes().LastLoadError().c_str());
    }
  }
  SDL_Quit();
}

BENCHMARK(BM_WidgetShowcaseFrame)->Unit(benchmark::kMicrosecond);

// Reading rich text is linear in its length, however many "<" it holds: a text of
// nothing but "<" (the worst case once: every "<" searched to the end) takes about as
// long per byte as ordinary tagged text. Sizes in bytes.
void BM_RichTextParse(benchmark::State& state, bool brackets) {
  const size_t size = static_cast<size_t>(state.range(0));
  std::string text;
  while (text.size() < size) text += brackets ? "<<<<<<<<" : "a <b>bee</b> ";
  std::vector<engine::RichTextRun> runs;
  for (auto _ : state) {
    engine::RichText::Parse(text, 24.0f, runs);
    benchmark::DoNotOptimize(runs.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_RichTextParse, brackets, true)->Arg(8 << 10)->Arg(800 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RichTextParse, tags, false)->Arg(8 << 10)->Arg(800 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
