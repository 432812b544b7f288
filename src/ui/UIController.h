#pragma once

#include <vector>

#include "core/Controller.h"

namespace engine {
class Canvas;
}

namespace game {

class UIPause;
class UIScreen;
class UITutorial;

// The screen controller: keeps the stack of open screens and knows which one is in
// front. The world, the flick detector, ads and audio read ActiveUI every frame.
class UIController : public engine::Cloneable<UIController, Controller<UIController>> {
 public:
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

  UIType ActiveUI() const { return _activeUI; }
  UIType PreviousUI() const { return _previousUI; }
  UIType PreviouslyUsedUI() const { return _previouslyUsedUI; }
  // Bottom first; the last entry is the active screen.
  const std::vector<UIType>& UIStack() const { return _uiStack; }

  void PushUI(UIType activeUI);
  void PopUI();

  // The screens' canvas: the first canvas on the controller's object or its children.
  engine::Canvas* UICanvas() const { return _uiCanvas; }

  // Shows the game-over screen over the HUD; refused unless the HUD is in front.
  void DisplayUIGameOver();

  // The screens, set by the scene builder; a screen not in the scene stays null.
  UIPause* GetUIPause() const { return _uiPause; }
  UITutorial* GetUITutorial() const { return _uiTutorial; }
  UIScreen* GetUIGameOver() const { return _uiGameOver; }
  void SetScreens(UIPause* pause, UITutorial* tutorial, UIScreen* gameOver);

 protected:
  void OnControllerAwake() override;

 private:
  void RefuseDisplay() const;

  engine::Canvas* _uiCanvas = nullptr;
  std::vector<UIType> _uiStack;
  UIType _activeUI = UIType::Display;
  UIType _previousUI = UIType::Display;
  UIType _previouslyUsedUI = UIType::Display;
  UIPause* _uiPause = nullptr;
  UITutorial* _uiTutorial = nullptr;
  UIScreen* _uiGameOver = nullptr;
};

}  // namespace game
