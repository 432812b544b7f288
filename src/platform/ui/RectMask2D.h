#pragma once

#include "platform/core/Behaviour.h"
#include "platform/scene/Fields.h"

namespace engine {

// Clips the drawing and the pointer hits of everything under its object to the object's
// rectangle (as an upright box on the screen): a scroll view's viewport.
class RectMask2D : public Cloneable<RectMask2D, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(RectMask2D);
};

inline void RectMask2D::DeclareFields(Fields<RectMask2D>&) {}

}  // namespace engine
