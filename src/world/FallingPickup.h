#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace game {

// What honey drops and coins share: each is set slanting once, when it first starts (a
// reused one keeps its slant), and falls along its own down axis while a game is played
// or counted in. What a catch or a miss does is each kind's own.
class FallingPickup : public engine::Behaviour {
 public:
  static void DeclareFields(engine::Fields<FallingPickup>& fields);

  void Start() override;
  void Update() override;

  // World units per second; a designer field.
  void SetSpeed(float speed) { _speed = speed; }
  float Speed() const { return _speed; }

 protected:
  FallingPickup() = default;
  FallingPickup(const FallingPickup&) = default;

 private:
  float _speed = 2.0f;
};

}  // namespace game
