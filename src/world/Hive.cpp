/*
 * Gives a hive its hit points and full size; Awake records the scale that Reset, first called from
 * Start, puts back.
 */
#include "world/Hive.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace game {

void Hive::Awake() { _originalScale = GetTransform()->LocalScale().x; }

void Hive::Start() { Reset(); }

void Hive::Reset() {
  // The integer Range leaves out its upper end, hence the + 1: bounds 2 and 4 draw 2, 3 or 4.
  _currentMaxHP = engine::Random::Range(_minHP, _maxHP + 1);
  _currentHP = _currentMaxHP;
  GetTransform()->SetLocalScale({_originalScale, _originalScale, 1.0f});
  StopAllCoroutines();
}

}  // namespace game
