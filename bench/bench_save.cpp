// One save of a played-in record, as the game makes it after every coin: serialise the
// record, seal the text, serialise it again and replace the file (temporary file, rename),
// with the flush to the disk and without it; then what a save's text costs alone, and one
// load at start-up. The save file lives in a folder of the system's temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/save/SaveGameController.h"
#include "game/save/SaveGameDigest.h"
#include "game/save/SaveGameTextWriter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

// A record after some weeks of play: ten scores, a few baskets, a long ad action.
void PlayIn(game::SaveGameData& d) {
  d.Coin = 12345;
  d.HighScore = 4100;
  d.GamePlayCounter = 380;
  d.GameOverScoreList = {4100, 3900, 2870, 2500, 2100, 1999, 1500, 1210, 980, 45};
  d.BackgroundMusicVolume = 0.7f;
  for (int i = 0; i < 50; i += 3) d.OwnShopItemArray[static_cast<size_t>(i)] = true;
  d.CurrentEquippedShopItem = 9;
  d.AdAction = "show-banner-after-third-game";
}

class SaveBench {
 public:
  SaveBench() {
    _folder = std::filesystem::temp_directory_path() / "honeyflick-bench-save";
    std::filesystem::remove_all(_folder);
    Application::SetPersistentDataPath(_folder.string());
    _engine.Scenes().Register("Bench", {nullptr, nullptr});
    _engine.Scenes().ActivateNow("Bench");
    _save = GameObject::Create("Save Game Controller")->AddComponent<game::SaveGameController>();
    PlayIn(_save->GetSaveGameData());
    _save->SaveGame();
  }
  ~SaveBench() {
    FileSystem::SetFlushToDisk(true);
    std::filesystem::remove_all(_folder);
  }
  game::SaveGameController& Save() { return *_save; }

 private:
  std::filesystem::path _folder;
  Engine _engine;
  game::SaveGameController* _save = nullptr;
};

void Report(benchmark::State& state, uint64_t allocations) {
  state.counters["allocs_per_save"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void BM_SaveGame(benchmark::State& state) {
  SaveBench bench;
  FileSystem::SetFlushToDisk(state.range(0) != 0);
  const int before = bench.Save().SaveCount();
  uint64_t allocations = 0;
  for (auto _ : state) {
    bench.Save().GetSaveGameData().Coin += 1;
    bench::AllocationCounter::Start();
    bench.Save().SaveGame();
    allocations += bench::AllocationCounter::Stop();
  }
  if (bench.Save().SaveCount() - before != state.iterations()) state.SkipWithError("a save failed");
  Report(state, allocations);
}

// The text alone, as the save controller makes it: serialised twice into the buffer it
// keeps and sealed once, no file.
void BM_SaveText(benchmark::State& state) {
  game::SaveGameData record;
  PlayIn(record);
  game::SaveGameTextWriter writer;
  uint64_t allocations = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    bench::AllocationCounter::Start();
    game::SaveGameDigest::Into(writer.Write(record), record.HashOfContents);
    const std::string_view text = writer.Write(record);
    allocations += bench::AllocationCounter::Stop();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  Report(state, allocations);
}

// What the controller does at start-up with a good save: read, seal check, parse.
void BM_LoadGame(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state) bench.Save().LoadGame();
  if (bench.Save().Hacked()) state.SkipWithError("the benchmark's save reads as tampered");
}

BENCHMARK(BM_SaveGame)->ArgName("flush")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
