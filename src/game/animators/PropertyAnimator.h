#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace game {

// An animator that tweens one property of an element on its own object: the object's
// transform or UI rectangle, or a component of it. `Property` says what is tweened:
//
//   struct Property {
//     using Target = ...;   // engine::Transform, engine::RectTransform or a component
//     using Value = ...;
//     static Value Read(const Target&);
//     static engine::Tween To(Target*, const Value&, float seconds);
//   };
//
// When created the animator finds its element (an interface element must have a UI
// rectangle, a component must be there; either lack is logged and the animator never
// starts) and keeps the property's value then, the source. Stopping puts the source back
// at once. The cycle is the subclass's.
template <class Property>
class PropertyAnimator : public TweenAnimator {
 public:
  using Target = typename Property::Target;
  using Value = typename Property::Value;

  void Awake() override {
    Target* element = FindOwn<Target>();
    _element = element;
    if (element) _source = Property::Read(*element);
  }

  // The property's value when the animator was created.
  const Value& SourceValue() const { return _source; }

 protected:
  using TweenAnimator::TweenAnimator;

  // The element, or null once it is gone.
  Target* Element() const { return _element.Get(); }
  // One step of the property to `value`, shaped by the animator's ease.
  engine::Tween StepTo(Target* element, const Value& value, float seconds) const {
    return Property::To(element, value, seconds).SetEase(GetEase());
  }

  bool HasElement() const override { return static_cast<bool>(_element); }
  void AppendRestore(engine::Sequence& restore) override {
    if (Target* element = Element()) restore.Append(StepTo(element, _source, 0.0f));
  }

 private:
  engine::Ref<Target> _element;
  Value _source{};
};

}  // namespace game
