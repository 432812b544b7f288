/*
 * Declares the fields shared by drawable widgets, copies them and finds their rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::DeclareFields(Fields<Graphic>& fields) {
  HF_FIELD(_color);
  HF_FIELD(_raycastTarget);
}

// The cached rectangle is left out, so a copy looks up its own.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), _color(other._color), _stateTint(other._stateTint), _raycastTarget(other._raycastTarget) {}

RectTransform* Graphic::GetRectTransform() const {
  // A failed cast is remembered too; a missing transform is not.
  if (!_rectLooked && GetTransform()) {
    _rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(GetTransform()));
    _rectLooked = true;
  }
  return _rect.Get();
}

}  // namespace engine
