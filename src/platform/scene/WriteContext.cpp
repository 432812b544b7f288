/*
 * Looks paths up in the scope given at construction; without one, no object has a path.
 */
#include "platform/scene/WriteContext.h"

#include "platform/scene/ObjectPath.h"

namespace engine {

bool WriteContext::PathOf(const GameObject* object, std::string& path) const {
  if (!_scope) return false;
  bool found = false;
  path = _scope->PathOf(object, found);
  return found;
}

}  // namespace engine
