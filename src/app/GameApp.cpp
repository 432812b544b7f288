#include "app/GameApp.h"
#include "app/WindowSizeMemory.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>

#include "app/AdNetworkChoice.h"
#include "app/AppSettings.h"
#include "app/PlatformBackends.h"
#include "app/RecordedDataFolder.h"
#include "app/SceneCatalog.h"
#include "app/SceneReload.h"
#include "app/StateSnapshot.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/headless/StopSignals.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/CalendarClock.h"
#include "platform/services/DesignerData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace app {

GameApp::GameApp(RunOptions options) : _options(std::move(options)) {}

GameApp::~GameApp() {
  _engine.reset();
  PlatformBackends::Uninstall();
  SDL_Quit();
}

bool GameApp::SetUp() {
  if (_options.headless) {
    // No window and no sound device, but the same renderer code draws offscreen.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL would turn SIGTERM and SIGINT into a quit event that only a window reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    engine::StopSignals::Install();
  }
  engine::SdlInput::ConfigureHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "Honey Flick cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  AppSettings::Apply();
  PlatformBackends::Install(_options.headless);
  AdNetworkChoice::Install(_options.ads, _options.buildType);
  engine::Application::InstallUnhandledExceptionHook();
  if (!_options.replayFile.empty() && !LoadReplay()) return false;
  if (!_options.dataDir.empty()) engine::Application::SetPersistentDataPath(_options.dataDir);
  if (!_options.assetsDir.empty()) engine::AssetPaths::SetRoot(_options.assetsDir);
  if (!_options.scriptFile.empty()) {
    std::string error;
    _script = Script::Load(_options.scriptFile, error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    _script.PlanInput(_scriptedInput);
  }

  _engine = std::make_unique<engine::Engine>();
  // After the engine, which starts a run without the last one's answers.
  if (_options.network) engine::Application::SetInternetReachabilityOverride(_options.network);
  if (_options.seed) engine::Random::InitState(*_options.seed);
  if (!OpenScreen()) return false;
  RegisterScenes(_engine->Scenes(), _options.buildType, _options.debugOverlay);
  if (!_engine->Scenes().IsRegistered(_options.startScene)) {
    std::fprintf(stderr, "There is no scene named '%s'\n", _options.startScene.c_str());
    return false;
  }
  if (_replay) StartReplay();
  if (!_options.recordFile.empty() && !StartRecording()) return false;
  // A scene its designer data cannot build is refused (the message names the file and
  // the key): with nothing to play, the game stops.
  if (!_engine->Scenes().ActivateNow(_options.startScene)) return false;
  _pacer.BeginFrame();
  return true;
}

bool GameApp::OpenScreen() {
  engine::RenderDevice::Settings settings;
  settings.title = AppSettings::kProductName;
  settings.mode = _options.headless ? engine::RenderDevice::Settings::Mode::Offscreen
                                    : engine::RenderDevice::Settings::Mode::Window;
  // Touches are recorded in pixels: a recorded game keeps its window's size, and its
  // replay plays on a picture of that size.
  if (!_options.recordFile.empty() || _replay) settings.resizable = false;
  if (_replay) {
    settings.width = _replay->Head().screenWidth;
    settings.height = _replay->Head().screenHeight;
    settings.dpi = _replay->Head().screenDpi;
  } else if (const std::optional<RunOptions::ScreenSize> size = ScreenSizeToOpen()) {
    settings.width = size->width;
    settings.height = size->height;
  }
  std::unique_ptr<engine::SdlRenderDevice> device = engine::SdlRenderDevice::Open(settings);
  if (!device) {
    std::fprintf(stderr, "Honey Flick cannot open its %s: %s\n", _options.headless ? "offscreen picture" : "window",
                 SDL_GetError());
    return false;
  }
  _engine->Module<engine::InputModule>().SetScreenSize(device->PixelWidth(), device->PixelHeight());
  // The loading scene reads and checks the art while the logo shows; a run that starts
  // elsewhere reads each picture when it is first drawn, which names a broken one then.
  // `validate-data` checks every file.
  _engine->Module<engine::Renderer>().SetDevice(std::move(device));
  return true;
}

std::optional<RunOptions::ScreenSize> GameApp::ScreenSizeToOpen() const {
  if (_options.windowSize) return _options.windowSize;
  // A window opens as the player left it; a headless picture always at its first size.
  if (_options.headless) return std::nullopt;
  return WindowSizeMemory::Load(engine::Application::PersistentDataPath());
}

void GameApp::KeepWindowSize() const {
  const engine::RenderDevice* device = _engine->Module<engine::Renderer>().Device();
  if (_options.headless || _replay || !device) return;
  WindowSizeMemory::Save(engine::Application::PersistentDataPath(), {device->WindowWidth(), device->WindowHeight()});
}

bool GameApp::IsLastFrame() const { return _options.frames && engine::Time::FrameCount() + 1 >= *_options.frames; }

int GameApp::Run() {
  try {
    return RunFrames();
  } catch (const engine::DesignerDataError& error) {
    // A designer's mistake stops the game with its message (file and key), not a crash.
    engine::LogStream::Emit(engine::LogType::Error, error.what());
    return 1;
  }
}

bool GameApp::LoadReplay() {
  std::string error;
  _replay = std::make_unique<Recording>(Recording::Load(_options.replayFile, error));
  if (error.empty()) _replayData = std::make_unique<RecordedDataFolder>();
  if (error.empty()) _replayData->Restore(_options.dataDir, _replay->Head().data, error);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const RecordingHead& head = _replay->Head();
  _options.dataDir = _replayData->Path();
  _options.seed = head.seed;
  _options.fixedDt = head.frameTime;
  _options.startScene = head.scene;
  if (!head.buildType.empty()) {
    game::GameController::BuildType type{};
    engine::TryParseEnum(head.buildType, type);  // the head was checked when it was read
    _options.buildType = type;
  }
  // The age gate reckons with the day: the replay plays on the day of its recording.
  if (head.today) engine::CalendarClock::PinSystemToday(head.today);
  if (!_options.frames) _options.frames = _replay->Frames();
  if (!_replay->ClosedWhole())
    engine::LogStream::Emit(engine::LogType::Warning, "Recording " + _options.replayFile + " " + _replay->CutOffNote() +
                                                          ": it replays " + std::to_string(_replay->Frames()) +
                                                          " frames, up to its last whole line");
  if (head.version != engine::Application::Version())
    engine::LogStream::Emit(engine::LogType::Warning, "Recording " + _options.replayFile + " was made by version " +
                                                          head.version + " of the game and this is " +
                                                          std::string(engine::Application::Version()) +
                                                          ": it may play out differently");
  return true;
}

void GameApp::StartReplay() {
  // The recording kept the answer its start had, for the whole game.
  engine::Application::SetInternetReachabilityOverride(
      _replay->Head().internetReachable ? engine::Application::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::Application::NetworkReachability::NotReachable);
  Script::PlanInput(_replay->Events(), _scriptedInput);
  const RecordingHead& head = _replay->Head();
  if (engine::Screen::Width() != head.screenWidth || engine::Screen::Height() != head.screenHeight)
    engine::LogStream::Emit(engine::LogType::Warning,
                            "Recording " + _options.replayFile + " was played on " + std::to_string(head.screenWidth) +
                                " x " + std::to_string(head.screenHeight) + " pixels and this picture is " +
                                std::to_string(engine::Screen::Width()) + " x " +
                                std::to_string(engine::Screen::Height()) + ": touches land elsewhere");
}

bool GameApp::StartRecording() {
  RecordingHead head;
  head.version = std::string(engine::Application::Version());
  head.seed = _options.seed.value_or(engine::Random::DefaultSeed);
  // Game time advances by frames, as in a headless run, so the replay meets every frame.
  head.frameTime = _options.FrameTime();
  _options.fixedDt = head.frameTime;
  head.scene = _options.startScene;
  head.screenWidth = engine::Screen::Width();
  head.screenHeight = engine::Screen::Height();
  head.screenDpi = engine::Screen::Dpi();
  // The internet as it is now stays the game's answer while it is recorded, so the
  // replay can give the same one.
  head.internetReachable =
      engine::Application::InternetReachability() != engine::Application::NetworkReachability::NotReachable;
  engine::Application::SetInternetReachabilityOverride(engine::Application::InternetReachability());
  if (_options.buildType) head.buildType = std::string(engine::EnumName(*_options.buildType));
  // One day for the whole recording, even one played across midnight.
  head.today = engine::CalendarClock::System().Today();
  engine::CalendarClock::PinSystemToday(head.today);
  head.data = RecordedDataFolder::Read(engine::Application::PersistentDataPath());
  engine::Random::InitState(head.seed);
  std::string error;
  if (!_recorder.Open(_options.recordFile, head, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  _engine->Module<engine::InputModule>().SetObserver(&_recorder);
  return true;
}

int GameApp::RunFrames() {
  if (!SetUp()) return 1;
  while (!engine::Application::QuitRequested()) {
    if (_options.frames && engine::Time::FrameCount() >= *_options.frames) {
      _stopReason = "frames";
      break;
    }
    if (engine::StopSignals::Received() != 0) {
      _stopReason = engine::StopSignals::Name(engine::StopSignals::Received());
      break;
    }
    if (!_options.headless && !PumpWindowEvents()) break;
    _recorder.BeforeFrame();
    // Measured every frame, fixed or not: the frame-rate cap counts from this frame's start.
    const double measured = _pacer.BeginFrame();
    const double frameTime = _options.headless || _options.fixedDt ? _options.FrameTime() : measured;
    if (IsLastFrame() && !_options.screenshotFile.empty()) {
      _engine->Module<engine::Renderer>().RequestScreenshot(_options.screenshotFile);
      _finalScreenshotRequested = true;
    }
    RunFrame(frameTime);
    _recorder.AfterFrame(engine::Time::FrameCount());
    // The loading scene hands over to a scene that was refused: the game cannot go on.
    if (!_engine->Scenes().LastLoadError().empty()) {
      _sceneRefused = true;
      _stopReason = "scene refused";
      break;
    }
    WaitForTargetFrameRate();
  }
  return FinishRun();
}

void GameApp::WaitForTargetFrameRate() {
  // Headless runs go as fast as they can; a window keeps to the target frame rate when
  // one is set (vertical sync otherwise paces it).
  if (!_options.headless) _pacer.WaitForTarget(engine::Time::TargetFrameRate());
}

void GameApp::RunFrame(double frameTime) {
  PlayScriptEvents();
  _engine->Frame(frameTime);
  // Between frames, so the reload never pulls objects from under a running frame.
  if (engine::Input::GetKeyDown(engine::KeyCode::F5)) ReloadActiveScene();
}

bool GameApp::PumpWindowEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      // The system's quit (SIGTERM, a log-out) comes alone; the close button first
      // closes the window.
      if (_stopReason != "window closed") _stopReason = "quit event";
      return false;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) _stopReason = "window closed";
    // A replay in a window plays the recorded input only.
    if (!_replay) engine::SdlInput::HandleEvent(event);
  }
  return true;
}

void GameApp::PlayScriptEvents() {
  // Events for frame N are delivered just before frame N runs.
  const int64_t frame = engine::Time::FrameCount() + 1;
  _scriptedInput.DeliverUpTo(frame, _engine->Module<engine::InputModule>());
  _script.ForFrame(frame, [this](const ScriptEvent& e) { PlayScriptEvent(e); });
}

void GameApp::PlayScriptEvent(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::Dump:
      if (!StateSnapshot::Write(event.text)) _unwritten.push_back("the snapshot " + event.text);
      break;
    case ScriptEvent::Kind::Screenshot:
      _engine->Module<engine::Renderer>().RequestScreenshot(event.text);
      break;
    case ScriptEvent::Kind::Touch:
    case ScriptEvent::Kind::Key:
    case ScriptEvent::Kind::Text:
    case ScriptEvent::Kind::CancelAll:
    case ScriptEvent::Kind::Scroll:
      break;  // planned into the scripted input at start-up
    case ScriptEvent::Kind::Click:
      if (engine::EventSystem* events = engine::EventSystem::Current())
        events->ClickObject(event.text);
      else
        engine::LogStream::Emit(engine::LogType::Warning, "Script click on '" + event.text + "': no interface here");
      break;
    case ScriptEvent::Kind::Type:
      if (!engine::InputField::TypeInto(event.into, event.text))
        engine::LogStream::Emit(engine::LogType::Warning,
                                "Script typing into '" + event.into + "': no such input field");
      break;
  }
}

int GameApp::FinishRun() {
  if (_recorder.IsOpen()) {
    _engine->Module<engine::InputModule>().SetObserver(nullptr);
    if (!_recorder.Close(engine::Time::FrameCount(), _stopReason))
      _unwritten.push_back("the recording " + _options.recordFile);
  }
  KeepWindowSize();
  auto& renderer = _engine->Module<engine::Renderer>();
  // A run that ended before its last frame (no frames at all, a quit, a signal) still
  // leaves the picture it was asked for: the game as it stands now.
  if (!_options.screenshotFile.empty() && !_finalScreenshotRequested) renderer.CaptureNow(_options.screenshotFile);
  if (!_options.dumpFile.empty() && !StateSnapshot::Write(_options.dumpFile))
    _unwritten.push_back("the snapshot " + _options.dumpFile);
  for (const std::string& path : renderer.FailedScreenshots()) _unwritten.push_back("the screenshot " + path);

  const int signal = engine::StopSignals::Received();
  if (signal != 0)
    engine::LogStream::Emit(engine::LogType::Warning, std::string("The run was stopped by ") +
                                                          engine::StopSignals::Name(signal) + " after frame " +
                                                          std::to_string(engine::Time::FrameCount()));
  for (const std::string& what : _unwritten)
    engine::LogStream::Emit(engine::LogType::Error, "The run could not write " + what);
  // The shell's convention for a process ended by a signal, after the clean stop.
  if (signal != 0) return 128 + signal;
  return _unwritten.empty() && !_sceneRefused ? 0 : 1;
}

}  // namespace app
