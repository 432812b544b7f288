#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

// Tweens of interface elements and sprites, beside the transform tweens of Tweens.h:
//
//   Tweens::Fade(label, 0.5f, 0.4f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
//   Tweens::AnchorMove(content, {0, 0}, 0.14f).SetEase(Ease::OutBack).SetUpdate(true);
//
// Each tween's target is the element itself: destroying it drops the tween.
namespace Tweens {

// The colour of an image or text label (opacity included).
Tween ColorTo(Graphic* graphic, const Color& to, float duration);
// Opacity alone; red, green and blue stay as they are.
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween ColorTo(SpriteRenderer* sprite, const Color& to, float duration);
Tween Fade(SpriteRenderer* sprite, float alpha, float duration);
// How much of a filled image shows, 0..1.
Tween Fill(Image* image, float amount, float duration);
// The rectangle's anchored position; the 3D form moves its depth too.
Tween AnchorMove(RectTransform* rect, const Vector2& to, float duration);
Tween AnchorMove3D(RectTransform* rect, const Vector3& to, float duration);
// The rectangle's size relative to its anchors (its plain size when the anchors meet).
Tween Size(RectTransform* rect, const Vector2& sizeDelta, float duration);

}  // namespace Tweens

}  // namespace engine
