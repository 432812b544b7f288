/*
 * Switches the active state of the game object this component sits on, through three methods also
 * registered by name as actions.
 */
#include "game/ui/UITutorialPageAnimator.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace game {

void UITutorialPageAnimator::DeclareFields(engine::Fields<UITutorialPageAnimator>& fields) {
  fields.Action("DisplayTutorialPage", &UITutorialPageAnimator::DisplayTutorialPage);
  fields.Action("HideTutorialPage", &UITutorialPageAnimator::HideTutorialPage);
  fields.Action("DisplayUIAndHideOthers", &UITutorialPageAnimator::DisplayUIAndHideOthers);
}

void UITutorialPageAnimator::DisplayTutorialPage() { GetGameObject()->SetActive(true); }

void UITutorialPageAnimator::HideTutorialPage() { GetGameObject()->SetActive(false); }

void UITutorialPageAnimator::DisplayUIAndHideOthers() {
  // Without a parent there are no siblings to hide, so the page is simply shown.
  if (engine::Transform* parent = GetTransform()->Parent())
    for (UITutorialPageAnimator* page : parent->GetGameObject()->GetComponentsInChildren<UITutorialPageAnimator>())
      page->GetGameObject()->SetActive(false);
  // Must follow the loop, which can switch this page off too.
  GetGameObject()->SetActive(true);
}

}  // namespace game
