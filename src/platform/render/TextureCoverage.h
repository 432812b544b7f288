#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Rect.h"
#include "platform/render/RenderDevice.h"

namespace engine {

// Most pictures of the game have a see-through margin: a round button in its square, a
// bee with room for its wings, a label wider than its words. Drawing that margin fills
// pixels that show nothing, and on a software graphics driver every blended pixel costs.
// The device keeps, for each texture, the part of it that shows (where any texel is not
// wholly transparent), and draws a quad only over that part.
//
// The trimmed quad keeps each pixel's texture coordinate, so filtering samples the same
// texels as before: the part kept reaches one texel beyond the last visible one, which
// is as far as linear filtering lets a visible texel show.
class TextureCoverage {
 public:
  // The part of straight RGBA pixels (R, G, B, A bytes, `pitch` bytes a row) that shows,
  // in texture coordinates (0..1, v downwards); an empty rectangle when nothing shows.
  static Rect VisibleUv(const std::uint8_t* rgba, int width, int height, int pitch);
  // The quad cut to the visible part of its texture, or nullopt when none of what it
  // draws shows. A quad that is not a parallelogram (no mapping from the texture keeps
  // straight lines there) is returned as it is.
  static std::optional<RenderDevice::Quad> Trim(const RenderDevice::Quad& quad, const Rect& visibleUv);
};

}  // namespace engine
