#include "platform/render/SvgSize.h"

#include <libxml/parser.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace engine {

namespace {

// What the parser found at the root element.
struct Root {
  bool seen = false;
  bool isSvg = false;
  std::optional<float> width, height;
};

// A length of plain pixels: a positive number, with "px" or nothing after it.
std::optional<float> PixelLength(std::string_view value) {
  if (value.ends_with("px")) value.remove_suffix(2);
  float number = 0.0f;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || !(number > 0.0f)) return std::nullopt;
  return number;
}

// The parser's element callback: each attribute comes as five pointers (name, prefix,
// namespace, the value's first character and the one past its last).
void OnElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
               int attributeCount, int, const xmlChar** attributes) {
  Root& root = *static_cast<Root*>(context);
  if (root.seen) return;
  root.seen = true;
  root.isSvg = std::strcmp(reinterpret_cast<const char*>(name), "svg") == 0;
  for (int i = 0; i < attributeCount; ++i) {
    const xmlChar* const* attribute = attributes + static_cast<std::ptrdiff_t>(i) * 5;
    if (attribute[1] != nullptr) continue;  // a prefixed attribute is another one
    const std::string_view key(reinterpret_cast<const char*>(attribute[0]));
    const std::string_view value(reinterpret_cast<const char*>(attribute[3]),
                                 static_cast<size_t>(attribute[4] - attribute[3]));
    if (key == "width") root.width = PixelLength(value);
    if (key == "height") root.height = PixelLength(value);
  }
}

struct ContextDeleter {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

}  // namespace

std::optional<Vector2> SvgSize::ReadDeclared(const std::filesystem::path& file) { return Read(file, false); }

std::optional<Vector2> SvgSize::ReadThroughDeclared(const std::filesystem::path& file) { return Read(file, true); }

std::optional<Vector2> SvgSize::Read(const std::filesystem::path& file, bool wholeFile) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  xmlSAXHandler handler{};
  handler.initialized = XML_SAX2_MAGIC;
  handler.startElementNs = OnElement;
  Root root;
  std::unique_ptr<xmlParserCtxt, ContextDeleter> context(
      xmlCreatePushParserCtxt(&handler, &root, nullptr, 0, file.c_str()));
  if (!context) return std::nullopt;
  // No network and no entities expanded: the art is read as plain text.
  xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  char chunk[4096];
  bool failed = false;
  while (!failed && (wholeFile || !root.seen)) {
    in.read(chunk, sizeof chunk);
    const std::streamsize got = in.gcount();
    const bool last = got < static_cast<std::streamsize>(sizeof chunk);
    failed = xmlParseChunk(context.get(), chunk, static_cast<int>(got), last ? 1 : 0) != 0;
    if (last) break;
  }
  if (failed || !root.isSvg || !root.width || !root.height) return std::nullopt;
  return Vector2{*root.width, *root.height};
}

}  // namespace engine
