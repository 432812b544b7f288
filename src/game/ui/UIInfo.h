#pragma once

#include <string_view>

#include "game/ui/UIScreen.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The notice dialog with an OK button. A request fills in the notice of one kind and
// asks the screen controller to show it over the screen in front; OK (the controller's
// back operation) dismisses it. The tampered-save notice cannot be dismissed at all.
class UIInfo : public engine::Cloneable<UIInfo, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIInfo);

  enum class InfoType {
    Hacked,
    FailedInternetConnection,
    VersionInfo,
    SentFeedback,
    FailedShopItemPurchase,
    FailedToLoadRewardBasedVideoAd,
  };
  HF_DESCRIBE_NESTED_ENUM(InfoType, Hacked, FailedInternetConnection, VersionInfo, SentFeedback, FailedShopItemPurchase,
                          FailedToLoadRewardBasedVideoAd)

  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Info; }

  // The notices.
  void Hacked();
  void FailedInternetConnection();
  void VersionInfo();
  void SentFeedback();
  void FailedShopItemPurchase();
  void FailedToLoadRewardBasedVideoAd();

  InfoType Info() const { return _info; }
  engine::Text* TitleText() const { return _titleText.Get(); }
  engine::Text* ContentText() const { return _contentText.Get(); }
  engine::Button* OkButton() const { return _okButton.Get(); }

 private:
  void Setup(InfoType type, std::string_view titleText, std::string_view contentText);
  void Tell(InfoType type, std::string_view titleText, std::string_view contentText);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _contentText;
  engine::Ref<engine::Button> _okButton;
  InfoType _info = InfoType::Hacked;
};

}  // namespace game
