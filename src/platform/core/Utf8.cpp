#include "platform/core/Utf8.h"

namespace engine {

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// How many bytes follow a lead byte, and the range its first follower must lie in
// (the later ones always lie in 80..BF); 0 for a byte that cannot lead.
int Followers(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80, high = 0xBF;
  if (InRange(lead, 0xC2, 0xDF)) return 1;
  if (lead == 0xE0) return low = 0xA0, 2;   // no overlong three-byte forms
  if (lead == 0xED) return high = 0x9F, 2;  // no surrogates
  if (InRange(lead, 0xE1, 0xEF)) return 2;
  if (lead == 0xF0) return low = 0x90, 3;   // no overlong four-byte forms
  if (lead == 0xF4) return high = 0x8F, 3;  // nothing past U+10FFFF
  if (InRange(lead, 0xF1, 0xF3)) return 3;
  return 0;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  unsigned char low = 0, high = 0;
  const int followers = Followers(lead, low, high);
  if (followers == 0) return kReplacement;
  char32_t c = lead & (0x3F >> followers);
  for (int k = 0; k < followers; ++k) {
    // A broken sequence ends before the first byte that does not fit; that byte
    // starts what comes next.
    if (i >= text.size()) return kReplacement;
    const auto next = static_cast<unsigned char>(text[i]);
    if (!InRange(next, k == 0 ? low : 0x80, k == 0 ? high : 0xBF)) return kReplacement;
    c = (c << 6) | (next & 0x3F);
    ++i;
  }
  return c;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) Append(out, Next(text, i));
  return out;
}

}  // namespace engine
