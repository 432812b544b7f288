/*
 * Awake hands the object to DontDestroyOnLoad; there are no designer fields to declare.
 */
#include "platform/core/PersistentObject.h"

#include "platform/core/GameObject.h"

namespace engine {

void PersistentObject::DeclareFields(Fields<PersistentObject>&) {}

void PersistentObject::Awake() { GameObject::DontDestroyOnLoad(GetGameObject()); }

}  // namespace engine
