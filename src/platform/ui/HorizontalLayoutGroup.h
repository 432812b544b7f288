#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Lines its children up from the left.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HF_DESIGNER_FIELDS(HorizontalLayoutGroup);

  HorizontalLayoutGroup() : Cloneable(0) {}
};

}  // namespace engine
