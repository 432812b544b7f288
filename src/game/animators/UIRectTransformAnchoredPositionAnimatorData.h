#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

// One waypoint of a UIRectTransformAnchoredPositionAnimator: after DelayUntilStart
// seconds the element moves to Position's anchored position (read as the pass begins)
// over Duration seconds. With ChangeImageOnStart, Image (any image, not only the moving
// one) takes SpriteOnStart and ColorOnStart as that move begins.
struct UIRectTransformAnchoredPositionAnimatorData {
  HF_DESIGNER_STRUCT(UIRectTransformAnchoredPositionAnimatorData);

  engine::Ref<engine::RectTransform> Position;
  float DelayUntilStart = 0.0f;
  float Duration = 1.0f;
  engine::Ease EaseType = engine::Ease::Linear;
  bool ChangeImageOnStart = false;
  engine::Ref<engine::Image> Image;
  engine::Sprite SpriteOnStart;
  engine::Color ColorOnStart = engine::Color::White();
};

inline void UIRectTransformAnchoredPositionAnimatorData::DeclareFields(
    engine::Fields<UIRectTransformAnchoredPositionAnimatorData>& fields) {
  HF_FIELD(Position).Required();
  HF_FIELD(DelayUntilStart).Min(0);
  HF_FIELD(Duration).Min(0);
  HF_FIELD(EaseType);
  HF_FIELD(ChangeImageOnStart);
  HF_FIELD(Image);
  HF_FIELD(SpriteOnStart);
  HF_FIELD(ColorOnStart);
}

}  // namespace game
