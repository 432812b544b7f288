#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// Draws the particle effect on its own object among the widgets of its canvas, in
// hierarchy order, instead of in the world behind every canvas: sweat drops on a
// dialog, sparkles on a button. The effect's sizes, speeds and shape are then in the
// canvas's units, as offsets from the emitter. Never a raycast target.
class UIParticleRenderer : public Cloneable<UIParticleRenderer, Graphic> {
 public:
  HF_DESIGNER_FIELDS(UIParticleRenderer);

  UIParticleRenderer();

  void Awake() override;
  void OnDestroy() override;
  void Paint(UiPainter& painter, const Affine2D& localToPicture) override;

 private:
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace engine
