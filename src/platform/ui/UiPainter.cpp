/*
 * Walks the transform tree of each canvas and turns its graphics into quads and triangles in
 * picture pixels. A frame is Begin, then DrawCanvas for each canvas in drawing order, then End.
 * Matrices are passed down the walk, while the clip rectangles form a stack shared by the walk and
 * the visibility tests. Graphics handed to DeferOverlay wait in a list that End paints last.
 */
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

UiPainter::UiPainter() {
  _clips.reserve(8);
  _overlays.reserve(32);
}

// The arguments are kept as pointers, so they must outlive the frame. The picture's size comes
// from the device drawn to, which can differ from the one given for textures.
void UiPainter::Begin(RenderDevice& device, RenderDevice& textures, SpriteCache& sprites, FontLibrary& fonts) {
  _device = &device;
  _textureDevice = &textures;
  _sprites = &sprites;
  _fonts = &fonts;
  _picture = {0, 0, static_cast<float>(device.PixelWidth()), static_cast<float>(device.PixelHeight())};
  _clips.clear();
  _overlays.clear();
  _graphicsDrawn = 0;
}

void UiPainter::DrawCanvas(const Canvas& canvas) {
  const Transform* root = canvas.GetTransform();
  // DrawNode multiplies in each node's own local matrix, the root's included, so the walk has to
  // start in the space of the root's parent; a root without a parent starts from the identity.
  const Affine2D parentToWorld = root->Parent() ? root->Parent()->LocalToWorld() : Affine2D{};
  DrawNode(*root, canvas.WorldToPictureMatrix() * parentToWorld);
}

void UiPainter::End() {
  // While this is set, IsVisible tests against the whole picture instead of a clip. A graphic
  // painted here must not call DeferOverlay, since growing the list would upset the loop over it.
  _drawingOverlays = true;
  for (auto& [graphic, matrix] : _overlays) graphic->Paint(*this, matrix);
  _drawingOverlays = false;
  _overlays.clear();
  if (!_clips.empty()) _device->SetClipRect(std::nullopt);
  _clips.clear();
}

// Paints an object before its children and the children in order, so later ones land on top. An
// inactive object hides its whole subtree.
void UiPainter::DrawNode(const Transform& node, const Affine2D& parentToPicture) {
  const GameObject* object = node.GetGameObject();
  if (!object->ActiveInHierarchy() || object->IsDestroyPending()) return;
  const Affine2D toPicture = parentToPicture * node.LocalMatrix();
  // A parked screen scaled to nothing costs one check, not a walk of its content.
  if (std::fabs(toPicture.a * toPicture.d - toPicture.b * toPicture.c) < 1e-10f) return;

  for (const auto& component : object->Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    // Painted before the object's own mask is pushed, so a mask cuts the children but not the
    // graphics beside it.
    if (graphic && graphic->IsActiveAndEnabled()) graphic->Paint(*this, toPicture);
  }
  bool clipped = false;
  if (const auto* mask = object->GetComponent<RectMask2D>(); mask && mask->Enabled()) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
      const Rect local = rect->GetRect();
      const std::array<Vector2, 4> corners{Vector2(toPicture.MultiplyPoint({local.XMin(), local.YMin(), 0})),
                                           Vector2(toPicture.MultiplyPoint({local.XMin(), local.YMax(), 0})),
                                           Vector2(toPicture.MultiplyPoint({local.XMax(), local.YMax(), 0})),
                                           Vector2(toPicture.MultiplyPoint({local.XMax(), local.YMin(), 0}))};
      // The clip is an upright box around the mask's corners: a 100 by 100 mask turned by 45
      // degrees clips to about 141 by 141.
      PushClip(Bounds(corners));
      clipped = true;
    }
  }
  // The items of a clipped scroll view that lie outside the view (a pager's other pages)
  // are passed over whole, however much they hold.
  const bool skipsHiddenItems = !_clips.empty() && IsScrollContent(node);
  for (const Transform* child : node.Children())
    if (!skipsHiddenItems || !OutsideClip(*child, toPicture)) DrawNode(*child, toPicture);
  // Pushed and popped within one node, so the mask does not reach the node's siblings.
  if (clipped) PopClip();
}

bool UiPainter::IsScrollContent(const Transform& node) {
  // The scroll view sits on the content's parent (its viewport) or on the one above it.
  const Transform* at = node.Parent();
  for (int level = 0; at && level < 2; ++level, at = at->Parent())
    if (const auto* scroll = at->GetGameObject()->GetComponent<ScrollRect>(); scroll && scroll->Content() == &node)
      return true;
  return false;
}

// Needs a clip on the stack, which DrawNode checks first. Only the child's own rectangle is
// tested, so anything its descendants draw beyond it is skipped along with it.
bool UiPainter::OutsideClip(const Transform& child, const Affine2D& parentToPicture) const {
  const auto* rect = dynamic_cast<const RectTransform*>(&child);
  if (!rect) return false;
  const Rect local = rect->GetRect();
  // A rectangle without area says nothing about where its descendants are, so the child is walked
  // as usual.
  if (local.width <= 0.0f || local.height <= 0.0f) return false;
  const Affine2D toPicture = parentToPicture * child.LocalMatrix();
  const std::array<Vector2, 4> corners{Vector2(toPicture.MultiplyPoint({local.XMin(), local.YMin(), 0})),
                                       Vector2(toPicture.MultiplyPoint({local.XMin(), local.YMax(), 0})),
                                       Vector2(toPicture.MultiplyPoint({local.XMax(), local.YMax(), 0})),
                                       Vector2(toPicture.MultiplyPoint({local.XMax(), local.YMin(), 0}))};
  return !Bounds(corners).Overlaps(_clips.back());
}

// All four corners are compared because a rotation or mirroring can make any of them the
// outermost.
Rect UiPainter::Bounds(const std::array<Vector2, 4>& points) {
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const Vector2& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void UiPainter::PushClip(const Rect& pixels) {
  // Intersecting with the enclosing clip means a nested mask can only narrow the area: x 400 to
  // 900 inside 100 to 500 leaves 400 to 500.
  const Rect clip = pixels.Intersection(_clips.empty() ? _picture : _clips.back());
  _clips.push_back(clip);
  _device->SetClipRect(clip);
}

void UiPainter::PopClip() {
  _clips.pop_back();
  if (_clips.empty())
    _device->SetClipRect(std::nullopt);
  else
    _device->SetClipRect(_clips.back());
}

// The lengths of the transformed x and y unit vectors, which rotation leaves alone: a quarter turn
// at scale 2 (a 0, b 2, c -2, d 0) still gives 2 and 2.
Vector2 UiPainter::PixelScale(const Affine2D& m) {
  return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

bool UiPainter::IsVisible(const Rect& local, const Affine2D& localToPicture) const {
  const std::array<Vector2, 4> corners{Vector2(localToPicture.MultiplyPoint({local.XMin(), local.YMin(), 0})),
                                       Vector2(localToPicture.MultiplyPoint({local.XMin(), local.YMax(), 0})),
                                       Vector2(localToPicture.MultiplyPoint({local.XMax(), local.YMax(), 0})),
                                       Vector2(localToPicture.MultiplyPoint({local.XMax(), local.YMin(), 0}))};
  const Rect bounds = Bounds(corners);
  const Rect& area = (_clips.empty() || _drawingOverlays) ? _picture : _clips.back();
  return bounds.Overlaps(area);
}

bool UiPainter::DrawRect(const Texture* texture, const Rect& local, const Rect& uv, const Color& tint,
                         const Affine2D& localToPicture) {
  // The result tells the caller whether a quad was issued; an invisible or empty one is not
  // counted in _graphicsDrawn either.
  if (tint.a <= 0.0f || local.width == 0.0f || local.height == 0.0f) return false;
  if (!IsVisible(local, localToPicture)) return false;
  RenderDevice::Quad quad;
  // Unlike the corners given to Bounds, these have a fixed order, starting at XMin, YMax and going
  // round by XMax, YMax, because the uv rectangle is laid over them.
  quad.corners = {Vector2(localToPicture.MultiplyPoint({local.XMin(), local.YMax(), 0})),
                  Vector2(localToPicture.MultiplyPoint({local.XMax(), local.YMax(), 0})),
                  Vector2(localToPicture.MultiplyPoint({local.XMax(), local.YMin(), 0})),
                  Vector2(localToPicture.MultiplyPoint({local.XMin(), local.YMin(), 0}))};
  quad.uv = uv;
  quad.tint = tint;
  _device->DrawQuad(texture, quad);
  ++_graphicsDrawn;
  return true;
}

void UiPainter::DrawTriangles(const Texture* texture, std::vector<RenderDevice::Vertex>& vertices,
                              const Affine2D& localToPicture) {
  if (vertices.empty()) return;
  // Overwrites the caller's positions with picture pixels, so the vertices must be filled anew
  // before another call or they would be transformed twice.
  for (RenderDevice::Vertex& v : vertices) v.position = Vector2(localToPicture.MultiplyPoint(Vector3(v.position)));
  _device->DrawGeometry(texture, vertices);
  ++_graphicsDrawn;
}

// No clip is stored with the entry, so masks around the graphic do not cut it. The graphic must
// stay alive until End.
void UiPainter::DeferOverlay(Graphic* graphic, const Affine2D& localToPicture) {
  _overlays.emplace_back(graphic, localToPicture);
}

}  // namespace engine
