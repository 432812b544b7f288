#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// A number on a label that counts to its new value over a given time instead of
// jumping, on game time (a count stands still while the game is paused). The coin and
// score displays differ only in the member of the save record they show.
class UIViewCounter : public engine::Behaviour {
 public:
  UIViewCounter() = default;
  UIViewCounter(const UIViewCounter& other) : Behaviour(other), _amount(other._amount) {}

  void Start() override;
  // The value the label shows now (partway through a count, the value on screen).
  int ShownAmount() const { return _amount; }

 protected:
  // The save record's value this display shows.
  virtual int SourceValue() const = 0;
  // The label the count shows on (each display names its own field).
  virtual engine::Text* Label() const = 0;
  // Stops a running count and counts from the value on screen to the record's value.
  void UpdateText(float duration);
  engine::Routine CountToTarget(int targetAmount, float duration);

 private:
  void Show(int value);

  engine::RoutineHandle _animationCoroutine;
  int _amount = 0;
};

}  // namespace game
