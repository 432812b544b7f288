/*
 * Builds six anchored panels under one UI root and moves overlay rects into them. The build runs
 * when the controller wakes or at the first request for a panel, whichever comes first, so callers
 * need not wait for the controller. Placing a rect activates its panel, reparents the rect and
 * then hides panels left without children, so visibility follows the hierarchy and no separate
 * count is kept.
 */
#include "game/debug/DebugController.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/EnumNames.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace game {

namespace {
using Anchor = DebugController::AnchorType;
constexpr float PanelMargin = 2.0f;
constexpr float PanelSpacing = 1.0f;
}  // namespace

void DebugController::DeclareFields(engine::Fields<DebugController>& fields) {
  HF_FIELD(_displayBackgrounds);
  HF_FIELD(_backgroundAlpha).Range(0, 1);
  HF_FIELD(_debugGO);
}

std::string_view DebugController::PanelName(AnchorType anchor) {
  switch (anchor) {
    case Anchor::TopLeft:
      return "Top Left";
    case Anchor::TopCenter:
      return "Top Center";
    case Anchor::TopRight:
      return "Top Right";
    case Anchor::BottomLeft:
      return "Bottom Left";
    case Anchor::BottomCenter:
      return "Bottom Center";
    case Anchor::BottomRight:
      return "Bottom Right";
  }
  return {};
}

// Serves as both anchor and pivot in `MakePanel`. `IsBottom` compares the y given here with 0
// exactly, so the bottom anchors must keep a plain 0.
engine::Vector2 DebugController::AnchorPoint(AnchorType anchor) {
  switch (anchor) {
    case Anchor::TopLeft:
      return {0.0f, 1.0f};
    case Anchor::TopCenter:
      return {0.5f, 1.0f};
    case Anchor::TopRight:
      return {1.0f, 1.0f};
    case Anchor::BottomLeft:
      return {0.0f, 0.0f};
    case Anchor::BottomCenter:
      return {0.5f, 0.0f};
    case Anchor::BottomRight:
      return {1.0f, 0.0f};
  }
  return {};
}

engine::TextAnchor DebugController::TextAlignment(AnchorType anchor) {
  switch (anchor) {
    case Anchor::TopCenter:
    case Anchor::TopRight:
    case Anchor::BottomRight:
      return engine::TextAnchor::UpperRight;
    case Anchor::TopLeft:
    case Anchor::BottomLeft:
    case Anchor::BottomCenter:
      return engine::TextAnchor::UpperLeft;
  }
  return engine::TextAnchor::UpperLeft;
}

void DebugController::OnControllerAwake() {
  _debugCanvas = GetGameObject()->GetComponentInChildren<engine::Canvas>(true);
  if (engine::Canvas* canvas = _debugCanvas.Get()) canvas->SetWorldCamera(engine::Camera::Main());
  MakePanels();
}

engine::RectTransform* DebugController::Root() {
  if (engine::RectTransform* root = _debugGO.Get()) return root;
  // Without a designer-set root the overlay is drawn on the canvas itself.
  engine::Canvas* canvas = _debugCanvas.Get();
  // The cast gives null when the canvas has another kind of transform; `MakePanels` then builds
  // nothing.
  return canvas ? dynamic_cast<engine::RectTransform*>(canvas->GetTransform()) : nullptr;
}

void DebugController::MakePanels() {
  if (_panelsMade) return;
  // `Panel` can lead here before `OnControllerAwake` has looked up the canvas, so the lookup is
  // repeated when needed.
  if (!_debugCanvas) _debugCanvas = GetGameObject()->GetComponentInChildren<engine::Canvas>(true);
  engine::RectTransform* root = Root();
  if (!root) return;
  // Set only once a root is found: a call that finds none leaves the flag false, and the next
  // `Panel` call tries again.
  _panelsMade = true;
  // The root covers the whole canvas.
  root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root->SetPivot({0.5f, 0.5f});
  root->SetAnchoredPosition({0.0f, 0.0f});
  // With the anchors at opposite corners the size is the parent's plus this delta, so zero matches
  // the parent exactly.
  root->SetSizeDelta({0.0f, 0.0f});
  root->SetLocalScale({1.0f, 1.0f, 1.0f});
  // The enum value is the index into `_panels`, so the values must run from 0 to `AnchorCount` - 1
  // without gaps.
  for (const Anchor anchor : engine::EnumValueList<Anchor>())
    _panels[static_cast<size_t>(anchor)] = MakePanel(anchor, root);
}

DebugController::AnchorPanel DebugController::MakePanel(AnchorType anchor, engine::RectTransform* root) const {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(std::string(PanelName(anchor)), root);
  auto* rect = static_cast<engine::RectTransform*>(go->GetTransform());
  const engine::Vector2 point = AnchorPoint(anchor);
  rect->SetAnchors(point, point);
  // With the pivot on the anchor point a panel grows inward from its edge: at the top right, pivot
  // (1, 1), a panel 100 wide reaches 100 to the left and nothing leaves the screen.
  rect->SetPivot(point);
  rect->SetAnchoredPosition({0.0f, 0.0f});
  auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetPadding(PanelMargin);
  layout->SetSpacing(PanelSpacing);
  layout->SetChildAlignment(engine::TextAnchor::UpperLeft);
  layout->SetChildControlSize(true, true);
  layout->SetChildForceExpand(true, true);
  auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* image = go->AddComponent<engine::Image>();
  // The alpha and the background switch are read here only, so changing those fields later does
  // not alter panels already made.
  image->SetColor({0.0f, 0.0f, 0.0f, _backgroundAlpha});
  // The background only dims; touches go through it to the game.
  image->SetRaycastTarget(false);
  if (!_displayBackgrounds) image->SetEnabled(false);
  // An empty panel starts hidden; `SetAnchorPosition` activates it when the first rect arrives.
  go->SetActive(false);
  return {go, rect, image};
}

engine::RectTransform* DebugController::Panel(AnchorType anchor) {
  MakePanels();
  return _panels[static_cast<size_t>(anchor)].rectTransform.Get();
}

void DebugController::SetAnchorPosition(AnchorType anchor, engine::RectTransform* rect) {
  engine::RectTransform* panel = Panel(anchor);
  if (!panel || !rect) return;
  if (!panel->GetGameObject()->ActiveSelf()) panel->GetGameObject()->SetActive(true);
  rect->SetParent(panel, false);
  // Runs after the reparenting, when the panel the rect came from has already lost it and can be
  // found empty.
  HideEmptyPanels();
}

void DebugController::SetAnchorPosition(AnchorType anchor, engine::RectTransform* rect, engine::Text* label) {
  if (label) label->SetAlignment(TextAlignment(anchor));
  SetAnchorPosition(anchor, rect);
}

void DebugController::HideEmptyPanels() {
  for (AnchorPanel& panel : _panels)
    if (engine::GameObject* go = panel.go.Get(); go && go->GetTransform()->ChildCount() == 0) go->SetActive(false);
}

}  // namespace game
