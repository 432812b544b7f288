#pragma once

#include "platform/scene/Fields.h"
#include "ui/UIScreen.h"

namespace game {

// The tutorial pages shown over the HUD at the start of a game while the in-game
// tutorial runs the matching practice stage. It runs when the HUD is shown and both
// this screen's switch and the player's setting are on. While a tutorial runs, the
// world controller steps the in-game tutorial instead of the timed game.
class UITutorial : public engine::Cloneable<UITutorial, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UITutorial);

  // The background is brought by the screen's own setting; the argument is ignored.
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Tutorial; }

  // Called by the HUD when it is shown: opens the pages when the tutorial is due.
  void DisplayTutorial();

  bool TutorialInProgress() const { return _tutorialInProgress; }
  bool TutorialEnabled() const { return _tutorialEnabled; }
  void SetTutorialEnabled(bool enabled) { _tutorialEnabled = enabled; }
  void SetPauseGameplayDuringTutorial(bool pause) { _pauseGameplayDuringTutorial = pause; }
  void SetDisplayUIBackgroundDuringTutorial(bool display) { _displayUIBackgroundDuringTutorial = display; }

 protected:
  bool _tutorialEnabled = true;
  bool _pauseGameplayDuringTutorial = true;
  bool _displayUIBackgroundDuringTutorial = true;
  bool _tutorialInProgress = false;
};

}  // namespace game
