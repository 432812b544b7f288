/*
 * Records drawing calls as plain data so that they can be compared with another recording and
 * played back in part. Begin empties the recording and sets the device that sizes are read from,
 * so it must come before any drawing. Each drawing method fills in a call and passes it to Add,
 * which attaches the current clip and the pixels the call can reach. SameCall compares what was
 * drawn, Bounds and Overlap work on the reached pixels, and Replay sends the chosen calls to a
 * real device.
 */
#include "platform/render/DrawingRecorder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Takes a function that reads the position, so plain corners and full vertices share the same
// loop. No points give an empty rectangle.
template <typename Points, typename PositionOf>
Rect BoundsOf(const Points& points, PositionOf position) {
  if (points.empty()) return {};
  float x0 = position(points[0]).x, x1 = x0, y0 = position(points[0]).y, y1 = y0;
  for (const auto& point : points) {
    const Vector2 p = position(point);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  return a.has_value() == b.has_value() && (!a || *a == *b);
}
bool SameVertex(const RenderDevice::Vertex& a, const RenderDevice::Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}
}  // namespace

DrawingRecorder::DrawingRecorder() {
  // Room for an ordinary frame up front; larger recordings still grow the vectors.
  _calls.reserve(1024);
  _vertices.reserve(4096);
  _indices.reserve(4096);
}

void DrawingRecorder::Begin(RenderDevice& device) {
  _device = &device;
  // Clearing a vector keeps its memory, so later recordings reuse what earlier ones allocated.
  _calls.clear();
  _vertices.clear();
  _indices.clear();
  _clip.reset();
}

void DrawingRecorder::Add(Call call, const Rect& reach) {
  const Rect picture{0, 0, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
  call.clip = _clip;
  // Only the bounds are cut; the call keeps its full shape for playing. A quad reaching from x =
  // 90 to 130 in a picture 100 wide, without a clip, gets bounds from 90 to 100.
  call.bounds = (_clip ? reach.Intersection(*_clip) : reach).Intersection(picture);
  _calls.push_back(call);
}

void DrawingRecorder::Clear(const Color& color) {
  Call call;
  call.kind = Kind::Clear;
  call.color = color;
  Add(call, {0, 0, static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())});
}

void DrawingRecorder::DrawQuad(const Texture* texture, const Quad& quad) {
  Call call;
  call.kind = Kind::Quad;
  call.texture = texture;
  call.textureStamp = texture ? texture->ContentStamp() : 0;
  call.quad = quad;
  Add(call, BoundsOf(quad.corners, [](const Vector2& p) { return p; }));
}

void DrawingRecorder::FillRect(const Rect& pixels, const Color& color) {
  Call call;
  call.kind = Kind::Fill;
  call.rect = pixels;
  call.color = color;
  Add(call, pixels);
}

void DrawingRecorder::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  Call call;
  call.kind = Kind::Geometry;
  call.texture = texture;
  call.textureStamp = texture ? texture->ContentStamp() : 0;
  // Positions in the shared arrays are stored instead of pointers, because the arrays may move as
  // later calls add to them.
  call.firstVertex = static_cast<std::uint32_t>(_vertices.size());
  call.vertexCount = static_cast<std::uint32_t>(vertices.size());
  call.firstIndex = static_cast<std::uint32_t>(_indices.size());
  call.indexCount = static_cast<std::uint32_t>(indices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  // The indices are copied unchanged, so they stay relative to this call's own first vertex.
  // Replay hands out a span starting there, and equal shapes compare equal wherever they lie in
  // the arrays.
  _indices.insert(_indices.end(), indices.begin(), indices.end());
  Add(call, BoundsOf(vertices, [](const Vertex& v) { return v.position; }));
}

bool DrawingRecorder::SameGeometry(const Call& mine, const DrawingRecorder& other, const Call& theirs) const {
  // Equal counts must be settled first, since the loops below read both recordings by this call's
  // counts.
  if (mine.vertexCount != theirs.vertexCount || mine.indexCount != theirs.indexCount) return false;
  for (std::uint32_t i = 0; i < mine.vertexCount; ++i)
    if (!SameVertex(_vertices[mine.firstVertex + i], other._vertices[theirs.firstVertex + i])) return false;
  return std::equal(_indices.begin() + mine.firstIndex, _indices.begin() + mine.firstIndex + mine.indexCount,
                    other._indices.begin() + theirs.firstIndex);
}

bool DrawingRecorder::SameCall(std::size_t index, const DrawingRecorder& other, std::size_t otherIndex) const {
  const Call& mine = _calls[index];
  const Call& theirs = other._calls[otherIndex];
  // Checks what all kinds have in common; the switch then compares only the fields that this kind
  // fills in.
  if (mine.kind != theirs.kind || mine.textureStamp != theirs.textureStamp || !SameClip(mine.clip, theirs.clip))
    return false;
  switch (mine.kind) {
    case Kind::Clear:
      return mine.color == theirs.color;
    case Kind::Quad:
      return mine.quad.corners == theirs.quad.corners && mine.quad.uv == theirs.quad.uv &&
             mine.quad.tint == theirs.quad.tint;
    case Kind::Fill:
      return mine.rect == theirs.rect && mine.color == theirs.color;
    case Kind::Geometry:
      return SameGeometry(mine, other, theirs);
  }
  return false;
}

void DrawingRecorder::Replay(RenderDevice& device, std::span<const char> marks, bool marked) const {
  // Makes the device agree with the empty `clip` below. Otherwise an unclipped first call would be
  // drawn under whatever clip was left on the device.
  device.SetClipRect(std::nullopt);
  std::optional<Rect> clip;
  for (std::size_t i = 0; i < _calls.size(); ++i) {
    // With marks {1, 0} and three calls, `marked` true plays call 0 and false plays calls 1 and 2,
    // so the two runs together play each call once.
    if ((i < marks.size() && marks[i] != 0) != marked) continue;
    const Call& call = _calls[i];
    // The clip is set only when it differs from the last one played, which also covers changes
    // made by calls that were skipped.
    if (!SameClip(call.clip, clip)) device.SetClipRect(clip = call.clip);
    switch (call.kind) {
      case Kind::Clear:
        device.Clear(call.color);
        break;
      case Kind::Quad:
        device.DrawQuad(call.texture, call.quad);
        break;
      case Kind::Fill:
        device.FillRect(call.rect, call.color);
        break;
      case Kind::Geometry:
        device.DrawGeometry(call.texture,
                            std::span<const Vertex>(_vertices.data() + call.firstVertex, call.vertexCount),
                            std::span<const int>(_indices.data() + call.firstIndex, call.indexCount));
        break;
    }
  }
  if (clip) device.SetClipRect(std::nullopt);
}

Rect DrawingRecorder::Bounds(std::span<const char> marks) const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::size_t i = 0; i < marks.size() && i < _calls.size(); ++i) {
    const Rect& b = _calls[i].bounds;
    if (marks[i] == 0) continue;
    // A call that reaches no pixels must not stretch the result towards its position.
    if (b.width <= 0 || b.height <= 0) continue;
    // The first counted call sets the edges outright; starting from the zeros would pull the
    // rectangle to the picture's corner.
    x0 = any ? std::min(x0, b.XMin()) : b.XMin(), y0 = any ? std::min(y0, b.YMin()) : b.YMin();
    x1 = any ? std::max(x1, b.XMax()) : b.XMax(), y1 = any ? std::max(y1, b.YMax()) : b.YMax();
    any = true;
  }
  if (!any) return {};
  // Whole pixels: a quad's edge blends into the pixel it only partly covers.
  x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::ceil(x1), y1 = std::ceil(y1);
  // Edges at 10.2 and 19.5 become 10 and 20, a width of 10.
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect DrawingRecorder::PixelBounds(std::size_t index) const {
  const Rect& b = _calls[index].bounds;
  if (b.width <= 0 || b.height <= 0) return {};
  const float x0 = std::floor(b.XMin()), y0 = std::floor(b.YMin());
  return {x0, y0, std::ceil(b.XMax()) - x0, std::ceil(b.YMax()) - y0};
}

bool DrawingRecorder::Overlap(std::size_t a, std::size_t b) const {
  const Rect& p = _calls[a].bounds;
  const Rect& q = _calls[b].bounds;
  // Tested before rounding, which could turn an empty rectangle at a fractional position into a
  // whole pixel.
  if (p.width <= 0 || p.height <= 0 || q.width <= 0 || q.height <= 0) return false;
  // In whole pixels, as the edges blend into the pixels they only partly cover.
  return std::ceil(p.XMax()) > std::floor(q.XMin()) && std::floor(p.XMin()) < std::ceil(q.XMax()) &&
         std::ceil(p.YMax()) > std::floor(q.YMin()) && std::floor(p.YMin()) < std::ceil(q.YMax());
}

}  // namespace engine
