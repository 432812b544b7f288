#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/LayoutSource.h"

namespace engine {

// Overrides the sizes a layout group reads for its object; a negative value leaves the
// object's own (its text's or image's) in place. IgnoreLayout takes the object out of
// its parent's layout altogether.
class LayoutElement : public Cloneable<LayoutElement, Behaviour>, public LayoutSource {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }
  void SetMinSize(int axis, float size) { Change(_min[axis & 1], size); }
  void SetPreferredSize(int axis, float size) { Change(_preferred[axis & 1], size); }
  void SetFlexibleSize(int axis, float size) { Change(_flexible[axis & 1], size); }

  float MinSize(int axis) const override { return _min[axis & 1]; }
  float PreferredSize(int axis) const override { return _preferred[axis & 1]; }
  float FlexibleSize(int axis) const override { return _flexible[axis & 1]; }
  int LayoutPriority() const override { return 1; }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field != value) MarkChanged();  // the layout around it is redone
    field = value;
  }

  bool _ignoreLayout = false;
  float _min[2] = {-1, -1};
  float _preferred[2] = {-1, -1};
  float _flexible[2] = {-1, -1};
};

}  // namespace engine
