#include "game/world/KeepInView.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

void KeepInView::DeclareFields(engine::Fields<KeepInView>& fields) { HF_FIELD(_margin).Min(0); }

namespace {

// How far a span [low, high] must move to lie inside [from, to]; a span wider than the
// room is centred in it.
float PushOnAxis(float low, float high, float from, float to) {
  if (high - low > to - from) return (from + to) * 0.5f - (low + high) * 0.5f;
  if (low < from) return from - low;
  if (high > to) return to - high;
  return 0.0f;
}

}  // namespace

void KeepInView::OnDisable() { _pushed = false; }

void KeepInView::LateUpdate() {
  engine::Transform* transform = GetTransform();
  // Left where it was put last frame: take last frame's push back first. Moved since
  // (an animation set it anew): its new place is the one to keep in view.
  if (_pushed && transform->LocalPosition() == _leftAt) transform->SetPosition(transform->Position() - _push);
  _push = PushIntoView();
  _pushed = _push != engine::Vector3::Zero();
  if (!_pushed) return;
  transform->SetPosition(transform->Position() + _push);
  _leftAt = transform->LocalPosition();
}

engine::Vector3 KeepInView::PushIntoView() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform());
  const engine::Camera* camera = engine::Camera::Main();
  if (!rect || !camera) return engine::Vector3::Zero();
  const engine::Rect view = camera->PlayWorldRect();
  float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
  for (const engine::Vector3& corner : rect->GetWorldCorners()) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return {PushOnAxis(left, right, view.x + _margin, view.XMax() - _margin),
          PushOnAxis(bottom, top, view.y + _margin, view.YMax() - _margin), 0.0f};
}

}  // namespace game
