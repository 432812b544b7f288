#pragma once

#include "game/animators/PropertyAnimator.h"
#include "platform/tween/Sequence.h"

namespace game {

// The most common cycle of the family: the property goes to Goal() and back to its
// source, one step of Duration() each, then rests NextAnimationDelay().
template <class Property>
class ThereAndBackAnimator : public PropertyAnimator<Property> {
 public:
  using typename PropertyAnimator<Property>::Target;
  using typename PropertyAnimator<Property>::Value;

 protected:
  using PropertyAnimator<Property>::PropertyAnimator;

  // Where the cycle takes the property: the designer's value, read at each cycle.
  virtual Value Goal() const = 0;

  float AppendCycle(engine::Sequence& cycle) override {
    if (Target* element = this->Element())
      cycle.Append(this->StepTo(element, Goal(), this->Duration()))
          .Append(this->StepTo(element, this->SourceValue(), this->Duration()));
    return this->ThereAndBackLength();
  }
};

}  // namespace game
