#include "game/animators/UIImageSpriteAnimator.h"

#include "platform/core/GameObject.h"
#include "platform/tween/GraphicTweens.h"

namespace game {

void UIImageSpriteAnimator::DeclareFields(engine::Fields<UIImageSpriteAnimator>& fields) {
  HF_FIELD(_animationSprite);
  fields.Inherit<TweenAnimator>();
}

void UIImageSpriteAnimator::Awake() {
  engine::Image* image = GetComponent<engine::Image>();
  _image = image;
  if (!image) {
    ReportMissing("an image");
    return;
  }
  _sourceColor = image->GetColor();
  _sourceSprite = image->GetSprite();
}

engine::Tween UIImageSpriteAnimator::ShowAfter(float seconds, const engine::Sprite UIImageSpriteAnimator::*sprite) {
  // The callback names the sprite rather than copying it, so starting a cycle costs no
  // trip to the heap; the tween lives no longer than the image and this animator.
  engine::Image* image = _image.Get();
  return engine::Tweens::ColorTo(image, _sourceColor, seconds)
      .SetEase(GetEase())
      .SetLink(this)
      .OnComplete([this, sprite] {
        if (engine::Image* shown = _image.Get()) shown->SetSprite(this->*sprite);
      });
}

float UIImageSpriteAnimator::AppendCycle(engine::Sequence& cycle) {
  if (engine::Image* image = _image.Get()) {
    // A restore cut short by a new start in the same frame must not leave the other picture up.
    image->SetSprite(_sourceSprite);
    cycle.Append(ShowAfter(Duration(), &UIImageSpriteAnimator::_animationSprite))
        .Append(ShowAfter(Duration(), &UIImageSpriteAnimator::_sourceSprite));
  }
  return ThereAndBackLength();
}

void UIImageSpriteAnimator::AppendRestore(engine::Sequence& restore) {
  if (_image) restore.Append(ShowAfter(kRestoreSeconds, &UIImageSpriteAnimator::_sourceSprite));
}

}  // namespace game
