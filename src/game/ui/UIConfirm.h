#pragma once

#include <string>
#include <string_view>

#include "game/ui/UIScreen.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"

namespace engine {
class Text;
}

namespace game {

// The yes/no dialog. A request fills in the question of one kind and asks the screen
// controller to show it over the screen in front; Yes carries out the question's
// action. Declining is the controller's back operation (the no button, the background,
// the back key).
class UIConfirm : public engine::Cloneable<UIConfirm, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIConfirm);

  enum class ConfirmType { QuitApplication, EnableTutorial, ResetGame, RewardBasedVideoAdCurrency, MissionComplete };
  HF_DESCRIBE_NESTED_ENUM(ConfirmType, QuitApplication, EnableTutorial, ResetGame, RewardBasedVideoAdCurrency,
                          MissionComplete)

  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Confirm; }

  // The questions.
  void QuitApplication();
  void EnableTutorial();
  void ResetGame();
  void RewardBasedVideoAdCurrency();
  void MissionComplete();
  // The yes button.
  void Yes();

  ConfirmType Confirm() const { return _confirm; }
  engine::Text* TitleText() const { return _titleText.Get(); }
  engine::Text* ContentText() const { return _contentText.Get(); }

 private:
  void Setup(ConfirmType type, std::string_view titleText, std::string_view contentText);
  void Ask(ConfirmType type, std::string_view titleText, std::string_view contentText);
  void YesEnableTutorial();
  void YesResetGame();
  void YesRewardBasedVideoAdCurrency();
  void YesMissionComplete();
  // Back to the main menu from the options screen the question came from.
  void BackToMainMenuFromOptions();

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _contentText;
  ConfirmType _confirm = ConfirmType::QuitApplication;
};

}  // namespace game
