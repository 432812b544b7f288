/*
 * Registers the fields inherited from the base and adds none.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::DeclareFields(Fields<HorizontalLayoutGroup>& fields) {
  fields.Inherit<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
