#include "game/animators/UIImageSpriteAnimator.h"

namespace game {

void UIImageSpriteAnimator::DeclareFields(engine::Fields<UIImageSpriteAnimator>& fields) {
  HF_FIELD(_animationSprite);
  fields.Inherit<TweenAnimator>();
}

void UIImageSpriteAnimator::Awake() {
  PropertyAnimator::Awake();
  if (engine::Image* image = Element()) _sourceSprite = image->GetSprite();
}

engine::Tween UIImageSpriteAnimator::ShowAfter(float seconds, const engine::Sprite UIImageSpriteAnimator::*sprite) {
  // The callback names the sprite rather than copying it, so starting a cycle costs no
  // trip to the heap; the tween lives no longer than the image and this animator.
  return StepTo(Element(), SourceValue(), seconds).SetLink(this).OnComplete([this, sprite] {
    if (engine::Image* shown = Element()) shown->SetSprite(this->*sprite);
  });
}

float UIImageSpriteAnimator::AppendCycle(engine::Sequence& cycle) {
  if (engine::Image* image = Element()) {
    // A restore cut short by a new start in the same frame must not leave the other picture up.
    image->SetSprite(_sourceSprite);
    cycle.Append(ShowAfter(Duration(), &UIImageSpriteAnimator::_animationSprite))
        .Append(ShowAfter(Duration(), &UIImageSpriteAnimator::_sourceSprite));
  }
  return ThereAndBackLength();
}

void UIImageSpriteAnimator::AppendRestore(engine::Sequence& restore) {
  if (Element()) restore.Append(ShowAfter(kRestoreSeconds, &UIImageSpriteAnimator::_sourceSprite));
}

}  // namespace game
