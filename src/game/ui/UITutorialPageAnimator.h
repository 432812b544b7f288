#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace game {

// A switch that may sit on each tutorial page, for buttons and editor tools: shows its
// page, hides it, or shows it alone among the pages that carry one.
class UITutorialPageAnimator : public engine::Cloneable<UITutorialPageAnimator, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(UITutorialPageAnimator);

  void DisplayTutorialPage();
  void HideTutorialPage();
  // Every active page switcher under the same parent (this one too) is hidden, then
  // this page is shown.
  void DisplayUIAndHideOthers();
};

}  // namespace game
