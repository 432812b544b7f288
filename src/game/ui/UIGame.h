#pragma once

#include "game/ui/UIScreen.h"
#include "platform/scene/Fields.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The in-game HUD. Showing it starts a game (after the tutorial pages, when they are
// due) and the banner; the rewarded-ad button is offered only between games.
class UIGame : public engine::Cloneable<UIGame, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIGame);

  void Awake() override;
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::Game; }

  // The tutorial keeps the pause button off while it runs.
  void SetPauseButtonInteractableState(bool state);
  engine::Button* PauseButton() const { return _pauseButton.Get(); }

 private:
  void SetRewardButtonActive(bool active) const;

  engine::Ref<engine::GameObject> _rewardBasedVideoAdCurrencyButtonGameObject;
  engine::Ref<engine::Button> _pauseButton;
};

}  // namespace game
