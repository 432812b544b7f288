#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// Clips the drawing and the pointer hits of everything under its object to the object's
// rectangle (as an upright box on the screen): a scroll view's viewport.
class RectMask2D : public Cloneable<RectMask2D, Behaviour> {};

}  // namespace engine
