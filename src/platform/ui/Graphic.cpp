#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace engine {

Graphic::Graphic(const Graphic& other)
    : Behaviour(other), _color(other._color), _stateTint(other._stateTint), _raycastTarget(other._raycastTarget) {}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

}  // namespace engine
