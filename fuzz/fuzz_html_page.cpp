// A house ad's page: any bytes as HTML, with the page's size, the paint scale, a tap
// point and the bytes given for its first fetched picture taken from the first bytes;
// parsed, laid out, read back, tapped and painted by the web view's document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/litehtml/LitehtmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 6) return 0;
  const int width = 1 + data[0] * 2;            // up to 511 CSS pixels
  const int height = 1 + data[1];               // up to 256
  const float scale = 0.25f + data[2] / 64.0f;  // up to about 4.2
  const engine::Vector2 tap{static_cast<float>(data[3]), static_cast<float>(data[4] % 64)};
  const size_t pictureBytes = std::min<size_t>(data[5] * 16, size - 6);
  const std::string_view picture(reinterpret_cast<const char*>(data + 6), pictureBytes);
  const std::string_view html(reinterpret_cast<const char*>(data + 6 + pictureBytes), size - 6 - pictureBytes);

  static engine::LitehtmlDocument* document = new engine::LitehtmlDocument;
  document->Load(html);
  document->Layout(width, height);
  for (const auto& run : document->Texts())
    if (run.text.empty()) __builtin_trap();
  (void)document->LinkAt(tap);
  for (const std::string& url : document->PendingImages()) {
    if (url.rfind("https://", 0) != 0) __builtin_trap();  // nothing else is ever handed out to fetch
    document->SetImage(url, picture);
  }
  std::vector<uint8_t> rgba;
  const int pixelWidth = std::max(1, std::min(800, static_cast<int>(width * scale)));
  const int pixelHeight = std::max(1, std::min(400, static_cast<int>(height * scale)));
  document->Paint(rgba, pixelWidth, pixelHeight, scale);
  if (rgba.size() != static_cast<size_t>(pixelWidth) * pixelHeight * 4) __builtin_trap();
  return 0;
}
