#include "platform/render/SvgSize.h"

#include <libxml/xmlreader.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine {

namespace {

struct ReaderDeleter {
  void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
struct TextDeleter {
  void operator()(xmlChar* text) const { xmlFree(text); }
};
using Text = std::unique_ptr<xmlChar, TextDeleter>;

// A length of plain pixels: a positive number, with "px" or nothing after it.
std::optional<float> PixelLength(const xmlChar* text) {
  if (text == nullptr) return std::nullopt;
  std::string_view value(reinterpret_cast<const char*>(text));
  if (value.ends_with("px")) value.remove_suffix(2);
  float number = 0.0f;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !(number > 0.0f)) return std::nullopt;
  return number;
}

// Moves to the document's first element; false when the text has none or is broken
// before it.
bool ToRootElement(xmlTextReader* reader) {
  while (xmlTextReaderRead(reader) == 1)
    if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT) return true;
  return false;
}

}  // namespace

std::optional<Vector2> SvgSize::ReadDeclared(const std::filesystem::path& file) {
  // No network, no entities expanded: only the root's own attributes are wanted.
  std::unique_ptr<xmlTextReader, ReaderDeleter> reader(
      xmlReaderForFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!reader || !ToRootElement(reader.get())) return std::nullopt;
  const xmlChar* name = xmlTextReaderConstLocalName(reader.get());
  if (name == nullptr || std::strcmp(reinterpret_cast<const char*>(name), "svg") != 0) return std::nullopt;
  const Text width(xmlTextReaderGetAttribute(reader.get(), BAD_CAST "width"));
  const Text height(xmlTextReaderGetAttribute(reader.get(), BAD_CAST "height"));
  const std::optional<float> w = PixelLength(width.get()), h = PixelLength(height.get());
  if (!w || !h) return std::nullopt;
  return Vector2{*w, *h};
}

}  // namespace engine
