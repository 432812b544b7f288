#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace game {

// An acorn hanging at a fixed place in the garden. The world controller resets every
// acorn at the start of a game.
class Acorn : public engine::Cloneable<Acorn, engine::Behaviour> {
 public:
  void Awake() override;

  // Back on its branch at full size, still, any regrowth ended.
  void Reset();

  bool IsMoving() const { return _isMoving; }
  bool Flicked() const { return _flicked; }

 private:
  bool _hit = false;
  bool _isMoving = false;
  bool _flicked = false;
  engine::Vector3 _originalPosition;
  float _originalScale = 1.0f;
};

}  // namespace game
