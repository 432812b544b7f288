#pragma once

#include "game/animators/TweenAnimator.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"

namespace game {

// Tints an image or a label on its own object: its colour goes to AnimationColor() and
// back to the colour it had when it was created, one step each, then it rests.
// Default: red, 0.4 s each way, a cycle of 1.8 s.
class GraphicColorAnimator : public TweenAnimator {
 public:
  static void DeclareFields(engine::Fields<GraphicColorAnimator>& fields);

  void Awake() override;

  const engine::Color& AnimationColor() const { return _animationColor; }
  void SetAnimationColor(const engine::Color& color) { _animationColor = color; }
  const engine::Color& SourceColor() const { return _sourceColor; }

 protected:
  GraphicColorAnimator() = default;

  // The graphic of the member's kind on the own object, or null.
  virtual engine::Graphic* FindGraphic() const = 0;
  virtual const char* GraphicKind() const = 0;

  bool HasElement() const override { return static_cast<bool>(_graphic); }
  float AppendCycle(engine::Sequence& cycle) override;
  void AppendRestore(engine::Sequence& restore) override;

 private:
  engine::Ref<engine::Graphic> _graphic;
  engine::Color _sourceColor = engine::Color::White();
  engine::Color _animationColor = engine::Color::Red();
};

}  // namespace game
