/*
 * Recomputes the panel's place in every late update, starting from the anchored position stored in
 * Awake.
 */
#include "game/ui/UIRaiseWhileShown.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

void UIRaiseWhileShown::DeclareFields(engine::Fields<UIRaiseWhileShown>& fields) {
  HF_FIELD(_whileShown);
  HF_FIELD(_topGap).Min(0);
}

void UIRaiseWhileShown::RemapReferences(const engine::ReferenceMap& map) { map.Remap(_whileShown); }

void UIRaiseWhileShown::Awake() {
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform()))
    _designedPosition = rect->AnchoredPosition();
}

void UIRaiseWhileShown::OnDisable() {
  // LateUpdate no longer runs once this is disabled, so the panel is put back here.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) rect->SetAnchoredPosition(_designedPosition);
}

void UIRaiseWhileShown::LateUpdate() {
  auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
  if (!rect) return;
  // Resetting first means the early return below already leaves the panel in its designed place.
  rect->SetAnchoredPosition(_designedPosition);
  const engine::GameObject* shown = _whileShown.Get();
  const auto* parent = dynamic_cast<const engine::RectTransform*>(GetTransform()->Parent());
  const engine::Canvas* canvas = rect->RootCanvas();
  if (!shown || !shown->ActiveInHierarchy() || !parent || !canvas) return;
  // In screen pixels (the screen canvas's world space): the panel's top edge to just
  // under the top of its parent.
  const float rise = parent->ScreenRect().YMax() - _topGap * canvas->ScaleFactor() - rect->ScreenRect().YMax();
  // With the parent's top at 1920, a gap of 45 at scale 2 and the panel's top at 900, the rise is
  // 1920 - 90 - 900 = 930 pixels. A panel above the target gets a negative rise and moves down.
  rect->SetPosition(rect->Position() + engine::Vector3{0, rise, 0});
}

}  // namespace game
