#pragma once

#include "game/ui/UIScreen.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {
class Text;
}

namespace game {

// The credits screen: who made the game. It shows the developer title and this build's
// developer credit (the credit texts are scene content); the version notice is the info
// dialog's, which a button of this screen may ask for.
class UICredits : public engine::Cloneable<UICredits, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UICredits);

  static constexpr const char* DeveloperTitle = "Developer";

  void Start() override;
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Credits; }

  // The version notice is the info dialog's (UIInfo::VersionInfo).
  void VersionInfo() {}
  engine::Text* IOSDeveloperContentText() const { return _iOSDeveloperContentText.Get(); }

 private:
  // This game is built for Android's credit; an iOS build would show its own.
  static bool PlatformIOSCheck() { return false; }

  engine::Ref<engine::Text> _developerTitleText;
  engine::Ref<engine::Text> _androidDeveloperContentText;
  engine::Ref<engine::Text> _iOSDeveloperContentText;
};

}  // namespace game
