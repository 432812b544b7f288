// The sprite cache's three costs: reading every picture of the game (what a start-up
// used to do, and what validate-data and the loading scene still do), drawing a picture
// for the first time (reading it, rasterising it and letting the document go), and
// finding a texture made before (what every sprite does every frame, with no heap).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/SpriteCache.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

// Pictures of the garden at about the sizes the game draws them (80 pixels a unit).
struct Drawn {
  const char* file;
  int width, height;
};
constexpr Drawn kGarden[] = {{"garden/background.svg", 480, 864},
                             {"garden/tree.svg", 208, 608},
                             {"actors/bee_small_0.svg", 48, 40},
                             {"actors/hive_full.svg", 96, 112},
                             {"actors/beekeeper_walk_0.svg", 112, 160}};

std::unique_ptr<RenderDevice> Offscreen() {
  RenderDevice::Settings settings;
  settings.mode = RenderDevice::Settings::Mode::Offscreen;
  return SdlRenderDevice::Open(settings);
}

void BM_SpriteCheckAll(benchmark::State& state) {
  size_t files = 0;
  for (auto _ : state) {
    SpriteCache sprites;
    benchmark::DoNotOptimize(sprites.CheckAll());
    files = SpriteCache::AllFiles().size();
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_SpriteCheckAll)->Unit(benchmark::kMillisecond);

// Each picture of the garden drawn once by a cache that has never seen it: its size is
// read, it is rasterised, and nothing parsed is kept.
void BM_SpriteFirstDraw(benchmark::State& state) {
  const std::unique_ptr<RenderDevice> device = Offscreen();
  for (auto _ : state) {
    SpriteCache sprites;
    sprites.SetDevice(device.get());
    for (const Drawn& drawn : kGarden) {
      benchmark::DoNotOptimize(sprites.NaturalSize(drawn.file));
      benchmark::DoNotOptimize(sprites.Get(drawn.file, drawn.width, drawn.height));
    }
    if (sprites.ParsedCount() != 0) state.SkipWithError("a parsed document was kept");
    sprites.SetDevice(nullptr);
  }
  state.counters["pictures"] = static_cast<double>(std::size(kGarden));
}
BENCHMARK(BM_SpriteFirstDraw)->Unit(benchmark::kMillisecond);

// A texture made before, looked up as a sprite does each frame: counts heap trips.
void BM_SpriteLookup(benchmark::State& state) {
  const std::unique_ptr<RenderDevice> device = Offscreen();
  SpriteCache sprites;
  sprites.SetDevice(device.get());
  for (const std::string& file : SpriteCache::AllFiles()) sprites.Get(file, 64, 64);  // a full cache
  for (const Drawn& drawn : kGarden) sprites.Get(drawn.file, drawn.width, drawn.height);
  uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationCounter::Start();
    for (const Drawn& drawn : kGarden) benchmark::DoNotOptimize(sprites.Get(drawn.file, drawn.width, drawn.height));
    allocations += bench::AllocationCounter::Stop();
  }
  state.counters["allocs_per_lookup"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * std::size(kGarden));
  sprites.SetDevice(nullptr);
}
BENCHMARK(BM_SpriteLookup)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
