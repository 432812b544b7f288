/*
 * Remembers on waking where the acorn hangs and how large it is, so Reset can restore both; Awake
 * must therefore run before the first Reset.
 */
#include "world/Acorn.h"

#include "platform/core/Transform.h"

namespace game {

void Acorn::Awake() {
  _originalPosition = GetTransform()->Position();
  // Only x is kept and Reset writes it to y as well, so the scale is taken to be uniform.
  _originalScale = GetTransform()->LocalScale().x;
}

void Acorn::Reset() {
  _hit = false;
  _isMoving = false;
  _flicked = false;
  engine::Transform* transform = GetTransform();
  transform->SetPosition(_originalPosition);
  transform->SetLocalScale({_originalScale, _originalScale, 1.0f});
  transform->SetEulerAngles(engine::Vector3::Zero());
  StopAllCoroutines();
}

}  // namespace game
