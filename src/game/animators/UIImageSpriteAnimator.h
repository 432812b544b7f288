#pragma once

#include "game/animators/ColorProperty.h"
#include "game/animators/PropertyAnimator.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

namespace game {

// Flips the image on its object to another picture for a moment (a blinking eye, a
// flashing icon): the own sprite shows for Duration(), AnimationSprite() for Duration(),
// then the own sprite again through the rest: 0.4 s, 0.4 s and 1 s with the defaults.
// The colour does not change; the two steps only keep time. Stopping shows the own
// sprite again after 0.01 s.
// The colour is the property it keeps (and puts back when stopped); the sprite rides on
// the ends of its steps.
class UIImageSpriteAnimator
    : public engine::Cloneable<UIImageSpriteAnimator, PropertyAnimator<ColorProperty<engine::Image>>> {
 public:
  HF_DESIGNER_FIELDS(UIImageSpriteAnimator);

  void Awake() override;

  const engine::Sprite& AnimationSprite() const { return _animationSprite; }
  const engine::Sprite& SourceSprite() const { return _sourceSprite; }

 protected:
  std::string_view AnimatorName() const override { return DesignerTypeName; }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  static constexpr float kRestoreSeconds = 0.01f;

  // A step of `seconds` that keeps the colour as it was and shows one of the two sprites
  // when it ends.
  engine::Tween ShowAfter(float seconds, const engine::Sprite UIImageSpriteAnimator::*sprite);

  engine::Sprite _sourceSprite;
  engine::Sprite _animationSprite;
};

}  // namespace game
