#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {

// Carries its object into every scene loaded after the one it woke in, as
// GameObject::DontDestroyOnLoad does from code: a designer file's way of keeping an
// object (the debug log) for the whole run. One object of a name is carried: when the
// scene that placed it is loaded again, the new object of that name gives way to the
// one kept, and leaves before its children wake.
class PersistentObject : public Cloneable<PersistentObject, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(PersistentObject);

  void Awake() override;

 private:
  // Another persistent object of this one's name, already carried; null when none.
  const GameObject* KeptNamesake() const;
};

}  // namespace engine
