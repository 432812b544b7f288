// The whole program's cold start, as a player or a scenario test waits for it: a new
// process each time, measured from its start to its exit. `--help` is the floor (loading
// and linking the libraries, then printing); "Game" is `--headless --scene Game --frames 1`
// on a data folder that already holds a save, its first frame and its exit included, once
// with the shipped build type and once with the debug build type the tests use. The
// start-up goal is a Game start within 1.5 times the floor: compare the two in one run,
// so that the load of the machine weighs on both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path DataFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = std::filesystem::temp_directory_path() / "honeyflick-bench-startup";
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

// Runs the game with these arguments and waits for it; false when it failed.
bool RunGame(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{HF_HONEYFLICK_EXE};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& arguments) {
  if (!RunGame(arguments)) {  // also makes the save the later starts find
    state.SkipWithError("the game did not run");
    return;
  }
  for (auto _ : state)
    if (!RunGame(arguments)) state.SkipWithError("the game did not run");
}

void BM_ColdStartHelp(benchmark::State& state) { Measure(state, {"--help"}); }

std::vector<std::string> GameStart() {
  return {"--headless", "--data-dir", DataFolder().string(), "--scene", "Game", "--frames", "1"};
}

void BM_ColdStartGame(benchmark::State& state) { Measure(state, GameStart()); }

void BM_ColdStartGameDebugBuild(benchmark::State& state) {
  std::vector<std::string> arguments = GameStart();
  arguments.insert(arguments.end(), {"--build-type", "DebugBuild"});
  Measure(state, arguments);
}

// Each runs for some seconds, so that a passing burst of load spreads over many starts.
BENCHMARK(BM_ColdStartHelp)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ColdStartGame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ColdStartGameDebugBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
