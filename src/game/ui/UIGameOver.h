#pragma once

#include <string>
#include <vector>

#include "game/ui/UIScreen.h"
#include "platform/scene/Fields.h"

namespace engine {
class Animator;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

// The game-over screen, shown over the HUD when a game has ended: records the score,
// the high score and the list of the last ten scores, shows an interstitial at most
// once per interval, stops time, and plays the beekeeper's game-over animation with
// his sweat drops.
class UIGameOver : public engine::Cloneable<UIGameOver, UIScreen> {
 public:
  HF_DESIGNER_FIELDS(UIGameOver);

  static constexpr size_t MaxGameOverScores = 10;

  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  UIController::UIType ScreenType() const override { return UIController::UIType::GameOver; }

  // "<score word> 12,345" and "<high score word> 12,345".
  void SetScoreText();
  void SetHighScoreText();

 private:
  void RecordHighScore() const;
  void RecordScoreInList() const;
  void ShowAds() const;
  void SetSweat(bool on) const;

  engine::Ref<engine::Text> _scoreText;
  engine::Ref<engine::Text> _highScoreText;
  std::string _scoreWord;
  std::string _highScoreWord;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::ParticleSystem>> _sweatParticleSystems;
};

}  // namespace game
