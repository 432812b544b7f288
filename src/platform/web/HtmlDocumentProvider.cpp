#include "platform/web/HtmlDocumentProvider.h"

#include "platform/core/LogStream.h"

namespace engine {

namespace {

// The page of a program that installed no way to lay pages out: it shows nothing, and
// says so once.
class NoHtmlDocument final : public HtmlDocument {
 public:
  void Load(std::string_view) override {
    LogStream::Emit(LogType::Warning, "A web page was not shown: the program installed no page layout");
  }
  void Layout(int, int) override {}
  std::vector<TextRun> Texts() const override { return {}; }
  std::optional<std::string> LinkAt(Vector2) const override { return std::nullopt; }
  std::vector<std::string> PendingImages() const override { return {}; }
  void SetImage(const std::string&, std::string_view) override {}
  void Paint(std::vector<uint8_t>& rgba, int pixelWidth, int pixelHeight, float) override {
    rgba.assign(static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4, 0);
  }
};

}  // namespace

std::unique_ptr<HtmlDocument> HtmlDocumentProvider::Make() {
  if (const Maker& make = InstalledMaker())
    if (std::unique_ptr<HtmlDocument> document = make()) return document;
  return std::make_unique<NoHtmlDocument>();
}

}  // namespace engine
