#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A beehive hanging in the garden. Flicked bees take hit points from it; the world
// controller resets every hive at the start of a game.
class Hive : public engine::Cloneable<Hive, engine::Behaviour> {
 public:
  void Awake() override;
  void Start() override;

  // Fresh hit points drawn from the designer's bounds, full size, any regrowth ended.
  void Reset();

  void SetHitPointBounds(int minHP, int maxHP) {
    _minHP = minHP;
    _maxHP = maxHP;
  }
  int CurrentHP() const { return _currentHP; }
  int CurrentMaxHP() const { return _currentMaxHP; }

 private:
  int _minHP = 1;
  int _maxHP = 1;
  int _currentMaxHP = 0;
  int _currentHP = 0;
  float _originalScale = 1.0f;
};

}  // namespace game
