/*
 * Keeps an HTML page, its layout and a texture of its pixels in step, rebuilding each only when
 * something it depends on has changed. EnsureDocument makes the page on first use,
 * LayoutAtRectangle lays it out again when the rounded rectangle size differs from the last one,
 * and Paint renders it into the texture when _dirty is set or the size in pixels differs. Loading
 * HTML, a new layout and a delivered picture all set _dirty. Taps go through the same layout step
 * first, so a link is looked up in the page at its current size.
 */
#include "platform/ui/WebView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/LogStream.h"
#include "platform/render/RenderDevice.h"
#include "platform/services/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"
#include "platform/web/HtmlDocumentProvider.h"

namespace engine {

void WebView::DeclareFields(Fields<WebView>& fields) { fields.Inherit<Graphic>(); }

// A copy takes the HTML but not the page, the texture or the shown state: it starts hidden and
// loads its own page from _html on first use.
WebView::WebView(const WebView& other)
    : Cloneable(other), _html(other._html), _switches(other._switches), _lastTransition(other._lastTransition) {}

WebView::~WebView() = default;

HtmlDocument& WebView::EnsureDocument() {
  if (!_document) {
    _document = HtmlDocumentProvider::Make();
    if (!_html.empty()) _document->Load(_html);
  }
  return *_document;
}

void WebView::LayoutAtRectangle() {
  const RectTransform* rect = GetRectTransform();
  const Vector2 size = rect ? rect->Size() : Vector2{320, 50};
  // At least 1 each way, since Paint divides by _layoutWidth.
  const int width = std::max(1, static_cast<int>(std::lround(size.x)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y)));
  if (width != _layoutWidth || height != _layoutHeight) {
    _layoutWidth = width;
    _layoutHeight = height;
    EnsureDocument().Layout(width, height);
    _dirty = true;
  }
}

void WebView::LoadHTMLString(std::string_view html) {
  _html.assign(html);
  EnsureDocument().Load(_html);
  _dirty = true;
}

const HtmlDocument& WebView::Document() { return MutableDocument(); }

HtmlDocument& WebView::MutableDocument() {
  LayoutAtRectangle();
  return EnsureDocument();
}

void WebView::Show(const Transition& transition) {
  _lastTransition = transition;
  _shown = true;
}

void WebView::Hide(const Transition& transition) {
  _lastTransition = transition;
  _shown = false;
}

std::vector<std::string> WebView::PendingImages() { return MutableDocument().PendingImages(); }

void WebView::SetImage(const std::string& url, std::string_view bytes) {
  MutableDocument().SetImage(url, bytes);
  _dirty = true;
}

void WebView::Paint(UiPainter& painter, const Affine2D& localToPicture) {
  if (!_shown) return;
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Rect local = rect->GetRect();
  if (local.width <= 0 || local.height <= 0 || !painter.IsVisible(local, localToPicture)) return;
  LayoutAtRectangle();
  const Vector2 scale = UiPainter::PixelScale(localToPicture);
  // A rectangle 300 units wide at 2 pixels per unit gives 600 pixels, and the page is painted at
  // 600 / 300 = 2. Past 4096 the texture stops growing and DrawRect stretches it over the same
  // rectangle.
  const int width = std::clamp(static_cast<int>(std::lround(local.width * scale.x)), 1, 4096);
  const int height = std::clamp(static_cast<int>(std::lround(local.height * scale.y)), 1, 4096);
  RenderDevice& device = painter.TextureDevice();
  if (_dirty || !_texture || width != _textureWidth || height != _textureHeight) {
    EnsureDocument().Paint(_pixels, width, height, static_cast<float>(width) / static_cast<float>(_layoutWidth));
    ++_paintCount;
    // The texture is refilled in place only while its size is unchanged; a new size needs a new
    // texture.
    if (_texture && width == _textureWidth && height == _textureHeight)
      device.UpdateTexture(*_texture, _pixels.data(), width * 4);
    else
      _texture = device.CreateTexture(width, height, _pixels.data(), width * 4);
    _textureWidth = width;
    _textureHeight = height;
    _dirty = false;
  }
  if (_texture) painter.DrawRect(_texture.get(), local, Rect{0, 0, 1, 1}, DrawColor(), localToPicture);
}

bool WebView::TapAt(const Vector2& localPoint) {
  const RectTransform* rect = GetRectTransform();
  if (!rect || !_shown) return false;
  // With a rectangle at x -150, y -25, 300 by 50, the local point (0, 15) becomes (150, 10) on the
  // page.
  const Rect local = rect->GetRect();
  // Local space has y up from the pivot; the page has y down from its top-left corner.
  const Vector2 pagePoint{localPoint.x - local.x, local.y + local.height - localPoint.y};
  const std::optional<std::string> link = MutableDocument().LinkAt(pagePoint);
  if (!link) return false;
  if (!_switches.opensLinksExternally) return false;
  if (!link->starts_with("https://") && !link->starts_with("http://")) {
    LogStream::Emit(LogType::Warning, "A web view's link was not opened: only http and https links open");
    return false;
  }
  return Application::OpenURL(*link);
}

void WebView::OnPointerClick(PointerEventData& eventData) {
  const RectTransform* rect = GetRectTransform();
  Vector2 localPoint;
  if (rect && rect->ScreenPointToLocalPoint(eventData.position, localPoint)) TapAt(localPoint);
}

}  // namespace engine
