#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace engine {

// Carries its object into every scene loaded after the one it woke in, as
// GameObject::DontDestroyOnLoad does from code: a designer file's way of keeping an
// object (the debug log) for the whole run.
class PersistentObject : public Cloneable<PersistentObject, Behaviour> {
 public:
  HF_DESIGNER_FIELDS(PersistentObject);

  void Awake() override;
};

}  // namespace engine
