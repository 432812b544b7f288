#pragma once

#include "game/ui/UIController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace game {

class UIAnimator;

// The contract every screen keeps with the screen controller. Display brings the shared
// background behind the screen when asked, plays the screen's display animation and
// pushes the screen on the stack, then does the screen's own work; Hide puts the
// background away (or hands it back to the screen below), plays the hide animation and
// pops, then does the screen's own work. Each screen takes the animator on its own
// scene object when it is created.
class UIScreen : public engine::Behaviour {
 public:
  virtual void Display(bool displayUIBackground) = 0;
  virtual void Hide(bool hideUIBackground) = 0;
  // The stack entry this screen stands for.
  virtual UIController::UIType ScreenType() const = 0;

  void Awake() override;
  UIAnimator* GetUIAnimator() const { return _uiAnimator.Get(); }

 protected:
  // The contract's first three steps of Display and Hide.
  void DisplayContract(bool displayUIBackground);
  void HideContract(bool hideUIBackground);

 private:
  engine::Ref<UIAnimator> _uiAnimator;
};

}  // namespace game
