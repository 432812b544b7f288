#pragma once

#include "game/world/UIViewCounter.h"
#include "platform/scene/Fields.h"

namespace game {

// The score's display: counts to the save record's score when the game controller says
// it changed.
class UIViewScore : public engine::Cloneable<UIViewScore, UIViewCounter> {
 public:
  HF_DESIGNER_FIELDS(UIViewScore);

  engine::Text* ScoreText() const { return _scoreText.Get(); }
  int ScoreAmount() const { return ShownAmount(); }

  void UpdateScoreText(float duration) { UpdateText(duration); }
  engine::Routine ScoreCountToTarget(int targetAmount, float duration) { return CountToTarget(targetAmount, duration); }

 protected:
  int SourceValue() const override;
  engine::Text* Label() const override { return _scoreText.Get(); }

 private:
  engine::Ref<engine::Text> _scoreText;
};

}  // namespace game
