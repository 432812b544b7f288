#pragma once

namespace engine {

// Something that knows how big it would like to be (a text, an image, a layout group),
// in canvas units; axis 0 is the width, 1 the height. Layout groups and content-size
// fitters read it.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual float MinSize(int /*axis*/) const { return 0.0f; }
  virtual float PreferredSize(int axis) const = 0;
  // Share of the spare room it takes (0: none).
  virtual float FlexibleSize(int /*axis*/) const { return 0.0f; }
  // Sources of a higher priority override lower ones on the same object.
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
