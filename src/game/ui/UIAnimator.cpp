/*
 * Brings a screen's content in and out by tweens or at once, and moves the one background that the
 * screens share. Awake fetches the background from the UIController and then finds the content;
 * the animations work on that stored content, while DisplayUI and HideUI look for it again first.
 * Each of these four stops the content's running tweens before it moves anything, so the last call
 * decides where the screen ends up. A missing content or background makes the step that needs it
 * do nothing.
 */
#include "game/ui/UIAnimator.h"

#include "game/debug/Debug.h"
#include "game/ui/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
using engine::Vector3;

constexpr float Far = UIAnimator::OffScreenDistance;

// Where a slide-in begins, measured from the centre: RightToCenter gives (1000, 0, 0), so the
// content travels left. The scaling types get zero, as they don't travel.
Vector3 DisplayStartOffset(UIAnimator::DisplayAnimationType type) {
  using D = UIAnimator::DisplayAnimationType;
  switch (type) {
    case D::TopToCenter:
      return {0.0f, Far, 0.0f};
    case D::RightToCenter:
      return {Far, 0.0f, 0.0f};
    case D::BottomToCenter:
      return {0.0f, -Far, 0.0f};
    case D::LeftToCenter:
      return {-Far, 0.0f, 0.0f};
    default:
      return Vector3::Zero();
  }
}

// Where a slide-out ends, the mirror of the function above: CenterToLeft gives (-1000, 0, 0).
Vector3 HideEndOffset(UIAnimator::HideAnimationType type) {
  using H = UIAnimator::HideAnimationType;
  switch (type) {
    case H::CenterToTop:
      return {0.0f, Far, 0.0f};
    case H::CenterToRight:
      return {Far, 0.0f, 0.0f};
    case H::CenterToBottom:
      return {0.0f, -Far, 0.0f};
    case H::CenterToLeft:
      return {-Far, 0.0f, 0.0f};
    default:
      return Vector3::Zero();
  }
}
}  // namespace

// The content and background references are not declared, since Awake looks them up.
void UIAnimator::DeclareFields(engine::Fields<UIAnimator>& fields) {
  HF_FIELD(_displayAnimation);
  HF_FIELD(_hideAnimation);
  HF_FIELD(_displayEase);
  HF_FIELD(_hideEase);
  HF_FIELD(_displayDuration).Range(0, 10);
  HF_FIELD(_hideDuration).Range(0, 10);
  fields.Action("DisplayUIAndHideOthers", &UIAnimator::DisplayUIAndHideOthers);
}

// The screen controller has to exist already. Without it the error is logged and the background
// stays unset, but the content is still taken.
void UIAnimator::Awake() {
  if (UIController* ui = UIController::Instance()) {
    _backgroundRectTransform = ui->UIBackgroundRectTransform();
    engine::GameObject* background = ui->UIBackgroundGO();
    _backgroundButton = background ? background->GetComponent<engine::Button>() : nullptr;
  } else {
    Debug::LogError("UIAnimator - the screen controller must be created before \"" + GetGameObject()->Name() + "\"");
  }
  TakeContent();
}

void UIAnimator::SetEases(engine::Ease displayEase, engine::Ease hideEase) {
  _displayEase = displayEase;
  _hideEase = hideEase;
}

void UIAnimator::SetDurations(float displayDuration, float hideDuration) {
  _displayDuration = displayDuration;
  _hideDuration = hideDuration;
}

void UIAnimator::TakeContent() {
  const engine::Transform* background = _backgroundRectTransform.Get();
  for (engine::Transform* child : GetTransform()->Children()) {
    // This needs the background reference, which is why Awake sets that before it calls
    // TakeContent.
    if (child == background) continue;
    // Only the first child that isn't the background is tried. If it is no RectTransform, the
    // content becomes null and later children are not looked at.
    _uiRectTransform = dynamic_cast<engine::RectTransform*>(child);
    if (!_uiRectTransform)
      Debug::LogError("UIAnimator - the content of \"" + GetGameObject()->Name() + "\" is not a UI rectangle");
    return;
  }
  _uiRectTransform = nullptr;
  Debug::LogError("UIAnimator - \"" + GetGameObject()->Name() + "\" has no content to animate");
}

void UIAnimator::StopContentTweens() const {
  if (engine::RectTransform* content = _uiRectTransform.Get()) engine::Tweens::Kill(content);
}

// ---- display and hide ------------------------------------------------------

void UIAnimator::DisplayAnimation() {
  engine::RectTransform* content = _uiRectTransform.Get();
  if (!content) return;
  StopContentTweens();
  // An earlier hide may have left the content at scale zero, and a slide-in would then move
  // something that can't be seen.
  content->SetLocalScale(Vector3::One());
  using D = DisplayAnimationType;
  switch (_displayAnimation) {
    case D::TopToCenter:
    case D::RightToCenter:
    case D::BottomToCenter:
    case D::LeftToCenter:
      // The start position is set at once and the tween leads back to zero: with TopToCenter the
      // content jumps to (0, 1000, 0) and comes down within _displayDuration.
      content->SetAnchoredPosition3D(DisplayStartOffset(_displayAnimation));
      engine::Tweens::AnchorMove3D(content, Vector3::Zero(), _displayDuration).SetEase(_displayEase).SetUpdate(true);
      break;
    case D::ScaleSmallToNormalAtCenter:
    case D::ScaleBigToNormalAtCenter:
      // A slide-out or HideUI may have left the content 1000 units away, so it is centred before
      // it is scaled.
      content->SetAnchoredPosition3D(Vector3::Zero());
      content->SetLocalScale(_displayAnimation == D::ScaleSmallToNormalAtCenter ? Vector3::Zero()
                                                                                : Vector3{2.0f, 2.0f, 1.0f});
      // The scale animations take the hide ease, as the game has always done.
      engine::Tweens::Scale(content, Vector3::One(), _displayDuration).SetEase(_hideEase).SetUpdate(true);
      break;
  }
}

// No start position or scale is set here: the content leaves from wherever it stands, also when a
// display animation was stopped halfway.
void UIAnimator::HideAnimation() {
  engine::RectTransform* content = _uiRectTransform.Get();
  if (!content) return;
  StopContentTweens();
  using H = HideAnimationType;
  switch (_hideAnimation) {
    case H::CenterToTop:
    case H::CenterToRight:
    case H::CenterToBottom:
    case H::CenterToLeft:
      engine::Tweens::AnchorMove3D(content, HideEndOffset(_hideAnimation), _hideDuration)
          .SetEase(_hideEase)
          .SetUpdate(true);
      break;
    case H::ScaleNormalToSmallAtCenter:
      engine::Tweens::Scale(content, Vector3::Zero(), _hideDuration).SetEase(_hideEase).SetUpdate(true);
      break;
    case H::ScaleNormalToBigAtCenter:
      // Two tweens share the content's scale. With the default 0.09 seconds, the first grows it to
      // double size and the second, delayed by the same time, sets it to zero.
      engine::Tweens::Scale(content, Vector3{2.0f, 2.0f, 1.0f}, _hideDuration).SetEase(_hideEase).SetUpdate(true);
      // The grown content vanishes when the growth ends.
      engine::Tweens::Scale(content, Vector3::Zero(), 0.0f).SetDelay(_hideDuration).SetUpdate(true);
      break;
  }
}

// ---- the background --------------------------------------------------------

void UIAnimator::DisplayBackgroundAnimation() {
  engine::RectTransform* background = _backgroundRectTransform.Get();
  if (!background) return;
  // The background has one parent at a time, so taking it here removes it from the screen that
  // held it before.
  background->SetParent(GetTransform(), true);
  // As first sibling it is drawn behind the content. It also becomes the first child, the case
  // that TakeContent skips.
  background->SetAsFirstSibling();
  if (engine::Button* button = _backgroundButton.Get()) button->SetInteractable(true);
  background->SetAnchoredPosition({0.0f, 0.0f});
}

void UIAnimator::HideBackgroundAnimation() {
  // The parent is left alone, so the background remains a child of its last screen even while it
  // is parked.
  if (engine::Button* button = _backgroundButton.Get()) button->SetInteractable(false);
  if (engine::RectTransform* background = _backgroundRectTransform.Get()) background->SetAnchoredPosition({0.0f, -Far});
}

// ---- parking ---------------------------------------------------------------

void UIAnimator::DisplayUI() {
  TakeContent();
  StopContentTweens();
  if (engine::RectTransform* content = _uiRectTransform.Get()) content->SetAnchoredPosition3D(Vector3::Zero());
}

void UIAnimator::HideUI() {
  TakeContent();
  StopContentTweens();
  if (engine::RectTransform* content = _uiRectTransform.Get()) content->SetAnchoredPosition({0.0f, -Far});
}

void UIAnimator::DisplayUIAndHideOthers() {
  // Hiding comes first, because the other way round this screen would be parked along with the
  // rest.
  if (UIController* ui = GetComponentInParent<UIController>()) ui->HideAllUI();
  DisplayUI();
}

}  // namespace game
