/*
 * Moves the beekeeper to the right frame by frame and puts him back at the left limit once he
 * passes the right one. Update asks WalkLimit afresh each time, so a change in the camera's play
 * area counts from the next frame. The basket's look and the tutorial label change on request from
 * other code.
 */
#include "game/world/Beekeeper.h"

#include <algorithm>
#include <string>

#include "game/debug/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void Beekeeper::DeclareFields(engine::Fields<Beekeeper>& fields) {
  HF_FIELD(_speed);
  HF_FIELD(_maxDistanceFromCenter).Min(0);
  HF_FIELD(_stayOnScreen);
  HF_FIELD(_screenEdgeMargin).Min(0);
  HF_FIELD(_basketSpriteRenderer);
  HF_FIELD(_basketSprites);
  HF_FIELD(_basketColors);
  HF_FIELD(_tutorialInfoGameObject);
}

void Beekeeper::Awake() {
  _direction = engine::Vector3::Right();
  _animator = GetComponentInChildren<engine::Animator>(true);
}

void Beekeeper::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(_basketSpriteRenderer);
  map.Remap(_tutorialInfoGameObject);
}

void Beekeeper::Update() {
  engine::Transform* transform = GetTransform();
  engine::Vector3 position = transform->Position() + _direction * (_speed * engine::Time::DeltaTime());
  // Past the right edge: back in from the left, on the same ground.
  const float limit = WalkLimit();
  // The overshoot is dropped: with a limit of 3.5, an x of 3.6 becomes exactly -3.5.
  if (position.x > limit) position = {-limit, position.y, 0.0f};
  transform->SetPosition(position);
  if (_animator) _animator->SetBool("Walk", true);
}

float Beekeeper::WalkLimit() const {
  const engine::Camera* camera = _stayOnScreen ? engine::Camera::Main() : nullptr;
  if (!camera) return _maxDistanceFromCenter;
  const engine::Rect play = camera->PlayWorldRect();
  const float centre = play.Center().x;
  const float halfWidth = std::max(0.0f, play.width * 0.5f - _screenEdgeMargin);
  // The garden's centre is x = 0; a camera off it moves the nearer edge.
  const float nearerEdge = std::min(centre + halfWidth, halfWidth - centre);
  // A play area 6 wide, centred on 0.5, with a margin of 0.5 gives a halfWidth of 2.5 and edges at
  // 3 and -2, so 2 limits both sides. A camera farther off than halfWidth gives a negative value,
  // which becomes 0.
  return std::clamp(nearerEdge, 0.0f, _maxDistanceFromCenter);
}

void Beekeeper::ChangeBasketSprite(int index) {
  const size_t i = static_cast<size_t>(index);
  // Picture and tint share one index, so both lists must reach it: with 5 sprites and 4 colours,
  // index 4 is refused and neither changes.
  if (index < 0 || i >= _basketSprites.size() || i >= _basketColors.size()) {
    Debug::LogWarning("Beekeeper: no basket for shop item " + std::to_string(index) + "; the basket stays as it is");
    return;
  }
  if (!_basketSpriteRenderer) return;
  _basketSpriteRenderer->SetSprite(_basketSprites[i]);
  _basketSpriteRenderer->SetColor(_basketColors[i]);
}

void Beekeeper::ShowTutorialInfo() {
  if (_tutorialInfoGameObject) _tutorialInfoGameObject->SetActive(true);
}

void Beekeeper::HideTutorialInfo() {
  if (_tutorialInfoGameObject) _tutorialInfoGameObject->SetActive(false);
}

void Beekeeper::SetTutorialInfoGameObject(engine::GameObject* label) { _tutorialInfoGameObject = label; }

}  // namespace game
