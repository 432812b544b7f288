/*
 * Registers the inherited layout fields and adds none of its own.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::DeclareFields(Fields<VerticalLayoutGroup>& fields) {
  fields.Inherit<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
