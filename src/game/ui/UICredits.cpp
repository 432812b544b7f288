/*
 * Fills in the developer title and picks the platform's credit text once at start; showing and
 * hiding are left to the shared helpers of the base screen.
 */
#include "game/ui/UICredits.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void UICredits::DeclareFields(engine::Fields<UICredits>& fields) {
  HF_FIELD(_developerTitleText);
  HF_FIELD(_androidDeveloperContentText);
  HF_FIELD(_iOSDeveloperContentText);
  fields.Action("VersionInfo", &UICredits::VersionInfo);
}

void UICredits::Start() {
  if (engine::Text* title = _developerTitleText.Get()) title->SetText(DeveloperTitle);
  const bool iOS = PlatformIOSCheck();
  // The two texts get opposite states, so one at most is visible. PlatformIOSCheck returns false,
  // which leaves the Android credit on.
  if (engine::Text* android = _androidDeveloperContentText.Get()) android->GetGameObject()->SetActive(!iOS);
  if (engine::Text* apple = _iOSDeveloperContentText.Get()) apple->GetGameObject()->SetActive(iOS);
}

void UICredits::Display(bool displayUIBackground) { DisplayContract(displayUIBackground); }

void UICredits::Hide(bool hideUIBackground) { HideContract(hideUIBackground); }

}  // namespace game
