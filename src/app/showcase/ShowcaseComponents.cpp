/*
 * Puts the showcase behaviours into the registry it is given; a new one needs its header included
 * and a Register call here.
 */
#include "app/showcase/ShowcaseComponents.h"

#include "app/showcase/DemoHeartbeat.h"
#include "app/showcase/DropdownOpenOnStart.h"
#include "app/showcase/WidgetShowcaseReadout.h"
#include "platform/scene/ComponentRegistry.h"

namespace app {

void RegisterShowcaseComponents(engine::ComponentRegistry& registry) {
  registry.Register<DemoHeartbeat>();
  registry.Register<DropdownOpenOnStart>();
  registry.Register<WidgetShowcaseReadout>();
}

}  // namespace app
