/*
 * Turns the command line into an early exit, a designer command or a played game. The functions
 * ending in Problem are CLI11 validators: an empty string accepts the value, any other string is
 * the message shown. They run while the line is parsed, so the code after it converts the same
 * texts again without testing them. From there the order matters: the assets folder is settled
 * first, then the platform gets the game's settings, then a designer command may run and return.
 * Only a plain run fills in the remaining options and hands them to GameApp.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <sstream>

#include "app/AppSettings.h"
#include "app/GameApp.h"
#include "app/PlatformBackends.h"
#include "app/ReadmeCommand.h"
#include "app/ValidateData.h"
#include "app/ValidateStoreLinks.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"

namespace app {

namespace {

// Usage mistakes exit with 2, as command-line tools do; --help and --version with 0.
constexpr int kUsageExitCode = 2;

// Reads the number as a stream would and then insists that the whole text was used: "0.02s" yields
// 0.02 but stops at the "s", short of the end, and is refused. The finite test is needed beside
// the range, since both comparisons are false for a NaN.
std::string FixedDtProblem(const std::string& text) {
  std::istringstream in(text);
  double seconds = 0;
  in >> seconds;
  if (in.fail() || !in.eof() || !std::isfinite(seconds) || seconds < RunOptions::kMinFrameTime ||
      seconds > RunOptions::kMaxFrameTime) {
    std::ostringstream message;
    message << "the frame time is a number of seconds from " << RunOptions::kMinFrameTime << " to "
            << RunOptions::kMaxFrameTime << " (such as 0.0166667 for 60 frames a second), not \"" << text << "\"";
    return message.str();
  }
  return {};
}

// Only judges the name; the parsed type is dropped here and parsed again once the whole command
// line is accepted. The message takes its names from the enum, so a new build type appears in it
// without a change here.
std::string BuildTypeProblem(const std::string& text) {
  game::GameController::BuildType type{};
  if (engine::TryParseEnum(text, type)) return {};
  return "the build type is one of " + engine::EnumNameList<game::GameController::BuildType>() + ", not \"" + text +
         "\"";
}

// Without --assets the game looks in a few places; when none holds its assets, it says
// where it looked.
int ReportMissingAssets() {
  // Goes to the error stream and ends with 1, which keeps a missing folder apart from a usage
  // mistake, which ends with 2.
  std::cerr << "Honey Flick cannot find its assets (a folder holding data/ and scenes/). It looked in:\n";
  for (const auto& place : engine::AssetPaths::SearchedPlaces()) std::cerr << "  " << place.string() << "\n";
  std::cerr << "Name the folder with --assets FOLDER.\n";
  return 1;
}

// The match is exact, so "Test" and an empty value are both refused here and the option needs no
// kNotEmpty. RunCommandLine relies on this check: it takes anything other than "test" as nofill.
std::string AdsProblem(const std::string& text) {
  if (text == "test" || text == "nofill") return {};
  return "the ads are test (labelled test ads) or nofill (every load unfilled), not \"" + text + "\"";
}

// As with the ads, RunCommandLine tests for one of the two words and takes the other for granted,
// so a third word added here needs a case there too.
std::string NetworkProblem(const std::string& text) {
  if (text == "reachable" || text == "unreachable") return {};
  return "the network is reachable or unreachable, not \"" + text + "\"";
}

std::string WindowSizeProblem(const std::string& text) {
  std::string problem;
  // The size itself is dropped; only the message matters, and it stays empty when the text is
  // good.
  RunOptions::ParseScreenSize(text, problem);
  return problem;
}

// An empty value ("--dump ''") names no file, scene or number: refused like a wrong one
// rather than taken as the option left out.
std::string EmptyProblem(const std::string& text) {
  return text.empty() ? "an empty value names nothing; give one, or leave the option out" : std::string();
}

// Zero is accepted. "12.5" reads as 12 and stops at the point, so it is refused, as is a number
// too large for 64 bits, which makes the read fail.
std::string FramesProblem(const std::string& text) {
  std::istringstream in(text);
  int64_t frames = 0;
  in >> frames;
  if (in.fail() || !in.eof() || frames < 0)
    return "the number of frames is a whole number of at least 0, not \"" + text + "\"";
  return {};
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  engine::FileSystem::FailWritesPastTheSizeLimit();
  CLI::App cli{"Honey Flick: flick the bees into the hives, catch the honey, dodge the red bee bombs."};
  // The project's one version, the one a save file and a recording carry.
  cli.set_version_flag("--version", "Honey Flick " + std::string(engine::Application::Version()));
  // Chained ahead of an option's format check, so that an empty value gets this message and not
  // the one about the format. The empty description adds nothing to the help text.
  const CLI::Validator kNotEmpty(EmptyProblem, "");
  RunOptions options;
  // These starting zeros are never taken for a choice: each value is copied into the options only
  // when its option was given.
  uint32_t seed = 0;
  double fixedDt = 0;
  int64_t frames = 0;
  auto* headlessFlag = cli.add_flag("--headless", options.headless, "Run without a window or sound device");
  cli.add_flag("--debug-overlay", options.debugOverlay, "Show the debug overlay (frame rate, memory, log)");
  cli.add_option("--data-dir", options.dataDir, "Private data folder (save file, log file)")->check(kNotEmpty);
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the global random generator")->check(kNotEmpty);
  auto* dtOption = cli.add_option("--fixed-dt", fixedDt, "Frame time in seconds (default 1/60 when headless)")
                       ->check(kNotEmpty)
                       ->check(CLI::Validator(FixedDtProblem, "SECONDS"));
  auto* framesOption = cli.add_option("--frames", frames, "Stop after N frames")
                           ->check(kNotEmpty)
                           ->check(CLI::Validator(FramesProblem, "N"));
  auto* scriptOption = cli.add_option("--script", options.scriptFile, "Timed input events (JSON)")->check(kNotEmpty);
  std::string windowSize;
  auto* windowSizeOption =
      cli.add_option("--window-size", windowSize, "Screen size in pixels, WxH (default 450x800, or the last window's)")
          ->check(kNotEmpty)
          ->check(CLI::Validator(WindowSizeProblem, "WxH"));
  cli.add_option("--dump", options.dumpFile, "Write a state snapshot as JSON when the run ends")->check(kNotEmpty);
  cli.add_option("--screenshot", options.screenshotFile, "Render the last frame into a PNG")->check(kNotEmpty);
  auto* sceneOption = cli.add_option("--scene", options.startScene, "Scene to start in (Loading, Game, Demo, Widgets)")
                          ->check(kNotEmpty);
  auto* recordOption =
      cli.add_option("--record", options.recordFile,
                     "Record the game played in the window into FILE, on a fixed frame time (1/60 s or --fixed-dt)")
          ->check(kNotEmpty);
  auto* replayOption =
      cli.add_option("--replay", options.replayFile,
                     "Play a recording again, headless or in a window, with its own seed, frame time, scene and data")
          ->check(kNotEmpty);
  // A recording is the player's input in a window; a replay plays the recording's own
  // seed, frame time and scene (a script may add checks to it).
  recordOption->excludes(headlessFlag)->excludes(scriptOption)->excludes(replayOption);
  // --fixed-dt and --seed can go with --record but not with --replay, which brings its own.
  replayOption->excludes(seedOption)->excludes(dtOption)->excludes(sceneOption);
  cli.add_option("--assets", options.assetsDir, "Folder of the game's assets")
      ->check(kNotEmpty)
      ->check(CLI::ExistingDirectory);
  std::string buildType;
  auto* buildTypeOption =
      cli.add_option("--build-type", buildType,
                     "The game scene's build type (DebugBuild and QABuild skip the age gate with a test age range)")
          ->check(kNotEmpty)
          ->check(CLI::Validator(BuildTypeProblem, "TYPE"));
  std::string ads;
  auto* adsOption =
      cli.add_option("--ads", ads,
                     "Ads of the desktop stand-in: test (labelled test ads; the default of DebugBuild and "
                     "QABuild) or nofill (every load unfilled; the default of PublishBuild)")
          ->check(CLI::Validator(AdsProblem, "ADS"));
  std::string network;
  auto* networkOption =
      cli.add_option("--network", network, "The network as the game sees it: reachable or unreachable")
          ->check(CLI::Validator(NetworkProblem, "STATE"));
  // A replay gives the network its recording had.
  networkOption->excludes(replayOption);

  // Designer tool: rebuilds (or, with a test flag, tests) the store links of the game's data.
  bool testAndroid = false;
  bool testIOS = false;
  CLI::App* validate =
      cli.add_subcommand("validate-store-links",
                         "Rebuild the store links of the game controller in assets/scenes/Game.json from store.json");
  validate->add_flag("--test-android", testAndroid, "Only test the stored Android link");
  validate->add_flag("--test-ios", testIOS, "Only test the stored iOS link");
  // Options of the game (--assets) may also follow the tool's name.
  validate->fallthrough();
  CLI::App* validateData = cli.add_subcommand(
      "validate-data", "Check every scene, template, data table, sound and picture; list every problem found");
  validateData->fallthrough();
  std::string readmeFolder;
  CLI::App* readme = cli.add_subcommand(
      "readme", "Write the credits page: FOLDER/README.md, or docs/credits.md of the project without a folder");
  readme->add_option("FOLDER", readmeFolder, "Folder whose README.md is written (made when missing)")->check(kNotEmpty);
  readme->fallthrough();
  bool readmeForce = false;
  readme->add_flag("--force", readmeForce, "Replace a page this command did not write");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version as it does for mistakes. exit prints the text or the
    // message and gives 0 for those two, so every other code becomes the usage code.
    const int code = cli.exit(error);
    return code == 0 ? 0 : kUsageExitCode;
  }
  // A folder named with --assets was checked to exist during parsing and is used without searching
  // the usual places. This comes before anything that loads a file.
  if (!options.assetsDir.empty())
    engine::AssetPaths::SetRoot(options.assetsDir);
  else if (!engine::AssetPaths::Found())
    return ReportMissingAssets();
  AppSettings::Apply();
  // The designer commands need no display.
  if (*validate || *validateData || *readme) PlatformBackends::Install(true);
  // Each command returns its own exit code, so at most one runs and the game does not start after
  // it.
  if (*validate) return RunValidateStoreLinks(testAndroid, testIOS);
  if (*validateData) return RunValidateData();
  // A folder left out is passed on as nullopt rather than as an empty path, which keeps "no
  // folder" distinct from a path.
  if (*readme)
    return RunReadme(readmeFolder.empty() ? std::nullopt : std::optional<std::filesystem::path>(readmeFolder),
                     readmeForce);

  // An option tests true when it was given, whatever its value: --seed 0 sets the seed to 0, while
  // no --seed leaves options.seed as it was.
  if (*seedOption) options.seed = seed;
  if (*dtOption) options.fixedDt = fixedDt;
  if (*framesOption) options.frames = frames;
  if (*windowSizeOption) {
    std::string problem;
    options.windowSize = RunOptions::ParseScreenSize(windowSize, problem);  // checked when parsed
  }
  if (*buildTypeOption) {
    game::GameController::BuildType type{};
    // The result can be ignored, because BuildTypeProblem has already refused any name that does
    // not parse.
    engine::TryParseEnum(buildType, type);
    options.buildType = type;
  }

  // Without --ads the field is left alone, so that the build type can still decide the fill.
  if (*adsOption)
    options.ads = ads == "test" ? engine::DesktopAdNetwork::Fill::TestAds : engine::DesktopAdNetwork::Fill::NoFill;
  if (*networkOption)
    options.network = network == "reachable" ? engine::Application::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : engine::Application::NetworkReachability::NotReachable;

  // The options are moved from here, so nothing below may read them.
  GameApp game(std::move(options));
  return game.Run();
}

}  // namespace app
