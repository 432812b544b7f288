#pragma once

#include <cairo.h>
#include <litehtml.h>
#include <pango/pango.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What litehtml asks of the system to lay a page out and paint it: fonts and text
// measures from pango, drawing on a cairo context, the page's pictures. Links are only
// reported (the web view decides what a tap opens); nothing is ever fetched from here.
class CairoDocumentContainer final : public litehtml::document_container {
 public:
  CairoDocumentContainer();
  ~CairoDocumentContainer();
  CairoDocumentContainer(const CairoDocumentContainer&) = delete;
  CairoDocumentContainer& operator=(const CairoDocumentContainer&) = delete;

  void SetClientSize(int width, int height) {
    _clientWidth = width;
    _clientHeight = height;
  }
  // Where painting goes (null outside Paint).
  void SetTarget(cairo_t* cr) { _cr = cr; }

  const std::set<std::string>& PendingImages() const { return _pending; }
  // Returns whether the picture is now known (so the page should be laid out again).
  bool SetImage(const std::string& url, std::string_view bytes);
  // The link the last pointer release landed on.
  std::optional<std::string> TakeClickedLink() { return std::exchange(_clicked, std::nullopt); }

  // ---- litehtml::document_container ---------------------------------------------
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "DejaVu Sans"; }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  // Style sheets named by the page are not fetched.
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  struct Font {
    PangoFontDescription* description = nullptr;
    bool underline = false;
    bool lineThrough = false;
    int ascent = 0;
    int height = 0;
  };
  void ApplyClip(cairo_t* cr) const;
  void SetColor(cairo_t* cr, const litehtml::web_color& color) const;
  PangoLayout* MakeLayout(const char* text, const Font& font) const;

  cairo_t* _cr = nullptr;
  // Text is measured on a context of its own, so layout needs no painting target.
  PangoContext* _measure = nullptr;
  int _clientWidth = 320;
  int _clientHeight = 50;
  std::vector<litehtml::position> _clips;
  std::map<std::string, std::shared_ptr<cairo_surface_t>> _images;
  std::set<std::string> _pending;
  std::set<std::string> _failed;
  std::optional<std::string> _clicked;
};

}  // namespace engine
