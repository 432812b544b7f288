/*
 * Tracks the open screens as a stack whose last entry is the active one. OnControllerAwake finds
 * the canvas and pushes the base entry, which PopUI refuses to remove, so other screens always
 * open above it.
 */
#include "ui/UIController.h"

#include "audio/AudioController.h"
#include "debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/UIScreen.h"

namespace game {

void UIController::OnControllerAwake() {
  _uiCanvas = GetComponentInChildren<engine::Canvas>(true);
  if (_uiCanvas) _uiCanvas->SetWorldCamera(engine::Camera::Main());
  PushUI(UIType::Display);
}

void UIController::PushUI(UIType activeUI) {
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
  // Remembers the screen being closed, while _previousUI changes only on a push. After pushing
  // Game over Display and popping it, this holds Game and _previousUI still holds Display.
  _previouslyUsedUI = _activeUI;
  _uiStack.pop_back();
  _activeUI = _uiStack.back();
}

void UIController::SetScreens(UIPause* pause, UITutorial* tutorial, UIScreen* gameOver) {
  _uiPause = pause;
  _uiTutorial = tutorial;
  _uiGameOver = gameOver;
}

void UIController::DisplayUIGameOver() {
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
  if (_activeUI != UIType::Game) {
    RefuseDisplay();
    return;
  }
  if (_uiGameOver) _uiGameOver->Display(true);
}

void UIController::RefuseDisplay() const { Debug::Log("The display for this UI is not implemented yet..."); }

}  // namespace game
