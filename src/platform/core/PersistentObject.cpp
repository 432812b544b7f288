/*
 * On waking, keeps the whole hierarchy it sits in, from the root down, unless the persistent scene
 * already holds a namesake root.
 */
#include "platform/core/PersistentObject.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

namespace engine {

void PersistentObject::DeclareFields(Fields<PersistentObject>&) {}

void PersistentObject::Awake() {
  GameObject* object = GetGameObject()->GetTransform()->Root()->GetGameObject();
  if (KeptNamesake() == nullptr) {
    GameObject::DontDestroyOnLoad(object);
    return;
  }
  // Destroy waits for the end of the frame, so switching off comes first.
  object->SetActive(false);
  GameObject::Destroy(object);
}

const GameObject* PersistentObject::KeptNamesake() const {
  const GameObject* self = GetGameObject()->GetTransform()->Root()->GetGameObject();
  for (const Transform* root : Engine::Current().Scenes().PersistentScene().Roots()) {
    const GameObject* kept = root->GetGameObject();
    // Skipping self lets a second such component under one root wake without destroying it; `true`
    // also finds the component on inactive objects.
    if (kept != self && !kept->IsDestroyPending() && kept->Name() == self->Name() &&
        kept->GetComponentInChildren<PersistentObject>(true) != nullptr)
      return kept;
  }
  return nullptr;
}

}  // namespace engine
