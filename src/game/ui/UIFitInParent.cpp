/*
 * Scales the panel down in every late update so that it keeps fitting when the parent's size
 * changes. The scale is worked out from the one stored in Awake, not from the current one, so the
 * shrinking does not add up over frames.
 */
#include "game/ui/UIFitInParent.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace game {

void UIFitInParent::DeclareFields(engine::Fields<UIFitInParent>& fields) {
  HF_FIELD(_footprint).Min(0);
  HF_FIELD(_margin).Min(0);
}

void UIFitInParent::Awake() {
  const engine::Vector3 scale = GetTransform()->LocalScale();
  _designedScale = {scale.x, scale.y};
}

float UIFitInParent::FitFactor(const engine::Vector2& parentSize) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform());
  if (!rect) return 1.0f;
  const engine::Vector2 own = rect->GetRect().Size();
  const engine::Vector2 footprint{_footprint.x > 0 ? _footprint.x : own.x * _designedScale.x,
                                  _footprint.y > 0 ? _footprint.y : own.y * _designedScale.y};
  float factor = 1.0f;
  // A parent 360 wide, a margin of 8 and a footprint 400 wide give (360 - 16) / 400 = 0.86; the
  // height can only lower that.
  if (footprint.x > 0) factor = std::min(factor, (parentSize.x - 2 * _margin) / footprint.x);
  if (footprint.y > 0) factor = std::min(factor, (parentSize.y - 2 * _margin) / footprint.y);
  // The floor keeps the scale positive where the margins use up the whole parent.
  return std::max(factor, 0.05f);
}

void UIFitInParent::LateUpdate() {
  const auto* parent = dynamic_cast<const engine::RectTransform*>(GetTransform()->Parent());
  if (!parent) return;
  const float factor = FitFactor(parent->GetRect().Size());
  GetTransform()->SetLocalScale({_designedScale.x * factor, _designedScale.y * factor, GetTransform()->LocalScale().z});
}

}  // namespace game
