/*
 * Hands a particle effect on the same object to the canvas painter: Awake finds it and marks it as
 * drawn on the canvas, Paint draws it and OnDestroy clears the mark.
 */
#include "platform/ui/UIParticleRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiPainter.h"

namespace engine {

void UIParticleRenderer::DeclareFields(Fields<UIParticleRenderer>& fields) { fields.Inherit<Graphic>(); }

UIParticleRenderer::UIParticleRenderer() { SetRaycastTarget(false); }

void UIParticleRenderer::Awake() {
  _particleSystem = GetComponent<ParticleSystem>();
  if (ParticleSystem* effect = _particleSystem.Get()) effect->SetDrawnOnCanvas(true);
}

void UIParticleRenderer::OnDestroy() {
  if (ParticleSystem* effect = _particleSystem.Get()) effect->SetDrawnOnCanvas(false);
}

void UIParticleRenderer::Paint(UiPainter& painter, const Affine2D& localToPicture) {
  ParticleSystem* effect = _particleSystem.Get();
  if (!effect) return;
  const Vector2 scale = UiPainter::PixelScale(localToPicture);
  // The effect takes a single scale, so the larger axis wins: scales of 2 and 3 give 3.
  effect->DrawOnCanvas(painter.Device(), localToPicture, scale.x > scale.y ? scale.x : scale.y);
}

}  // namespace engine
