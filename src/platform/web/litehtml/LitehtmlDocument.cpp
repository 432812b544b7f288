/*
 * Lays out an HTML page with litehtml and turns it into text runs, link hits, picture requests and
 * RGBA pixels. Load and a newly known picture both parse the kept HTML again through Rebuild,
 * while Layout only renders the existing document at a new size. The container outlives each
 * document, so pictures and pending addresses carry over from one rebuild to the next.
 */
#include "platform/web/litehtml/LitehtmlDocument.h"

#include <cairo.h>
#include <litehtml.h>

#include <algorithm>
#include <cmath>

#include "platform/web/litehtml/CairoDocumentContainer.h"

namespace engine {

namespace {

// What every page stands on: block and inline elements, headings, links, lists and
// tables as a browser shows them, in the game's sans-serif face.
constexpr const char* kDefaultStyleSheet = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, aside, main,
figure, figcaption { display: block; }
head, script, style, title, meta, link, base, template, noscript, iframe, object, embed { display: none; }
html { background-color: transparent; }
body { margin: 0; font-family: "DejaVu Sans", sans-serif; font-size: 12px; color: #222222; line-height: 1.2; }
li { display: list-item; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
h1 { font-size: 2em; margin: .2em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .2em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .2em 0; font-weight: bold; }
h4, h5, h6 { margin: .2em 0; font-weight: bold; }
p { margin: .2em 0; }
b, strong { font-weight: bold; }
i, cite, em, var, address { font-style: italic; }
pre, tt, code, kbd, samp { font-family: "DejaVu Sans Mono", monospace; }
pre { white-space: pre; }
big { font-size: 1.17em; }
small, sub, sup { font-size: .83em; }
sub { vertical-align: sub; }
sup { vertical-align: super; }
s, strike, del { text-decoration: line-through; }
u, ins { text-decoration: underline; }
a:link, a { color: #0645ad; text-decoration: underline; }
center { text-align: center; }
ol, ul, dir, menu { padding-left: 2em; margin: .2em 0; }
ol { list-style-type: decimal; }
ul { list-style-type: disc; }
hr { border: 1px inset; margin: .2em 0; }
br { display: block; }
)css";

// Walks the tree depth first, so runs come out in tree order, and keeps only leaves with some
// non-blank text. An invisible element hides everything below it, and the depth limit bounds the
// recursion on heavily nested pages.
void CollectTexts(const litehtml::element::ptr& element, std::vector<HtmlDocument::TextRun>& runs, int depth) {
  if (!element || depth > 256 || !element->is_visible()) return;
  const size_t children = element->get_children_count();
  if (children == 0) {
    litehtml::tstring text;
    element->get_text(text);
    if (text.find_first_not_of(" \t\r\n") == litehtml::tstring::npos) return;
    const litehtml::position p = element->get_placement();
    runs.push_back({text, Rect{float(p.x), float(p.y), float(p.width), float(p.height)}});
    return;
  }
  for (size_t i = 0; i < children; ++i) CollectTexts(element->get_child(static_cast<int>(i)), runs, depth + 1);
}

}  // namespace

LitehtmlDocument::LitehtmlDocument()
    : _context(std::make_unique<litehtml::context>()), _container(std::make_unique<CairoDocumentContainer>()) {
  // The sheet is loaded into the context once, and every document that Rebuild creates with this
  // context starts from it.
  _context->load_master_stylesheet(kDefaultStyleSheet);
}

LitehtmlDocument::~LitehtmlDocument() {
  // The page's fonts go back to the container before it goes.
  _document.reset();
}

void LitehtmlDocument::Load(std::string_view html) {
  // A copy is kept because Rebuild parses the page again when a picture arrives, long after the
  // caller's view may be gone.
  _html.assign(html.substr(0, kMaxHtmlBytes));
  Rebuild();
}

void LitehtmlDocument::Rebuild() {
  // The old document goes first, so its fonts are returned to the container before the new one
  // asks for its own.
  _document.reset();
  _container->SetClientSize(_width, _height);
  _document = litehtml::document::createFromUTF8(_html.c_str(), _container.get(), _context.get());
  if (_document) _document->render(_width);
}

void LitehtmlDocument::Layout(int width, int height) {
  // Clamping comes before the comparison, so a repeated request for 5000 matches the stored 4096
  // and costs no new layout. Without a document the size is only stored, and the next Rebuild uses
  // it.
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  if (width == _width && height == _height && _document) return;
  _width = width;
  _height = height;
  _container->SetClientSize(_width, _height);
  if (_document) _document->render(_width);
}

std::vector<HtmlDocument::TextRun> LitehtmlDocument::Texts() const {
  std::vector<TextRun> runs;
  if (_document) CollectTexts(_document->root(), runs, 0);
  return runs;
}

// Finds a link by acting out a press and release at the point, which makes litehtml report a hit
// anchor to the container. The point is in page units, not scaled pixels. Taking the link also
// clears it, so a later miss cannot return an old one.
std::optional<std::string> LitehtmlDocument::LinkAt(Vector2 point) const {
  if (!_document) return std::nullopt;
  // Floor, not a plain cast: -0.5 must become -1, outside the page, where truncation would give 0.
  const int x = static_cast<int>(std::floor(point.x)), y = static_cast<int>(std::floor(point.y));
  litehtml::position::vector redraw;
  _document->on_lbutton_down(x, y, x, y, redraw);
  _document->on_lbutton_up(x, y, x, y, redraw);
  // Leaving resets the hover state that the acted-out click put on the page's elements.
  _document->on_mouse_leave(redraw);
  return _container->TakeClickedLink();
}

std::vector<std::string> LitehtmlDocument::PendingImages() const {
  return {_container->PendingImages().begin(), _container->PendingImages().end()};
}

void LitehtmlDocument::SetImage(const std::string& url, std::string_view bytes) {
  // A picture's size changes the layout.
  if (_container->SetImage(url, bytes)) Rebuild();
}

void LitehtmlDocument::Paint(std::vector<uint8_t>& rgba, int pixelWidth, int pixelHeight, float scale) {
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  // Zeroed first, so a failed surface still leaves a fully transparent picture of the right size,
  // and the loop below can skip pixels with no alpha.
  rgba.assign(static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4, 0);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  if (_document) {
    cairo_t* cr = cairo_create(surface);
    // The page keeps its layout size and cairo does the enlarging: a width of 320 at scale 2
    // covers 640 pixels. The clip below is therefore in page units.
    cairo_scale(cr, scale, scale);
    litehtml::position clip(0, 0, _width, _height);
    _container->SetTarget(cr);
    _document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
    // Cleared before the context is destroyed, so the container never holds a dangling target.
    _container->SetTarget(nullptr);
    cairo_destroy(cr);
  }
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied native-endian ARGB words; the device wants straight RGBA.
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixelHeight; ++y)
    for (int x = 0; x < pixelWidth; ++x) {
      const uint32_t word = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
      const uint32_t a = word >> 24;
      uint8_t* out = rgba.data() + (static_cast<size_t>(y) * pixelWidth + x) * 4;
      if (a == 0) continue;
      // Undoes the premultiplying: a stored red of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
      // The cap at 255 covers a channel larger than its alpha, which would otherwise wrap in the
      // byte.
      out[0] = static_cast<uint8_t>(std::min<uint32_t>(255, ((word >> 16) & 0xff) * 255 / a));
      out[1] = static_cast<uint8_t>(std::min<uint32_t>(255, ((word >> 8) & 0xff) * 255 / a));
      out[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (word & 0xff) * 255 / a));
      out[3] = static_cast<uint8_t>(a);
    }
  cairo_surface_destroy(surface);
}

}  // namespace engine
