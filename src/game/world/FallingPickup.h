#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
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
  float Speed() const { return _speed; }

 protected:
  // Where the pop-up of a catch shows, from the pickup's position; a designer field.
  const engine::Vector3& PopUpOffset() const { return _popUpOffset; }

  FallingPickup() = default;
  FallingPickup(const FallingPickup&) = default;

 private:
  float _speed = 2.0f;
  engine::Vector3 _popUpOffset{0.0f, 0.4f, 0.0f};
};

}  // namespace game
