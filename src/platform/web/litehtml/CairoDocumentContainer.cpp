/*
 * Gives litehtml what it needs to lay out and paint a page: fonts measured by pango, pictures as
 * cairo surfaces, and drawing onto the cairo context passed as `hdc`. Layout goes through
 * create_font, text_width and get_image_size, painting through the draw methods, which share the
 * font handles and the picture map. Pictures move from _pending to _images or _failed as SetImage
 * delivers them. Clips are only recorded when set; each draw method applies them itself between a
 * cairo save and restore.
 */
#include "platform/web/litehtml/CairoDocumentContainer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/web/litehtml/DataUri.h"
#include "platform/web/litehtml/HtmlImage.h"

namespace engine {

namespace {

// Used for links only; load_image is stricter and lets no plain http address become pending.
bool IsWebAddress(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

// "'Open Sans', Arial, sans-serif" as pango reads a family list.
std::string FamilyList(const char* faceName) {
  // Quotes are dropped, so "'Open Sans', Arial" becomes "Open Sans, Arial". A null name, or one
  // with nothing but quotes, falls back to DejaVu Sans.
  std::string families;
  for (const char* c = faceName ? faceName : ""; *c; ++c)
    if (*c != '"' && *c != '\'') families += *c;
  return families.empty() ? std::string("DejaVu Sans") : families;
}

}  // namespace

CairoDocumentContainer::CairoDocumentContainer() {
  // The default font map belongs to pango and is not released here; the context made from it is
  // owned and released in the destructor.
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  _measure = pango_font_map_create_context(fonts);
}

CairoDocumentContainer::~CairoDocumentContainer() {
  if (_measure) g_object_unref(_measure);
}

bool CairoDocumentContainer::SetImage(const std::string& url, std::string_view bytes) {
  // Only an address still pending is accepted, so a second delivery or one the page never named
  // changes nothing. True means a new picture became usable; bytes that do not decode move the
  // address to _failed, which keeps load_image from asking for it again.
  if (!_pending.erase(url)) return false;
  if (std::shared_ptr<cairo_surface_t> image = HtmlImage::Decode(bytes)) {
    _images[url] = std::move(image);
    return true;
  }
  _failed.insert(url);
  return false;
}

// ---- fonts and text -----------------------------------------------------------------

litehtml::uint_ptr CairoDocumentContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                       litehtml::font_style italic, unsigned int decoration,
                                                       litehtml::font_metrics* fm) {
  // The handle given to litehtml is this raw pointer, which stays allocated until delete_font is
  // called with it.
  auto* font = new Font;
  font->description = pango_font_description_from_string(FamilyList(faceName).c_str());
  // An absolute size is in device units rather than points, so a 16 pixel font stays 16 pixels
  // whatever the resolution. The clamp keeps zero, negative and huge sizes from the page away from
  // pango.
  pango_font_description_set_absolute_size(font->description, std::clamp(size, 1, 400) * PANGO_SCALE);
  pango_font_description_set_weight(font->description, static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
  pango_font_description_set_style(font->description,
                                   italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  font->underline = decoration & litehtml::font_decoration_underline;
  font->lineThrough = decoration & litehtml::font_decoration_linethrough;

  PangoFontMetrics* metrics = pango_context_get_metrics(_measure, font->description, nullptr);
  // Ascent and descent are rounded up separately, then added: 14.2 and 3.6 give 15 + 4 = 19.
  // draw_text relies on height - ascent being exactly this descent.
  font->ascent = static_cast<int>(std::ceil(pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE)));
  const int descent = static_cast<int>(std::ceil(pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE)));
  font->height = font->ascent + descent;
  if (fm) {
    fm->ascent = font->ascent;
    fm->descent = descent;
    fm->height = font->height;
    // The x-height is measured from the ink of a real "x"; a font that draws nothing for it gets
    // half the ascent.
    PangoLayout* x = MakeLayout("x", *font);
    PangoRectangle ink{};
    pango_layout_get_pixel_extents(x, &ink, nullptr);
    fm->x_height = ink.height > 0 ? ink.height : font->ascent / 2;
    g_object_unref(x);
  }
  pango_font_metrics_unref(metrics);
  return reinterpret_cast<litehtml::uint_ptr>(font);
}

void CairoDocumentContainer::delete_font(litehtml::uint_ptr hFont) {
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!font) return;
  pango_font_description_free(font->description);
  delete font;
}

// The caller owns the layout and must release it with g_object_unref. It is made on the measuring
// context, so it needs no cairo target and works before anything is painted.
PangoLayout* CairoDocumentContainer::MakeLayout(const char* text, const Font& font) const {
  PangoLayout* layout = pango_layout_new(_measure);
  pango_layout_set_font_description(layout, font.description);
  pango_layout_set_text(layout, text, -1);
  return layout;
}

int CairoDocumentContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  const auto* font = reinterpret_cast<const Font*>(hFont);
  if (!font || !text) return 0;
  PangoLayout* layout = MakeLayout(text, *font);
  PangoRectangle logical{};
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  // Rounded up so the box litehtml reserves is never narrower than the text: 20.5 pixels gives 21.
  // The logical width is used because it counts the advance of spaces, which leave no ink.
  return static_cast<int>(std::ceil(logical.width / double(PANGO_SCALE)));
}

void CairoDocumentContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                                       litehtml::web_color color, const litehtml::position& pos) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  const auto* font = reinterpret_cast<const Font*>(hFont);
  if (!cr || !font || !text) return;
  cairo_save(cr);
  ApplyClip(cr);
  SetColor(cr, color);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_layout_set_font_description(layout, font->description);
  pango_layout_set_text(layout, text, -1);
  // litehtml places text by its line box; pango by the top of the layout.
  const int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
  // The bottom of the box less the descent is the baseline, and pango's own baseline is taken off
  // to get the layout's top. With y 10, box height 19, ascent 15, descent 4 and a pango baseline
  // of 15: 10 + 19 - 4 - 15 = 10.
  const double top = double(pos.y) + pos.height - (font->height - font->ascent) - baseline;
  cairo_move_to(cr, pos.x, top);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  const double width = text_width(text, hFont);
  // The underline sits one pixel below the baseline and the strike a third of the ascent above it.
  // Both are added to one path and filled together in the text's colour.
  if (font->underline) cairo_rectangle(cr, pos.x, top + baseline + 1, width, 1);
  if (font->lineThrough) cairo_rectangle(cr, pos.x, top + baseline - font->ascent / 3.0, width, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CairoDocumentContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  if (text.empty()) return;
  gchar* changed = nullptr;
  if (tt == litehtml::text_transform_uppercase) changed = g_utf8_strup(text.c_str(), -1);
  if (tt == litehtml::text_transform_lowercase) changed = g_utf8_strdown(text.c_str(), -1);
  if (tt == litehtml::text_transform_capitalize) {
    // The first character is cut by its UTF-8 length, not as one byte, so "élan" becomes "Élan".
    // Stepping to the next character needs a non-empty string, which the check at the top ensures.
    gchar* first = g_utf8_strup(text.c_str(), g_utf8_next_char(text.c_str()) - text.c_str());
    text = std::string(first) + std::string(g_utf8_next_char(text.c_str()));
    g_free(first);
  }
  if (changed) {
    text = changed;
    g_free(changed);
  }
}

// ---- pictures -----------------------------------------------------------------------

void CairoDocumentContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) {
  if (!src || !*src) return;
  const std::string url(src);
  // An address already loaded, failed or awaited is left alone, so repeated calls for one picture
  // neither decode it twice nor ask for it again.
  if (_images.count(url) || _failed.count(url) || _pending.count(url)) return;
  if (DataUri::Is(url)) {
    if (std::shared_ptr<cairo_surface_t> image = HtmlImage::Decode(DataUri::Bytes(url)))
      _images[url] = std::move(image);
    else
      _failed.insert(url);
  } else if (url.starts_with("https://")) {
    _pending.insert(url);
  } else {
    _failed.insert(url);  // nothing else is fetched (no files, no plain http)
  }
}

void CairoDocumentContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*,
                                            litehtml::size& sz) {
  // A picture that is pending or failed measures 0 by 0, so a page laid out before it arrives
  // reserves no natural size for it.
  sz.width = sz.height = 0;
  if (!src) return;
  const auto it = _images.find(src);
  if (it == _images.end()) return;
  sz.width = cairo_image_surface_get_width(it->second.get());
  sz.height = cairo_image_surface_get_height(it->second.get());
}

// ---- boxes --------------------------------------------------------------------------

void CairoDocumentContainer::SetColor(cairo_t* cr, const litehtml::web_color& color) const {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

void CairoDocumentContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  if (!cr) return;
  cairo_save(cr);
  ApplyClip(cr);
  // This clip adds to the page's clips and bounds both the colour and the picture below.
  cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
  cairo_clip(cr);
  if (bg.color.alpha) {
    SetColor(cr, bg.color);
    cairo_paint(cr);
  }
  const auto image = _images.find(bg.image);
  // Zero sizes are refused because a scale of 0 would put the cairo context into an error state.
  if (!bg.image.empty() && image != _images.end() && bg.image_size.width > 0 && bg.image_size.height > 0) {
    cairo_surface_t* surface = image->second.get();
    const double sx = bg.image_size.width / double(cairo_image_surface_get_width(surface));
    const double sy = bg.image_size.height / double(cairo_image_surface_get_height(surface));
    // Moving before scaling keeps the position in page pixels. After the scale one unit is one
    // picture pixel: a 50 pixel picture shown 100 wide has sx = 2, and 100 / 2 = 50 units cover it
    // once. A repeating picture fills a very large rectangle instead, cut down by the clip box.
    cairo_translate(cr, bg.position_x, bg.position_y);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, surface, 0, 0);
    if (bg.repeat != litehtml::background_repeat_no_repeat)
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_rectangle(cr, 0, 0, bg.repeat == litehtml::background_repeat_no_repeat ? bg.image_size.width / sx : 1e5,
                    bg.repeat == litehtml::background_repeat_no_repeat ? bg.image_size.height / sy : 1e5);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void CairoDocumentContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                          const litehtml::position& p, bool) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  if (!cr) return;
  cairo_save(cr);
  ApplyClip(cr);
  auto side = [&](const litehtml::border& b, double x, double y, double w, double h) {
    if (b.width <= 0 || b.style == litehtml::border_style_none || b.style == litehtml::border_style_hidden) return;
    SetColor(cr, b.color);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
  };
  // A page may ask for any width: the sums are taken in doubles, which cannot overflow.
  const double x = p.x, y = p.y, width = p.width, height = p.height;
  // The strips lie inside the box: with y 10, height 50 and a bottom width of 3, the bottom one
  // starts at 57. Left and right are painted last, so they cover the corners.
  side(borders.top, x, y, width, borders.top.width);
  side(borders.bottom, x, y + height - borders.bottom.width, width, borders.bottom.width);
  side(borders.left, x, y, borders.left.width, height);
  side(borders.right, x + width - borders.right.width, y, borders.right.width, height);
  cairo_restore(cr);
}

void CairoDocumentContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  if (!cr) return;
  cairo_save(cr);
  ApplyClip(cr);
  SetColor(cr, marker.color);
  // A width below 1 still gives a dot of radius 0.5.
  const double r = std::max(1, marker.pos.width) / 2.0;
  cairo_arc(cr, double(marker.pos.x) + r, double(marker.pos.y) + marker.pos.height / 2.0, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void CairoDocumentContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
  // No drawing context is passed here, so the rectangle is kept for ApplyClip to use at the next
  // draw.
  _clips.push_back(pos);
}

void CairoDocumentContainer::del_clip() {
  if (!_clips.empty()) _clips.pop_back();
}

void CairoDocumentContainer::ApplyClip(cairo_t* cr) const {
  // Each cairo_clip intersects with the clip in force, so nested clips only shrink the area: 0 to
  // 100 and 50 to 150 leave 50 to 100. It cannot be widened again except by cairo_restore, hence
  // the save before every call.
  for (const litehtml::position& clip : _clips) {
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
  }
}

// ---- the page's world ---------------------------------------------------------------

void CairoDocumentContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
  // Addresses of other kinds leave _clicked as it was.
  if (url && IsWebAddress(url)) _clicked = url;
}

void CairoDocumentContainer::get_client_rect(litehtml::position& client) const {
  client.x = client.y = 0;
  client.width = _clientWidth;
  client.height = _clientHeight;
}

void CairoDocumentContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  // Device and viewport sizes are both the client size, so a page's media queries answer to the
  // rectangle it is laid out in, not to the real screen.
  media.width = media.device_width = _clientWidth;
  media.height = media.device_height = _clientHeight;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void CairoDocumentContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "en";
  culture = "";
}

}  // namespace engine
