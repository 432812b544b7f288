#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>

#include "app/SceneCatalog.h"
#include "app/StateSnapshot.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/services/AssetPaths.h"

namespace app {

GameApp::GameApp(RunOptions options) : _options(std::move(options)) {}

GameApp::~GameApp() {
  _engine.reset();
  SDL_Quit();
}

bool GameApp::SetUp() {
  if (_options.headless) {
    // No window and no sound device, but the same renderer code draws offscreen.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "Honey Flick cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  if (!_options.assetsDir.empty()) engine::AssetPaths::SetRoot(_options.assetsDir);
  if (!_options.scriptFile.empty()) {
    std::string error;
    _script = Script::Load(_options.scriptFile, error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
  }

  _engine = std::make_unique<engine::Engine>();
  if (_options.seed) engine::Random::InitState(*_options.seed);
  RegisterScenes(_engine->Scenes());
  if (!_engine->Scenes().IsRegistered(_options.startScene)) {
    std::fprintf(stderr, "There is no scene named '%s'\n", _options.startScene.c_str());
    return false;
  }
  _engine->Scenes().ActivateNow(_options.startScene);
  _lastCounter = SDL_GetPerformanceCounter();
  return true;
}

int GameApp::Run() {
  if (!SetUp()) return 1;
  while (!_quit) {
    if (_options.frames && engine::Time::FrameCount() >= *_options.frames) break;
    if (!_options.headless && !PumpWindowEvents()) break;
    const double frameTime = _options.headless || _options.fixedDt ? _options.FrameTime() : MeasureFrameTime();
    RunFrame(frameTime);
  }
  FinishRun();
  return 0;
}

double GameApp::MeasureFrameTime() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  // A frame after a long stall (a dragged window, a breakpoint) counts as a short one.
  return seconds > 0.25 ? 0.25 : seconds;
}

void GameApp::RunFrame(double frameTime) {
  PlayScriptEvents();
  _engine->Frame(frameTime);
}

bool GameApp::PumpWindowEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
  }
  return true;
}

void GameApp::PlayScriptEvents() {
  // Events for frame N are delivered just before frame N runs.
  _script.ForFrame(engine::Time::FrameCount() + 1, [this](const ScriptEvent& e) { PlayScriptEvent(e); });
}

void GameApp::PlayScriptEvent(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::Dump:
      StateSnapshot::Write(event.text);
      break;
    default:
      engine::LogStream::Emit(engine::LogType::Warning, "Script event at frame " + std::to_string(event.frame) +
                                                            " is not supported by this build");
      break;
  }
}

void GameApp::FinishRun() {
  if (!_options.dumpFile.empty()) StateSnapshot::Write(_options.dumpFile);
  if (!_options.screenshotFile.empty())
    std::fprintf(stderr, "Screenshots are not available yet: rendering has not landed in this build\n");
}

}  // namespace app
