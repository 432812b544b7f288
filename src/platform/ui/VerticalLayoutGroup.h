#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Stacks its children from the top.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HF_DESIGNER_FIELDS(VerticalLayoutGroup);

  VerticalLayoutGroup() : Cloneable(1) {}
};

}  // namespace engine
