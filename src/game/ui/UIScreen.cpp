/*
 * Runs the steps that screens share on appearing and leaving: the animations on the screen's own
 * animator, then the push or pop on UIController's stack. A missing animator or controller only
 * skips its own steps.
 */
#include "game/ui/UIScreen.h"

#include "game/debug/Debug.h"
#include "game/ui/UIAnimator.h"
#include "platform/core/GameObject.h"

namespace game {

void UIScreen::Awake() {
  _uiAnimator = GetComponent<UIAnimator>();
  if (!_uiAnimator) Debug::LogError("UIScreen - \"" + GetGameObject()->Name() + "\" has no screen animator");
}

void UIScreen::DisplayContract(bool displayUIBackground) {
  if (UIAnimator* animator = _uiAnimator.Get()) {
    if (displayUIBackground) animator->DisplayBackgroundAnimation();
    animator->DisplayAnimation();
  }
  if (UIController* ui = UIController::Instance()) ui->PushUI(ScreenType());
}

void UIScreen::HideContract(bool hideUIBackground) {
  UIAnimator* animator = _uiAnimator.Get();
  if (hideUIBackground) {
    if (animator) animator->HideBackgroundAnimation();
  } else if (UIController* ui = UIController::Instance()) {
    // The hand-back comes before PopUI, while this screen still has its entry on the stack.
    ui->SetUIBackgroundToPreviousUI();
  }
  if (animator) animator->HideAnimation();
  if (UIController* ui = UIController::Instance()) ui->PopUI();
}

}  // namespace game
