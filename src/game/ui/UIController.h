#pragma once

#include <vector>

#include "game/ads/AdScreens.h"
#include "game/audio/AudioScreens.h"
#include "game/base/Controller.h"
#include "game/input/FlickScreens.h"
#include "game/world/GameScreens.h"
#include "platform/core/Object.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class AgeGateScreen;
class UIConfirm;
class UICredits;
class UIGame;
class UIGameOver;
class UIInfo;
class UIMainMenu;
class UIOptions;
class UIPause;
class UIScreen;
class UIShop;
class UITutorial;

// The screen controller: keeps the stack of open screens, knows which one is in front
// and performs every transition between them, refusing those that make no sense for
// the screen in front. It owns the shared dimmed background ("UI Background") that
// sits behind dialog-like screens, answers the back key, and at launch parks every
// screen but the first. The floors below the screens ask it what they need through
// interfaces of their own, which it implements: the world (GameScreens), the flick
// detector (FlickScreens), the sound (AudioScreens) and the ads (AdScreens).
//
// The interface is read again with its scene (F5): the controller of the new copy
// takes over with its own screens, the one before leaves with its objects, and the
// player lands on the main menu, or on the options, credits or shop screen when that
// is where they were.
class UIController : public engine::Cloneable<UIController, Controller<UIController>>,
                     public AudioScreens,
                     public AdScreens,
                     public FlickScreens,
                     public GameScreens {
 public:
  HF_DESIGNER_FIELDS(UIController);

  enum class UIType {
    Display,
    Game,
    Privacy,
    MainMenu,
    Options,
    Credits,
    Shop,
    Mission,
    Pause,
    GameContinue,
    GameOver,
    Tutorial,
    RateGame,
    Confirm,
    Info,
  };
  HF_DESCRIBE_NESTED_ENUM(UIType, Display, Game, Privacy, MainMenu, Options, Credits, Shop, Mission, Pause,
                          GameContinue, GameOver, Tutorial, RateGame, Confirm, Info)

  enum class FirstUIType { MainMenu, Game };
  HF_DESCRIBE_NESTED_ENUM(FirstUIType, MainMenu, Game)

  enum class DeviceOrientationType { Portrait, Landscape };
  HF_DESCRIBE_NESTED_ENUM(DeviceOrientationType, Portrait, Landscape)

  void Start() override;
  void Update() override;

  // ---- the stack ----
  UIType ActiveUI() const { return _activeUI; }
  UIType PreviousUI() const { return _previousUI; }
  UIType PreviouslyUsedUI() const { return _previouslyUsedUI; }
  // Bottom first; the last entry is the active screen.
  const std::vector<UIType>& UIStack() const { return _uiStack; }
  void PushUI(UIType activeUI);
  void PopUI();

  // ---- transitions ----
  void DisplayUIMainMenu();
  void DisplayUIGame();
  void DisplayUIOptions();
  void DisplayUICredits();
  void DisplayUIShop();
  void DisplayUIPause();
  void DisplayUIGameOver();
  void DisplayUITutorial();
  void DisplayUIConfirm();
  void DisplayUIInfo();
  // The back operation of back buttons, the background and the back key.
  void UIHide();
  bool UIHideEnabled() const { return _uiHideEnabled; }
  void EnableUIHide() { _uiHideEnabled = true; }
  void DisableUIHide() { _uiHideEnabled = false; }

  // ---- the UI background ----
  // The background button's click: the back operation, except behind screens that
  // must be closed by their own buttons (pause, game over, tutorial...).
  void UIBackground();
  // Hands the background back to the screen below the one closing.
  void SetUIBackgroundToPreviousUI();
  // Switches the background's button off for the rest of the run.
  void RemoveUIBackgroundButtonListeners();
  engine::GameObject* UIBackgroundGO() const { return _uiBackgroundGO.Get(); }
  engine::RectTransform* UIBackgroundRectTransform() const { return _uiBackgroundRectTransform.Get(); }

  // ---- parking ----
  void HideAllUI();
  void HideAllUIExceptFirstUI();
  void HideAllUIExceptFirstUIOnLaunch();
  FirstUIType FirstUI() const { return _firstUI; }

  // ---- the canvas ----
  engine::Canvas* UICanvas() const { return _uiCanvas.Get(); }
  DeviceOrientationType DeviceOrientation() const { return _deviceOrientationType; }
  void SetDeviceOrientation(DeviceOrientationType orientation);
  void SetCanvasScalerReferenceResolution(int width, int height);

  // The screens (the Get prefix keeps them apart from the screen classes' names).
  UIGame* GetUIGame() const { return _uiGame.Get(); }
  UIMainMenu* GetUIMainMenu() const { return _uiMainMenu.Get(); }
  UIOptions* GetUIOptions() const { return _uiOptions.Get(); }
  UICredits* GetUICredits() const { return _uiCredits.Get(); }
  UIShop* GetUIShop() const { return _uiShop.Get(); }
  UIPause* GetUIPause() const { return _uiPause.Get(); }
  UIGameOver* GetUIGameOver() const { return _uiGameOver.Get(); }
  UITutorial* GetUITutorial() const { return _uiTutorial.Get(); }
  UIConfirm* GetUIConfirm() const { return _uiConfirm.Get(); }
  UIInfo* GetUIInfo() const { return _uiInfo.Get(); }
  AgeGateScreen* GetUIPrivacyController() const { return _uiPrivacyController.Get(); }

  // ---- what the floors below ask of the screens ----
  bool PrivacyScreenInFront() const override;
  bool OptionsShowVolumeButtons() const override;
  bool TutorialScreenInFront() const override;
  const engine::Canvas* ScreenCanvas() const override;
  bool GameScreenInFront() const override;
  void DisplayGameOver() override;
  void AllowPause(bool allowed) override;
  TutorialPages* Tutorial() const override;
  bool GameOverScreenInFront() const override;
  void ShowFailedInternetConnection() override;
  void ShowFailedToLoadRewardBasedVideoAd() override;

 protected:
  void OnControllerAwake() override;
  void OnControllerDestroy() override;
  bool GivesWayToLaterCopy() const override { return true; }
  void TakeOver(const UIController& previous) override;

 private:
  // Once the new interface has shown its first screen, opens the one the player was
  // on before the reload.
  void ReopenScreenAfterReload();
  void MakeUIBackground();
  bool BackKeyPressed() const;
  void PlayClick() const;
  void RefuseDisplay() const;
  // Brings `screen` to the front by its row of the transition table.
  void Perform(UIType screen);
  // The screen of a stack entry, or null (Display and the screens this game has not).
  UIScreen* ScreenOf(UIType type) const;
  // Shows the screen of `type` with or without the background; nothing when absent.
  void DisplayScreen(UIType type, bool displayUIBackground) const;
  void HideScreen(UIType type, bool hideUIBackground) const;
  // A dialog closing over a screen that shows the background itself hands it back.
  bool DialogTakesBackgroundAway(UIType screenBelow, UIType otherDialog) const;

  engine::Ref<engine::Canvas> _uiCanvas;
  engine::Ref<engine::GameObject> _uiBackgroundPrefab;
  engine::Ref<engine::GameObject> _uiBackgroundGO;
  engine::Ref<engine::RectTransform> _uiBackgroundRectTransform;
  engine::Ref<engine::Button> _uiBackgroundButton;
  int _uiBackgroundListener = 0;
  DeviceOrientationType _deviceOrientationType = DeviceOrientationType::Portrait;
  std::vector<UIType> _uiStack;
  UIType _activeUI = UIType::Display;
  UIType _previousUI = UIType::Display;
  UIType _previouslyUsedUI = UIType::Display;
  bool _uiHideEnabled = true;
  bool _hideAllExceptFirstUIOnLaunch = true;
  FirstUIType _firstUI = FirstUIType::MainMenu;
  UIType _reopenAfterReload = UIType::Display;  // Display: nothing to reopen
  // The screens of the scene. A screen the scene does not have stays empty, and a
  // transition to it does nothing. Options, credits and shop are reached through the
  // screen contract alone.
  engine::Ref<UIGame> _uiGame;
  engine::Ref<UIMainMenu> _uiMainMenu;
  engine::Ref<UIOptions> _uiOptions;
  engine::Ref<UICredits> _uiCredits;
  engine::Ref<UIShop> _uiShop;
  engine::Ref<UIPause> _uiPause;
  engine::Ref<UIGameOver> _uiGameOver;
  engine::Ref<UITutorial> _uiTutorial;
  engine::Ref<UIConfirm> _uiConfirm;
  engine::Ref<UIInfo> _uiInfo;
  engine::Ref<AgeGateScreen> _uiPrivacyController;
};

}  // namespace game
