#pragma once

#include "game/ui/UIScreen.h"
#include "platform/scene/Fields.h"

namespace game {

// The pause screen: stops game time while it is up. The game state machine decides,
// on every change of game state, whether the pause screen may open now (not during the
// start, continue and game-over countdowns).
class UIPause : public engine::Cloneable<UIPause, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIPause);

  // Does nothing at all while pausing is disabled.
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Pause; }

  bool PauseEnabled() const { return _pauseEnabled; }
  void SetPause(bool state) { _pauseEnabled = state; }

 private:
  bool _pauseEnabled = true;
};

}  // namespace game
