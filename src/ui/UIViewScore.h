#pragma once

#include "ui/UIViewCounter.h"

namespace game {

// The score's display: counts to the save record's score when the game controller says
// it changed.
class UIViewScore : public engine::Cloneable<UIViewScore, UIViewCounter> {
 public:
  void SetScoreText(engine::Text* scoreText) { SetLabel(scoreText); }
  engine::Text* ScoreText() const { return Label(); }
  int ScoreAmount() const { return ShownAmount(); }

  void UpdateScoreText(float duration) { UpdateText(duration); }
  engine::Routine ScoreCountToTarget(int targetAmount, float duration) {
    return CountToTarget(targetAmount, duration);
  }

 protected:
  int SourceValue() const override;
};

}  // namespace game
