/*
 * Keeps a canvas's rectangle matched to the screen area it covers, and converts points between the
 * canvas's world, screen pixels and the drawn picture. UiModule holds the canvas from OnEnable
 * until OnDisable or the destructor. Fitting runs in a fixed order: the scaler sets the factor,
 * then the scale and size are derived from it. The root flag and the scaler are cached and looked
 * up again only when Transform's stamps show a change.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace engine {

void Canvas::DeclareFields(Fields<Canvas>& fields) {
  HF_FIELD(_renderMode);
  HF_FIELD(_worldCamera);
  HF_FIELD(_scaleFactor).Min(0.0001);
  HF_FIELD(_sortingOrder);
  HF_FIELD(_blocksRaycasts);
}

Canvas::Canvas() : _creationIndex(_nextCreationIndex++) {}

// The copy takes a creation index of its own, so it sorts after the original at an equal sorting
// order. The fitted flag and the cached lookups keep their defaults, as they describe the
// original's object.
Canvas::Canvas(const Canvas& other)
    : Cloneable(other),
      _renderMode(other._renderMode),
      _worldCamera(other._worldCamera),
      _scaleFactor(other._scaleFactor),
      _sortingOrder(other._sortingOrder),
      _blocksRaycasts(other._blocksRaycasts),
      _creationIndex(_nextCreationIndex++) {}

Canvas::~Canvas() {
  if (UiModule* ui = UiModule::Find()) ui->RemoveCanvas(this);
}

void Canvas::OnEnable() {
  Engine::Current().Module<UiModule>().AddCanvas(this);
  // Sized at once, so the Awake and Start of the widgets on it see the real screen.
  if (IsRootCanvas()) FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
  // FitToScreen divides by the factor, so zero, negative and NaN values all end up as 0.0001.
  const float kept = factor > 0.0001f ? factor : 0.0001f;
  if (kept != _scaleFactor) MarkChanged();
  _scaleFactor = kept;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode != _renderMode) MarkChanged();
  _renderMode = mode;
  // Only a placement made by FitToScreen is undone. Clearing the flag keeps a second call from
  // wiping a position set since then.
  if (mode != RenderMode::WorldSpace || !_fittedToScreen) return;
  _fittedToScreen = false;
  if (RectTransform* rect = GetRectTransform()) {
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({0, 0, 0});
  }
}

void Canvas::OnDisable() {
  if (UiModule* ui = UiModule::Find()) ui->RemoveCanvas(this);
}

bool Canvas::IsRootCanvas() const {
  const Transform* own = GetTransform();
  if (!own->BranchChangedSince(_rootCheckedAt)) return _isRoot;
  _isRoot = true;
  // The walk ends at the first enabled canvas above; disabled ones are passed over.
  for (const Transform* t = own->Parent(); t && _isRoot; t = t->Parent())
    if (const auto* canvas = t->GetGameObject()->GetComponent<Canvas>(); canvas && canvas->Enabled()) _isRoot = false;
  _rootCheckedAt = Transform::CurrentStamp();
  return _isRoot;
}

RectTransform* Canvas::GetRectTransform() const {
  // An object keeps its Transform for life.
  if (!_rectLooked && GetTransform()) {
    _rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(GetTransform()));
    _rectLooked = true;
  }
  return _rect.Get();
}

const CanvasScaler* Canvas::Scaler() const {
  // A missing scaler is remembered too, so the search isn't repeated until the structure changes.
  if (GetTransform()->StructureStamp() > _scalerFoundAt) {
    _scaler = Ref<CanvasScaler>(GetComponent<CanvasScaler>());
    _scalerFoundAt = Transform::CurrentStamp();
  }
  return _scaler.Get();
}

Camera* Canvas::CameraForScreen() const {
  return _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
}

Rect Canvas::ScreenArea() const {
  // Camera mode without a camera falls through to the whole screen.
  if (const Camera* camera = CameraForScreen()) return camera->PlayRect();
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::FitToScreen() {
  if (!IsScreenSpace()) return;
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Rect area = ScreenArea();
  // This must come before the scale and size below, which read the factor. An area of 1080 x 1920
  // at factor 1.35 gives a rectangle of 800 x about 1422 units.
  if (const CanvasScaler* scaler = Scaler(); scaler && scaler->Enabled()) scaler->UpdateCanvas(*this, area.Size());
  rect->SetLocalEulerAngles({0, 0, 0});
  rect->SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
  // A canvas under a parent keeps its own anchors and pivot.
  if (rect->Parent() == nullptr) {
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
  }
  rect->SetSizeDelta(area.Size() / _scaleFactor);
  const Vector2 centre = area.Center();
  rect->SetPosition({centre.x, centre.y, 0.0f});
  _fittedToScreen = true;
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
  if (IsScreenSpace()) return Vector2(world);
  const Camera* camera = _worldCamera ? _worldCamera.Get() : Camera::Main();
  return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Vector3 Canvas::ScreenToWorldPoint(const Vector2& screen) const {
  if (IsScreenSpace()) return {screen.x, screen.y, 0.0f};
  const Camera* camera = _worldCamera ? _worldCamera.Get() : Camera::Main();
  if (!camera) return {screen.x, screen.y, 0.0f};
  // A depth of minus the camera's z lands on the plane z = 0, where the canvas stands.
  return camera->ScreenToWorldPoint({screen.x, screen.y, -camera->GetTransform()->Position().z});
}

Affine2D Canvas::WorldToPictureMatrix() const {
  // A world-space canvas with no camera to use gets the plain flip below.
  if (!IsScreenSpace()) {
    const Camera* camera = _worldCamera ? _worldCamera.Get() : Camera::Main();
    if (camera) return camera->WorldToPictureMatrix();
  }
  Affine2D flip;  // screen pixels, y up -> picture pixels, y down
  flip.d = -1.0f;
  // On a screen 1920 pixels high, y = 100 from the bottom becomes 1820 from the top.
  flip.ty = static_cast<float>(Screen::Height());
  return flip;
}

void Canvas::ForceUpdateCanvases() {
  if (UiModule* ui = UiModule::Find()) ui->UpdateCanvases();
}

}  // namespace engine
