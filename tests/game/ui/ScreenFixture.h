/*
 * Builds the game's controllers and screens in code, drives them with simulated keys and taps, and
 * reads back the screen stack, sounds and log. SetUp prepares a scratch data folder and the log
 * object; a test then calls Build, which creates the controllers first and the screens last, and
 * after that Launch or StartPlaying. The pointers to controllers and screens are null until Build
 * has run, so the helpers that go through them must come later. The input helpers step the engine
 * before they return, which lets a test check the result straight away.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdController.h"
#include "game/audio/AssetController.h"
#include "game/audio/AudioController.h"
#include "game/debug/DebugFile.h"
#include "game/save/SaveGameController.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UIConfirm.h"
#include "game/ui/UIController.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIPause.h"
#include "game/util/ColorExtension.h"
#include "game/world/GameController.h"
#include "game/world/UIViewCoin.h"
#include "game/world/UIViewScore.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace ui_test {

// The screens of the game built in code on a small canvas: the screen controller with
// its background template, the main menu, HUD, pause, game over, confirm and info
// dialogs with the buttons the game's scene has (same names), the coin and score
// displays, and the controllers they talk to. The log file is kept so refusals can be
// read back. Nothing is shown until Launch() (the first screen's release at start).
class ScreenFixture : public testing_support::EngineFixture {
 protected:
  using UIType = game::UIController::UIType;

  // The base fixture comes first so that the engine exists. The data path is set before any
  // component is created, so files written from the first moment on land in the scratch folder,
  // where LogLines() looks for them.
  void SetUp() override {
    EngineFixture::SetUp();
    _dataDir = testing_support::ScratchFolder("honeyflick-screens");
    engine::Application::SetPersistentDataPath(_dataDir.string());
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(debug);
    // The log object is active when its component is added, so this field arrives after the
    // component has been created; Make() does it the other way round.
    testing_support::SetFields(*debug->AddComponent<game::DebugFile>(), R"({"_maxMessages": 200})");
  }

  // The engine is shut down while the folder and the data path are still in place, so a component
  // that writes on its way out does not write elsewhere. Only then is the path cleared and the
  // folder deleted.
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(_dataDir);
  }

  // Builds everything; `beforeLoad` may write a save file for the save controller to
  // load (a tampered one, say).
  void Build(const std::function<void(const std::filesystem::path& saveFile)>& beforeLoad = nullptr) {
    // Runs before the save controller is created, so a file written here is already on disk when
    // the controller starts. The default null function tests as false and leaves the folder
    // without a save file.
    if (beforeLoad) beforeLoad(_dataDir / "GameData.dat");
    _save = Make<game::SaveGameController>("Save Game Controller");
    _game = Make<game::GameController>("Game Controller", [](game::GameController& game) {
      testing_support::SetFields(game, R"({"_currencyName": "Coin", "_currencyColorType": "SetToColor",
        "_currencyColor": "#FFC700FF", "_warningColor": "#FF0000FF", "_rewardColor": "#3FBF4AFF"})");
    });
    // Recording starts before the audio controller is made, so that Clicks() counts from the first
    // sound.
    Engine().Module<engine::AudioSystem>().SetRecordingPlays(true);
    engine::GameObject::Create("Asset Controller")->AddComponent<game::AssetController>();
    _audio = Make<game::AudioController>("Audio Controller", [](game::AudioController& audio) {
      audio.GetGameObject()->AddComponent<engine::AudioListener>();
    });
    _ads = Make<game::AdController>("Ad Controller");
    // Applied once Make() has activated the controller, unlike the game controller's fields above,
    // which are in place before it wakes.
    testing_support::SetFields(*_ads, R"({"_admobRewardBasedVideoRewardAmount": 50})");
    // The game controller must exist by now, because BuildScreens ends by writing the coin and
    // score views into it.
    BuildWorld();
    BuildScreens();
    Step(2);  // past the first moments of the scene, in which no sound plays
  }

  // The first screen is asked for, as the age gate does once the age range is known.
  void Launch() {
    // The choice is left to the controller's own FirstUI(), so a test that needs a certain first
    // screen has to arrange the state which that answer depends on before calling Launch().
    if (_ui->FirstUI() == game::UIController::FirstUIType::Game)
      _ui->DisplayUIGame();
    else
      _ui->DisplayUIMainMenu();
    Step(20);
  }

  // Play from the HUD until the start countdown is over (pausing is off until then).
  void StartPlaying() {
    // Asks the controller directly instead of pressing the Play Button. The 80 steps have to
    // outlast the countdown, so look at this number again when raising _gameStartAnimationTime in
    // BuildWorld.
    _ui->DisplayUIGame();
    Step(80);
  }

  // Creates an object with one component and returns the component, which belongs to the object
  // and not to the caller. The object stays inactive while `configure` runs, so the fields are set
  // before activation starts the component. Without `configure` the component starts with its
  // default values.
  template <class T>
  T* Make(const std::string& name, const std::function<void(T&)>& configure = nullptr) {
    engine::GameObject* host = engine::GameObject::Create(name);
    host->SetActive(false);
    T* component = host->AddComponent<T>();
    if (configure) configure(*component);
    host->SetActive(true);
    return component;
  }

  // ---- input ----
  void BackKey() {
    // Press and release are pushed in separate steps, so the game sees the key held for one step
    // and then let go. Because the release is always sent, a second call begins with the key up
    // and counts as a new press.
    auto& input = Engine().Module<engine::InputModule>();
    input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyDown, engine::KeyCode::Escape));
    Step();
    input.Push(engine::RawInputEvent::Key(engine::RawInputEvent::Kind::KeyUp, engine::KeyCode::Escape));
    Step(20);
  }
  // Finds the target by object name and tells whether the click reached it; the engine is stepped
  // in either case. Since the name is all that selects the target, buttons with the same job on
  // different screens need different names, such as "Pause Home Button" and "Game Over Home
  // Button".
  bool Click(const std::string& name) {
    const bool reached = engine::EventSystem::Current()->ClickObject(name);
    Step(20);
    return reached;
  }

  // A finger on the dimmed corner of the screen, away from every panel.
  void TapCorner() {
    // Aimed by position and not by name, so the tap goes to whatever is on top at that point, such
    // as the background behind a dialog.
    engine::EventSystem::Current()->ClickAt({8.0f, 8.0f});
    Step(20);
  }

  // ---- what happened ----
  std::vector<UIType> UIStack() const { return _ui->UIStack(); }
  // A running total since Build, never reset here. To count the clicks of one action, take the
  // value before it and compare afterwards.
  int Clicks() {
    int clicks = 0;
    for (const engine::AudioPlayRecord& play : Engine().Module<engine::AudioSystem>().RecordedPlays())
      clicks += play.clip == "ButtonClick" ? 1 : 0;
    return clicks;
  }
  // Reads the file afresh on each call. If it cannot be opened, the first getline fails and the
  // list comes back empty.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(_dataDir / "Debug.dat");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Counts the lines that end with the message, so whatever a line carries before it does not
  // matter. For a message of 3 characters and a line of 10, the comparison starts at index 7. The
  // size check must stay first: with a shorter line the unsigned subtraction would wrap round to a
  // huge index. An empty message matches every line.
  int LogCount(const std::string& message) const {
    int count = 0;
    for (const std::string& line : LogLines())
      if (line.size() >= message.size() && line.compare(line.size() - message.size(), message.size(), message) == 0)
        ++count;
    return count;
  }
  // The screen's content stands at the centre at full size.
  static bool Shown(const game::UIScreen* screen) {
    const engine::RectTransform* content = screen->GetUIAnimator()->Content();
    // The position has to equal zero, while the scale has some slack: 0.995 counts as shown, 0.9
    // does not. Only the x scale is looked at.
    return content->AnchoredPosition() == engine::Vector2{0.0f, 0.0f} && content->LocalScale().x > 0.99f;
  }
  engine::RectTransform* Background() const { return _ui->UIBackgroundRectTransform(); }
  // The controller has a single background that moves from screen to screen, so both the parent
  // and the height have to match. A background that is still a child of this screen but parked out
  // of view gives false.
  bool BackgroundShownBehind(const game::UIScreen* screen) const {
    return Background()->Parent() == screen->GetTransform() && Background()->AnchoredPosition().y == 0.0f;
  }
  // -1000 has to agree with the height to which the screen controller moves the background. At any
  // height other than 0 and -1000, both this and BackgroundShownBehind() are false.
  bool BackgroundParked() const { return Background()->AnchoredPosition().y == -1000.0f; }

  // The cast is not checked at run time, so the object must have been created with
  // CreateWith<engine::RectTransform>, never with plain Create.
  engine::RectTransform* Rect(engine::GameObject* go) const {
    return static_cast<engine::RectTransform*>(go->GetTransform());
  }

  // ---- building ----
  void BuildWorld() {
    // The two spawn points are made first, because the world's fields below refer to them by name.
    engine::GameObject::Create("Initial Spawn Point");
    engine::GameObject::Create("Spawn Point");
    _world = Make<game::WorldController>("World Controller", [&](game::WorldController& world) {
      testing_support::SetFields(world, R"({"_gameStartAnimationTime": 1, "_gameOverAnimationTime": 1,
        "_totalGameTime": 10, "_gameTimeDecrement": 1,
        "_initialSpawnPoints": ["Initial Spawn Point"], "_spawnPoints": ["Spawn Point"]})");
    });
  }

  engine::GameObject* BackgroundTemplate() {
    // The result is a template for the screen controller to copy, not an object to be shown
    // itself.
    return Engine().Scenes().BuildTemplate([] {
      engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("UI Background Template");
      static_cast<engine::RectTransform*>(go->GetTransform())->Stretch();
      // Black at half opacity, so the screen behind stays visible but dimmed.
      go->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
      // The button lets the background receive taps, which is what makes a tap beside a dialog
      // mean something.
      go->AddComponent<engine::Button>();
      return go;
    });
  }

  // The base of every label, button and content area here. The object takes its active state from
  // its parents, so anything made under an inactive host stays dormant until the host is switched
  // on.
  engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position = {},
                                  engine::Vector2 size = {100.0f, 40.0f}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = Rect(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // The button gets MakeRect's default size of 100 by 40. The action is kept for as long as the
  // button lives, so whatever it captures must live as long; the callers here capture pointers to
  // engine components, not references to local variables.
  engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             std::function<void()> action) {
    engine::RectTransform* rect = MakeRect(name, parent, position);
    rect->GetGameObject()->AddComponent<engine::Image>();
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(action));
    return button;
  }

  engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position = {}) {
    auto* label = MakeRect(name, parent, position, {200.0f, 30.0f})->GetGameObject()->AddComponent<engine::Text>();
    // A label must not catch taps, or text lying on a button would take the tap meant for the
    // button.
    label->SetRaycastTarget(false);
    return label;
  }

  // A full-canvas screen object with its animator and stretched content.
  template <class Screen>
  Screen* MakeScreen(const std::string& name, engine::Transform* canvas, engine::Transform*& content) {
    // `content` is an output: it is overwritten with the new screen's content area, and the caller
    // puts the widgets there. Keeping them in a child lets them move and scale without the
    // screen's own stretched rectangle, which may also hold the background.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, canvas);
    Rect(go)->Stretch();
    go->AddComponent<game::UIAnimator>();
    Screen* screen = go->AddComponent<Screen>();
    engine::RectTransform* contentRect = MakeRect(name + " Content", go->GetTransform());
    contentRect->Stretch();
    content = contentRect;
    return screen;
  }

  // Builds the whole tree below an inactive host, links the parts by path, then activates
  // everything at once. The background template and the controller's screen links are set before
  // that moment; the game over screen's fields and the game controller's views follow after it.
  void BuildScreens() {
    engine::GameObject* host = engine::GameObject::Create("UI Controller");
    host->SetActive(false);
    _ui = host->AddComponent<game::UIController>();
    // Set before the controller's object becomes active: the background template is
    // copied when the controller is created.
    testing_support::SetFieldValues(
        *_ui,
        {{"_uiBackgroundPrefab", testing_support::TemplateNamed("UI Background Template", BackgroundTemplate())}});
    // Being a child of the inactive host, the canvas keeps each screen below it dormant until all
    // of them exist.
    engine::GameObject* canvasObject =
        engine::GameObject::CreateWith<engine::RectTransform>("UI Canvas", host->GetTransform());
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    engine::Transform* canvas = canvasObject->GetTransform();
    // A local copy, so that the button actions capture the controller's pointer and not the
    // fixture.
    game::UIController* ui = _ui;
    // Each MakeScreen call replaces this, so a widget belongs to the screen made last before it.
    // Moving a MakeButton or MakeLabel line past another MakeScreen call puts it on a different
    // screen.
    engine::Transform* content = nullptr;

    // A coin display on the canvas, outside every screen.
    auto* coinLabel = MakeLabel("Coin Text", canvas, {0.0f, 380.0f});
    _coinView = coinLabel->GetGameObject()->AddComponent<game::UIViewCoin>();
    testing_support::SetFieldValues(*_coinView, {{"_coinText", testing_support::PathOf(coinLabel)}});

    _mainMenu = MakeScreen<game::UIMainMenu>("UI Main Menu", canvas, content);
    MakeButton("Play Button", content, {0.0f, 0.0f}, [ui] { ui->DisplayUIGame(); });

    _hud = MakeScreen<game::UIGame>("UI Game", canvas, content);
    engine::Button* pauseButton = MakeButton("Pause Button", content, {150.0f, 350.0f}, [ui] { ui->DisplayUIPause(); });
    testing_support::SetFieldValues(*_hud, {{"_pauseButton", testing_support::PathOf(pauseButton)}});
    auto* scoreLabel = MakeLabel("Score Text", content, {0.0f, 350.0f});
    _scoreView = scoreLabel->GetGameObject()->AddComponent<game::UIViewScore>();
    testing_support::SetFieldValues(*_scoreView, {{"_scoreText", testing_support::PathOf(scoreLabel)}});

    _pause = MakeScreen<game::UIPause>("UI Pause", canvas, content);
    MakeButton("Resume Button", content, {0.0f, 0.0f}, [ui] { ui->UIHide(); });
    MakeButton("Pause Home Button", content, {0.0f, -60.0f}, [ui] { ui->DisplayUIMainMenu(); });

    _gameOver = MakeScreen<game::UIGameOver>("UI Game Over", canvas, content);
    MakeButton("Replay Button", content, {0.0f, -60.0f}, [ui] { ui->DisplayUIGame(); });
    MakeButton("Game Over Home Button", content, {0.0f, -120.0f}, [ui] { ui->DisplayUIMainMenu(); });
    // The two score labels are kept in members so that they can be linked after activation and
    // read by tests.
    _scoreText = MakeLabel("Game Over Score Text", content, {0.0f, 60.0f});
    _highScoreText = MakeLabel("Game Over High Score Text", content, {0.0f, 30.0f});
    engine::GameObject* character = MakeRect("Game Over Beekeeper", content)->GetGameObject();
    _gameOverAnimator = character->AddComponent<engine::Animator>();
    // A loop of two states: the GameOver trigger leads from Idle to Worried, and End leads back.
    // Parameters and states are matched by their text, so a renamed one must be changed in the
    // transitions too.
    _gameOverAnimator->AddParameter("GameOver", engine::Animator::ParameterType::Trigger);
    _gameOverAnimator->AddParameter("End", engine::Animator::ParameterType::Trigger);
    _gameOverAnimator->AddState(engine::AnimationClip("Idle", 0.5f, true));
    _gameOverAnimator->AddState(engine::AnimationClip("Worried", 0.5f, true));
    _gameOverAnimator->AddTransition({.from = "Idle", .to = "Worried", .conditions = {{.parameter = "GameOver"}}});
    _gameOverAnimator->AddTransition({.from = "Worried", .to = "Idle", .conditions = {{.parameter = "End"}}});
    // The game's time scale is 0 while game over is up, so an animator on scaled time would stand
    // still there.
    _gameOverAnimator->SetUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    engine::GameObject* sweatObject = engine::GameObject::Create("Sweat", character->GetTransform());
    engine::ParticleSystem::Settings sweatSettings;
    // The particles neither start by themselves nor sit on an active object, so nothing is emitted
    // until the object is activated and the system is played.
    sweatSettings.playOnAwake = false;
    _sweat = sweatObject->AddComponent<engine::ParticleSystem>(sweatSettings);
    sweatObject->SetActive(false);

    _confirm = MakeScreen<game::UIConfirm>("UI Confirm", canvas, content);
    game::UIConfirm* confirm = _confirm;
    engine::Text* confirmTitle = MakeLabel("Confirm Title Text", content, {0.0f, 100.0f});
    engine::Text* confirmContent = MakeLabel("Confirm Content Text", content, {0.0f, 50.0f});
    testing_support::SetFieldValues(*_confirm, {{"_titleText", testing_support::PathOf(confirmTitle)},
                                                {"_contentText", testing_support::PathOf(confirmContent)}});
    // Yes goes through the dialog, since its effect depends on the question asked; No only has to
    // hide the dialog.
    MakeButton("Yes Button", content, {-60.0f, -60.0f}, [confirm] { confirm->Yes(); });
    MakeButton("No Button", content, {60.0f, -60.0f}, [ui] { ui->UIHide(); });

    _info = MakeScreen<game::UIInfo>("UI Info", canvas, content);
    engine::Text* infoTitle = MakeLabel("Info Title Text", content, {0.0f, 100.0f});
    engine::Text* infoContent = MakeLabel("Info Content Text", content, {0.0f, 50.0f});
    engine::Button* okButton = MakeButton("OK Button", content, {0.0f, -60.0f}, [ui] { ui->UIHide(); });
    testing_support::SetFieldValues(*_info, {{"_titleText", testing_support::PathOf(infoTitle)},
                                             {"_contentText", testing_support::PathOf(infoContent)},
                                             {"_okButton", testing_support::PathOf(okButton)}});

    using testing_support::PathOf;
    // Done this late because a path can only be taken from an object that exists. The shop is not
    // linked here; ShopFixture does that for itself.
    testing_support::SetFieldValues(*_ui, {{"_uiGame", PathOf(_hud)},
                                           {"_uiMainMenu", PathOf(_mainMenu)},
                                           {"_uiPause", PathOf(_pause)},
                                           {"_uiGameOver", PathOf(_gameOver)},
                                           {"_uiConfirm", PathOf(_confirm)},
                                           {"_uiInfo", PathOf(_info)}});
    // The components of the whole tree wake up here, so anything they need on waking has to be set
    // above this line.
    host->SetActive(true);
    testing_support::SetFieldValues(*_gameOver, {{"_scoreText", PathOf(_scoreText)},
                                                 {"_highScoreText", PathOf(_highScoreText)},
                                                 {"_scoreWord", "Score"},
                                                 {"_highScoreWord", "Best"},
                                                 {"_animator", PathOf(_gameOverAnimator)},
                                                 {"_sweatParticleSystems", {PathOf(_sweat)}}});
    // The game controller was created before the views, so its links to them can only be filled in
    // now.
    testing_support::SetFieldValues(*_game, {{"_uiViewCoin", PathOf(_coinView)}, {"_uiViewScore", PathOf(_scoreView)}});
  }

  // Created anew in SetUp and deleted with all its contents in TearDown.
  std::filesystem::path _dataDir;
  // These pointers do not own anything. The engine's objects hold the components, so none of the
  // pointers may be used after the base TearDown.
  game::SaveGameController* _save = nullptr;
  game::GameController* _game = nullptr;
  game::AudioController* _audio = nullptr;
  game::AdController* _ads = nullptr;
  game::WorldController* _world = nullptr;
  game::UIController* _ui = nullptr;
  game::UIMainMenu* _mainMenu = nullptr;
  game::UIGame* _hud = nullptr;
  game::UIPause* _pause = nullptr;
  game::UIGameOver* _gameOver = nullptr;
  game::UIConfirm* _confirm = nullptr;
  game::UIInfo* _info = nullptr;
  game::UIViewCoin* _coinView = nullptr;
  game::UIViewScore* _scoreView = nullptr;
  engine::Text* _scoreText = nullptr;
  engine::Text* _highScoreText = nullptr;
  engine::Animator* _gameOverAnimator = nullptr;
  engine::ParticleSystem* _sweat = nullptr;
};

}  // namespace ui_test
