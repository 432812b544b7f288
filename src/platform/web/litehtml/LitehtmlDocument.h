#pragma once

#include <memory>

#include "platform/web/HtmlDocument.h"

namespace litehtml {
class context;
class document;
}  // namespace litehtml

namespace engine {

class CairoDocumentContainer;

// A page laid out by litehtml, painted by cairo and pango. litehtml has no script
// engine: script elements are kept as inert text nodes and event attributes as plain
// attributes. The style sheet under every page is the web view's own small one.
class LitehtmlDocument final : public HtmlDocument {
 public:
  LitehtmlDocument();
  ~LitehtmlDocument() override;

  void Load(std::string_view html) override;
  void Layout(int width, int height) override;
  std::vector<TextRun> Texts() const override;
  std::optional<std::string> LinkAt(Vector2 point) const override;
  std::vector<std::string> PendingImages() const override;
  void SetImage(const std::string& url, std::string_view bytes) override;
  void Paint(std::vector<uint8_t>& rgba, int pixelWidth, int pixelHeight, float scale) override;

  // The page's text beyond this many bytes is not read.
  static constexpr size_t kMaxHtmlBytes = 256 * 1024;

 private:
  void Rebuild();

  std::unique_ptr<litehtml::context> _context;
  std::unique_ptr<CairoDocumentContainer> _container;
  std::shared_ptr<litehtml::document> _document;
  std::string _html;
  int _width = 320;
  int _height = 50;
};

}  // namespace engine
