#pragma once

#include "game/world/UIViewCounter.h"
#include "platform/scene/Fields.h"

namespace game {

// The coin bank's display: counts to the save record's coins when the game controller
// says they changed.
class UIViewCoin : public engine::Cloneable<UIViewCoin, UIViewCounter> {
 public:
  HF_DESIGNER_FIELDS(UIViewCoin);

  engine::Text* CoinText() const { return _coinText.Get(); }
  int CoinAmount() const { return ShownAmount(); }

  void UpdateCoinText(float duration) { UpdateText(duration); }
  engine::Routine CoinCountToTarget(int targetAmount, float duration) { return CountToTarget(targetAmount, duration); }

 protected:
  int SourceValue() const override;
  engine::Text* Label() const override { return _coinText.Get(); }

 private:
  engine::Ref<engine::Text> _coinText;
};

}  // namespace game
