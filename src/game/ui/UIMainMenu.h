#pragma once

#include "game/ui/UIScreen.h"
#include "platform/scene/Fields.h"

namespace game {

// The main menu. Showing it after a game clears the garden for the next one (coming
// back from options, credits or the shop keeps it), and every showing is counted in the
// save record.
class UIMainMenu : public engine::Cloneable<UIMainMenu, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIMainMenu);

  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::MainMenu; }
};

}  // namespace game
