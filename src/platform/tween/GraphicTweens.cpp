/*
 * Builds tweens for graphics, sprites and rect transforms by handing To a getter, a setter, a goal
 * and a duration. The target goes in as the first argument and is also captured as a plain pointer
 * by both lambdas, so it must still exist whenever one of them runs.
 */
#include "platform/tween/GraphicTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::Tweens {

// Writes all four channels, so running it together with Fade on one graphic makes both write the
// alpha.
Tween ColorTo(Graphic* g, const Color& to, float duration) {
  return To<Color>(
      g, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration);
}

Tween Fade(Graphic* g, float alpha, float duration) {
  return To<float>(
      g, [g] { return g->GetColor().a; }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween ColorTo(SpriteRenderer* s, const Color& to, float duration) {
  return To<Color>(
      s, [s] { return s->GetColor(); }, [s](Color c) { s->SetColor(c); }, to, duration);
}

// The setter reads the current colour at each step and replaces only its alpha, so a change to
// red, green or blue during the fade is kept.
Tween Fade(SpriteRenderer* s, float alpha, float duration) {
  return To<float>(
      s, [s] { return s->GetColor().a; }, [s](float a) { s->SetColor(s->GetColor().WithAlpha(a)); }, alpha, duration);
}

Tween Fill(Image* image, float amount, float duration) {
  return To<float>(
      image, [image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); }, amount, duration);
}

Tween AnchorMove(RectTransform* r, const Vector2& to, float duration) {
  return To<Vector2>(
      r, [r] { return r->AnchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration);
}

Tween AnchorMove3D(RectTransform* r, const Vector3& to, float duration) {
  return To<Vector3>(
      r, [r] { return r->AnchoredPosition3D(); }, [r](Vector3 p) { r->SetAnchoredPosition3D(p); }, to, duration);
}

Tween Size(RectTransform* r, const Vector2& sizeDelta, float duration) {
  return To<Vector2>(
      r, [r] { return r->SizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, sizeDelta, duration);
}

}  // namespace engine::Tweens
