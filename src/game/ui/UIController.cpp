/*
 * Runs the game's screens as a stack whose last entry is the screen in front. A request to show a
 * screen goes to Perform, which looks up the target's row in the transition table, matches it
 * against the screen in front, then hides and shows screens accordingly. Going back has no table:
 * UIHide picks the step from the screen in front. Both call only Display and Hide on the screens;
 * the stack itself changes through PushUI and PopUI, so those calls must stay paired for the
 * lookups to hold. The shared background is made once at awake and handed from screen to screen.
 */
#include "game/ui/UIController.h"

#include <boost/describe/enum_to_string.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/ads/AdController.h"
#include "game/audio/AudioController.h"
#include "game/debug/Debug.h"
#include "game/save/SaveGameController.h"
#include "game/ui/AgeGateScreen.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UIConfirm.h"
#include "game/ui/UICredits.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIOptions.h"
#include "game/ui/UIPause.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIShop.h"
#include "game/ui/UITransition.h"
#include "game/ui/UITutorial.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
using T = UIController::UIType;

// Screens that are closed by their own buttons only: a tap on the background behind
// them, and the back key while they are in front, do nothing.
bool ClosedByOwnButtonsOnly(T type) {
  // Asked by BackKeyPressed and UIBackground but not by UIHide, so a button wired straight to
  // UIHide can still close the pause or tutorial screen.
  return type == T::Pause || type == T::GameContinue || type == T::GameOver || type == T::Tutorial ||
         type == T::RateGame;
}

// Every transition that brings one screen to the front: from where it may come, what it
// hides on the way, whether the shared background comes with it and whether the button
// click sounds. Dialog-like screens (pause, game over, tutorial, the dialogs) come with
// the background and stay over the screen they open on.
constexpr UITransition::Hide Plain(T screen) { return {screen, false}; }
// The flag is handed to the screen's Hide, telling it to take the shared background away too.
constexpr UITransition::Hide WithBackground(T screen) { return {screen, true}; }
// A row like this is a match that does nothing: Perform returns without hiding, showing or
// logging. Leaving the row out would log a refusal instead.
constexpr UITransition::From StaysInFront(T front) { return {front, {}, true}; }

using Bg = UITransition::Background;
using Click = UITransition::Click;
using Designers = UITransition::Designers;
// clang-format off
const UITransition Transitions[] = {
    // the transition                     screen        background   click          designers
    {&UIController::DisplayUIMainMenu,    T::MainMenu,  Bg::Without, Click::Plays,  Designers::Wire,
     {{T::Display},
      {T::Options,  {Plain(T::Options)}},
      {T::Pause,    {WithBackground(T::Pause), Plain(T::Game)}},
      {T::GameOver, {WithBackground(T::GameOver), Plain(T::Game)}},
      StaysInFront(T::Info)}},  // the tampered-save notice stays on top
    {&UIController::DisplayUIGame,        T::Game,      Bg::Without, Click::Plays,  Designers::Wire,
     {{T::GameOver, {WithBackground(T::GameOver)}},
      {T::MainMenu, {Plain(T::MainMenu)}},
      {T::Display}}},
    {&UIController::DisplayUIOptions,     T::Options,   Bg::Without, Click::Plays,  Designers::Wire,
     {{T::MainMenu, {Plain(T::MainMenu)}}}},
    {&UIController::DisplayUICredits,     T::Credits,   Bg::Without, Click::Plays,  Designers::Wire,
     {{T::MainMenu, {Plain(T::MainMenu)}}}},
    {&UIController::DisplayUIShop,        T::Shop,      Bg::Without, Click::Plays,  Designers::Wire,
     {{T::MainMenu, {Plain(T::MainMenu)}}}},
    {&UIController::DisplayUIPause,       T::Pause,     Bg::With,    Click::Plays,  Designers::Wire,
     {{T::Game}}},
    {&UIController::DisplayUIGameOver,    T::GameOver,  Bg::With,    Click::Plays,  Designers::Wire,
     {{T::Game}}},
    // The tutorial and the confirmation sound no click of their own.
    {&UIController::DisplayUITutorial,    T::Tutorial,  Bg::With,    Click::Silent, Designers::CodeOnly,
     {{T::Game}}},
    {&UIController::DisplayUIConfirm,     T::Confirm,   Bg::With,    Click::Silent, Designers::CodeOnly,
     {{T::Game}, {T::MainMenu}, {T::Options}, {T::Credits}, {T::Shop}, {T::Mission}, {T::GameOver}}},
    {&UIController::DisplayUIInfo,        T::Info,      Bg::With,    Click::Plays,  Designers::CodeOnly,
     {{T::Display}, {T::Game}, {T::MainMenu}, {T::Options}, {T::Credits}, {T::Shop}, {T::Mission}, {T::GameOver},
      StaysInFront(T::Confirm)}},  // a question being asked keeps the front
};
// clang-format on

const UITransition* TransitionTo(T screen) {
  // The first row for a screen wins, so each target needs a single row holding all its origins.
  // Display, Privacy, Mission, GameContinue and RateGame have no row and give null.
  for (const UITransition& transition : Transitions)
    if (transition.screen == screen) return &transition;
  return nullptr;
}

// The name designer files wire a button to: DisplayUIMainMenu, DisplayUIShop...
std::string DesignerActionName(const UITransition& transition) {
  // The name is built from the enumerator, so renaming a UIType value also renames the action and
  // breaks the buttons wired to the old name.
  return std::string("DisplayUI") + boost::describe::enum_to_string(transition.screen, "");
}

constexpr const char* RefusedDisplay = "The display for this UI is not implemented yet...";
constexpr const char* RefusedHide = "The hide for this UI is not implemented yet...";
constexpr const char* RefusedBackground = "The UI background previous UI is not implemented yet...";
}  // namespace

void UIController::DeclareFields(engine::Fields<UIController>& fields) {
  HF_FIELD(_uiBackgroundPrefab).Template();
  HF_FIELD(_deviceOrientationType);
  HF_FIELD(_hideAllExceptFirstUIOnLaunch);
  HF_FIELD(_firstUI);
  HF_FIELD(_uiGame);
  HF_FIELD(_uiMainMenu);
  HF_FIELD(_uiOptions);
  HF_FIELD(_uiCredits);
  HF_FIELD(_uiShop);
  HF_FIELD(_uiPause);
  HF_FIELD(_uiGameOver);
  HF_FIELD(_uiTutorial);
  HF_FIELD(_uiConfirm);
  HF_FIELD(_uiInfo);
  HF_FIELD(_uiPrivacyController);
  // Seven rows are offered to designers this way. Tutorial, Confirm and Info are marked CodeOnly
  // and get no action.
  for (const UITransition& transition : Transitions)
    if (transition.designers == UITransition::Designers::Wire)
      fields.Action(DesignerActionName(transition), transition.transition);
  fields.Action("UIHide", &UIController::UIHide);
  fields.Action("EnableUIHide", &UIController::EnableUIHide);
  fields.Action("DisableUIHide", &UIController::DisableUIHide);
  fields.Action("HideAllUI", &UIController::HideAllUI);
}

// ---- creation and start ------------------------------------------------------

void UIController::OnControllerAwake() {
  // Registers this controller behind the four interfaces through which the world, flick, sound and
  // ad code reach the screens. OnControllerDestroy withdraws the same four, so a new interface
  // needs a line in both.
  AudioScreens::Provide(*this);
  AdScreens::Provide(*this);
  FlickScreens::Provide(*this);
  GameScreens::Provide(*this);
  // The canvas has to be found before MakeUIBackground, which puts the background under it.
  _uiCanvas = GetComponentInChildren<engine::Canvas>(true);
  if (engine::Canvas* canvas = _uiCanvas.Get()) canvas->SetWorldCamera(engine::Camera::Main());
  MakeUIBackground();
  // Display is the base entry of the stack. PopUI refuses to remove it, so _uiStack is never empty
  // after this.
  PushUI(UIType::Display);
}

void UIController::OnControllerDestroy() {
  AudioScreens::Withdraw();
  AdScreens::Withdraw();
  FlickScreens::Withdraw();
  GameScreens::Withdraw();
}

void UIController::MakeUIBackground() {
  engine::GameObject* prefab = _uiBackgroundPrefab.Get();
  engine::Canvas* canvas = _uiCanvas.Get();
  // On this path the background references stay empty, and the methods that use them check for
  // that and do nothing.
  if (!prefab || !canvas) {
    Debug::LogError("UIController - the UI background needs its template and the UI canvas");
    return;
  }
  engine::GameObject* background = engine::GameObject::Instantiate(*prefab, canvas->GetTransform());
  background->SetName("UI Background");
  _uiBackgroundGO = background;
  _uiBackgroundRectTransform = dynamic_cast<engine::RectTransform*>(background->GetTransform());
  background->GetTransform()->SetAsFirstSibling();
  _uiBackgroundButton = background->GetComponent<engine::Button>();
  if (engine::Button* button = _uiBackgroundButton.Get()) {
    // The listener holds a Ref instead of a bare this and tests it at each click, so a click that
    // finds the controller gone does nothing.
    engine::Ref<UIController> self(this);
    _uiBackgroundListener = button->OnClick().AddListener([self] {
      if (UIController* ui = self.Get()) ui->UIBackground();
    });
  }
}

void UIController::Start() {
  // Parking comes before the tampered-save notice, since HideAllUI would otherwise hide the notice
  // along with the rest.
  HideAllUIExceptFirstUIOnLaunch();
  const SaveGameController* save = SaveGameController::Instance();
  if (save && save->Hacked())
    if (UIInfo* info = _uiInfo.Get()) info->Hacked();
}

void UIController::TakeOver(const UIController& previous) {
  // A game under way is over with the garden it was played in: the player goes back
  // to the main menu then, and to a screen of the main menu's when on one.
  const UIType was = previous.ActiveUI();
  // Other screens leave the field at Display, which means nothing to reopen. For example, a reload
  // from Shop stores Shop, while one from Pause stores nothing and the player stays on the first
  // screen.
  if (was == T::Options || was == T::Credits || was == T::Shop) _reopenAfterReload = was;
}

void UIController::Update() {
  ReopenScreenAfterReload();
  if (BackKeyPressed()) UIHide();
}

void UIController::ReopenScreenAfterReload() {
  // The request is cleared as it is read, so it is tried once, on the first update after the
  // reload. If the main menu is not in front at that moment the request is dropped, not postponed.
  const UIType screen = std::exchange(_reopenAfterReload, T::Display);
  // The age gate or the tampered-save notice, shown in its place, stays in front.
  if (screen == T::Display || _activeUI != T::MainMenu) return;
  // Calls the screens directly, with the same hide and show as the table's rows from the main menu
  // but without the click sound, as the player pressed nothing.
  HideScreen(T::MainMenu, false);
  DisplayScreen(screen, false);
}

bool UIController::BackKeyPressed() const {
  // While a custom ad is displayed the key does not reach the screens beneath it.
  const AdController* ads = AdController::Instance();
  if (ads && ads->CustomAdDisplaying()) return false;
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
  if (engine::Application::Platform() == engine::Application::RuntimePlatform::IPhonePlayer) return false;
  const SaveGameController* save = SaveGameController::Instance();
  // With a tampered save the back key stays dead on every screen, so the notice cannot be
  // dismissed with it.
  if (save && save->Hacked()) return false;
  return !ClosedByOwnButtonsOnly(_activeUI);
}

// ---- the stack -----------------------------------------------------------------

void UIController::PushUI(UIType activeUI) {
  // The screen being covered is kept because the dialogs need it: pushing Confirm on [Display,
  // MainMenu] makes _previousUI MainMenu, and UIHide later reads it to decide what happens to the
  // background.
  _previousUI = _activeUI;
  _uiStack.push_back(activeUI);
  _activeUI = activeUI;
}

void UIController::PopUI() {
  // The base entry stays: every flow pops only what it pushed.
  if (_uiStack.size() <= 1) {
    Debug::LogWarning("UIController - nothing to pop above the base screen");
    return;
  }
  // Records the screen that is closing, unlike _previousUI, which only a push changes. Popping
  // Confirm off [Display, MainMenu, Confirm] leaves Confirm here and MainMenu in front.
  _previouslyUsedUI = _activeUI;
  _uiStack.pop_back();
  _activeUI = _uiStack.back();
}

// ---- screens -------------------------------------------------------------------

UIScreen* UIController::ScreenOf(UIType type) const {
  // Null has two causes: a type without a case here, such as Privacy or Mission, or a screen the
  // scene does not have. Callers that must tell them apart have to look at the type, as
  // SetUIBackgroundToPreviousUI does.
  switch (type) {
    case T::Game:
      return _uiGame.Get();
    case T::MainMenu:
      return _uiMainMenu.Get();
    case T::Options:
      return _uiOptions.Get();
    case T::Credits:
      return _uiCredits.Get();
    case T::Shop:
      return _uiShop.Get();
    case T::Pause:
      return _uiPause.Get();
    case T::GameOver:
      return _uiGameOver.Get();
    case T::Tutorial:
      return _uiTutorial.Get();
    case T::Confirm:
      return _uiConfirm.Get();
    case T::Info:
      return _uiInfo.Get();
    default:
      return nullptr;
  }
}

void UIController::DisplayScreen(UIType type, bool displayUIBackground) const {
  if (UIScreen* screen = ScreenOf(type)) screen->Display(displayUIBackground);
}

void UIController::HideScreen(UIType type, bool hideUIBackground) const {
  if (UIScreen* screen = ScreenOf(type)) screen->Hide(hideUIBackground);
}

void UIController::PlayClick() const {
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
}

void UIController::RefuseDisplay() const { Debug::Log(RefusedDisplay); }

// ---- transitions ---------------------------------------------------------------

void UIController::DisplayUIMainMenu() { Perform(T::MainMenu); }
void UIController::DisplayUIGame() { Perform(T::Game); }
void UIController::DisplayUIOptions() { Perform(T::Options); }
void UIController::DisplayUICredits() { Perform(T::Credits); }
void UIController::DisplayUIShop() { Perform(T::Shop); }
void UIController::DisplayUIPause() { Perform(T::Pause); }
void UIController::DisplayUIGameOver() { Perform(T::GameOver); }
void UIController::DisplayUITutorial() { Perform(T::Tutorial); }
void UIController::DisplayUIConfirm() { Perform(T::Confirm); }
void UIController::DisplayUIInfo() { Perform(T::Info); }

// Carries out one table row. With Pause in front, a request for MainMenu plays the click, hides
// Pause with the background, hides Game without it, then shows MainMenu without a background.
void UIController::Perform(UIType screen) {
  const UITransition* transition = TransitionTo(screen);
  if (!transition) return RefuseDisplay();
  // Sounds before the origin is checked, so a request that is then refused, or that leaves a
  // dialog in front, still clicks.
  if (transition->click == UITransition::Click::Plays) PlayClick();
  for (const UITransition::From& from : transition->from) {
    // Matched against the screen in front before anything is hidden. The loop ends at the first
    // match, so changes to _activeUI caused by the hides cannot select another origin.
    if (from.front != _activeUI) continue;
    if (from.staysInFront) return;
    // Hides run in the order the row lists them, the topmost screen first, and all of them come
    // before the new screen is shown. Display stands for no screen and is passed over.
    for (const UITransition::Hide& hide : from.hides)
      if (hide.screen != T::Display) HideScreen(hide.screen, hide.background);
    DisplayScreen(screen, transition->background == UITransition::Background::With);
    return;
  }
  RefuseDisplay();
}

bool UIController::DialogTakesBackgroundAway(UIType screenBelow, UIType otherDialog) const {
  // False means the screen below still needs the background. A confirmation over MainMenu takes it
  // away; one over GameOver leaves it, and so does a notice opened over a confirmation, where
  // Confirm is the other dialog.
  return !(screenBelow == T::Pause || screenBelow == T::GameOver || screenBelow == T::Tutorial ||
           screenBelow == T::RateGame || screenBelow == otherDialog);
}

void UIController::UIHide() {
  // Back buttons, background taps and the back key all end here, so this one flag stops them all,
  // without even a click.
  if (!_uiHideEnabled) return;
  PlayClick();
  switch (_activeUI) {
    case T::Game:
      // Going back from a running game pauses it. The pause screen is shown directly because the
      // click has already played.
      DisplayScreen(T::Pause, true);
      break;
    case T::MainMenu:
      // The main menu has nothing to go back to, so the player is asked whether to quit.
      if (UIConfirm* confirm = _uiConfirm.Get()) confirm->QuitApplication();
      break;
    case T::Options:
    case T::Credits:
    case T::Shop:
      // Options, credits and shop open from the main menu alone, so back means hiding the current
      // one and showing the menu again.
      HideScreen(_activeUI, false);
      DisplayScreen(T::MainMenu, false);
      break;
    case T::Pause:
      HideScreen(T::Pause, true);
      break;
    case T::GameOver:
      // Goes through the table, whose row from GameOver hides that screen with its background
      // before showing the game. Taps and the back key never get this far on GameOver; only a
      // direct call does.
      DisplayUIGame();
      break;
    case T::Tutorial:
      HideScreen(T::Tutorial, true);
      break;
    case T::Confirm:
      // _previousUI is the screen the dialog was pushed over, and it has to be read before Hide
      // runs, as closing may change the stack.
      HideScreen(T::Confirm, DialogTakesBackgroundAway(_previousUI, T::Info));
      break;
    case T::Info:
      HideScreen(T::Info, DialogTakesBackgroundAway(_previousUI, T::Confirm));
      break;
    default:
      Debug::Log(RefusedHide);
  }
}

// ---- the UI background ---------------------------------------------------------

void UIController::UIBackground() {
  // The back key's other conditions, the custom ad and the tampered save, are not tested for taps.
  if (ClosedByOwnButtonsOnly(_activeUI)) return;
  UIHide();
}

void UIController::SetUIBackgroundToPreviousUI() {
  engine::RectTransform* background = _uiBackgroundRectTransform.Get();
  if (!background) return;
  // Nothing lies below the base entry that could take the background.
  if (_previousUI == T::Display) return;
  UIScreen* screen = ScreenOf(_previousUI);
  if (screen) {
    // The background becomes the first child of the screen below, ahead of that screen's own
    // elements.
    background->SetParent(screen->GetTransform(), true);
    background->SetAsFirstSibling();
    return;
  }
  // These are the types ScreenOf has a case for, so a null screen here means the scene lacks it. A
  // type given a case there belongs in this list as well.
  const bool known = _previousUI == T::Game || _previousUI == T::MainMenu || _previousUI == T::Options ||
                     _previousUI == T::Credits || _previousUI == T::Shop || _previousUI == T::Pause ||
                     _previousUI == T::GameOver || _previousUI == T::Tutorial || _previousUI == T::Confirm ||
                     _previousUI == T::Info;
  if (known) return;  // a screen this scene does not have: the background stays where it is
  Debug::Log(RefusedBackground);
  background->SetParent(nullptr, true);
  background->SetAsFirstSibling();
}

void UIController::RemoveUIBackgroundButtonListeners() {
  // Clears every click listener of the button, not just the one from MakeUIBackground, and nothing
  // here adds that one back.
  if (engine::Button* button = _uiBackgroundButton.Get()) button->OnClick().RemoveAllListeners();
}

// ---- parking -------------------------------------------------------------------

void UIController::HideAllUI() {
  // Works on the animators themselves rather than on each screen's Hide, and looks in the
  // persistent scene too, since interface objects may live outside the active one.
  std::vector<UIAnimator*> animators;
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  scenes.ActiveScene().FindObjectsOfType(animators, true);
  scenes.PersistentScene().FindObjectsOfType(animators, true);
  for (UIAnimator* animator : animators) animator->HideUI();
}

void UIController::HideAllUIExceptFirstUI() {
  HideAllUI();
  UIScreen* first =
      _firstUI == FirstUIType::Game ? static_cast<UIScreen*>(_uiGame.Get()) : static_cast<UIScreen*>(_uiMainMenu.Get());
  if (first)
    if (UIAnimator* animator = first->GetUIAnimator()) animator->DisplayUI();
}

void UIController::HideAllUIExceptFirstUIOnLaunch() {
  if (_hideAllExceptFirstUIOnLaunch) HideAllUIExceptFirstUI();
}

// ---- the canvas ----------------------------------------------------------------

void UIController::SetDeviceOrientation(DeviceOrientationType orientation) {
  _deviceOrientationType = orientation;
  if (orientation == DeviceOrientationType::Portrait)
    SetCanvasScalerReferenceResolution(480, 320);
  else
    SetCanvasScalerReferenceResolution(320, 480);
}

void UIController::SetCanvasScalerReferenceResolution(int width, int height) {
  engine::CanvasScaler* scaler = GetComponentInChildren<engine::CanvasScaler>(true);
  // Without a scaler the resolution is left alone, though SetDeviceOrientation has already
  // recorded the new orientation.
  if (!scaler) return;
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({static_cast<float>(width), static_cast<float>(height)});
  // Halfway between matching the width and matching the height.
  scaler->SetMatchWidthOrHeight(0.5f);
}

// ---- what the floors below ask of the screens ------------------------------------

bool UIController::PrivacyScreenInFront() const { return _activeUI == T::Privacy; }

bool UIController::OptionsShowVolumeButtons() const {
  // A scene without an options screen counts as not showing volume buttons.
  const UIOptions* options = GetUIOptions();
  return options && options->CurrentUIOptions() == UIOptions::UIOptionsType::Image;
}

bool UIController::TutorialScreenInFront() const { return _activeUI == T::Tutorial; }

const engine::Canvas* UIController::ScreenCanvas() const { return UICanvas(); }

bool UIController::GameScreenInFront() const { return _activeUI == T::Game; }

// Subject to the table like any other request: it is refused with a log line unless the game
// screen is in front.
void UIController::DisplayGameOver() { DisplayUIGameOver(); }

bool UIController::GameOverScreenInFront() const { return _activeUI == T::GameOver; }

void UIController::ShowFailedInternetConnection() {
  // Asks the info dialog directly instead of going through Perform. In a scene without that dialog
  // the failure goes unreported.
  if (UIInfo* info = GetUIInfo()) info->FailedInternetConnection();
}

void UIController::ShowFailedToLoadRewardBasedVideoAd() {
  if (UIInfo* info = GetUIInfo()) info->FailedToLoadRewardBasedVideoAd();
}

void UIController::AllowPause(bool allowed) {
  if (UIPause* pause = GetUIPause()) pause->SetPause(allowed);
}

// May be null when the scene has no tutorial, so callers must check it.
TutorialPages* UIController::Tutorial() const { return GetUITutorial(); }

}  // namespace game
