/*
 * Splits a label's tagged text into runs of one style each, reading it once from left to right.
 * Parse looks for "<...>" spans, hands the text before a span to Parser::Text and its inside to
 * Parser::Tag, which either changes the style stacks or refuses; a refused span goes back in as
 * text, brackets included. Text takes its style from the tops of the stacks at the moment of the
 * call, so text has to be handed over before the tag after it is applied.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// The size is written out by hand: too many entries do not compile, while too few would leave
// nameless black-hole entries at the end, so change both together.
constexpr std::array<NamedColor, 14> kNamedColors{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"green", {0, 1, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

// Gives -1 for anything but a hex digit; callers test for it before combining digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1 and stays so when the digits cover just three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  const bool shortForm = hex.size() <= 4;
  const size_t count = shortForm ? hex.size() : hex.size() / 2;
  for (size_t i = 0; i < count; ++i) {
    int value = 0;
    if (shortForm) {
      const int d = HexDigit(hex[i]);
      if (d < 0) return std::nullopt;
      // A short digit counts as if written twice: "8" gives 8 * 17 = 136, the same as "88", and
      // "F" gives 255.
      value = d * 17;
    } else {
      const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      value = hi * 16 + lo;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Takes off one pair of matching quotes. The length test keeps a single quote character from
// counting as both ends; unmatched quotes stay and make the value fail later.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Folds ASCII letters alone, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// <size=...> relative to the size in force: N, N%, +N, -N; nullopt when malformed.
std::optional<float> ParseSize(std::string_view value, float current) {
  value = Unquote(value);
  if (value.empty()) return std::nullopt;
  const bool percent = value.back() == '%';
  // Suffixes go before the sign is looked at, and a percentage outweighs a sign. With 20 in force,
  // "150%" gives 30, "+4" gives 24, "-4" gives 16, "30px" gives 30 and "+50%" gives 10.
  if (percent) value.remove_suffix(1);
  if (value.size() >= 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  const bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
  // strtof needs a terminated string, which a string_view does not promise.
  const std::string number(value);
  if (number.empty()) return std::nullopt;
  char* end = nullptr;
  const float amount = std::strtof(number.c_str(), &end);
  // The number has to use up the whole string, so "12abc" is refused. strtof also reads "inf" and
  // "nan", which the finite test turns away.
  if (end != number.c_str() + number.size() || !std::isfinite(amount)) return std::nullopt;
  float size = percent ? current * amount / 100.0f : (relative ? current + amount : amount);
  // Zero must not get through: in a run it means the label's own size.
  if (size <= 0.0f) return std::nullopt;
  return size;
}

// Keeps the style stacks while the text is read.
class Parser {
 public:
  Parser(float baseSize, std::vector<RichTextRun>& runs) : _runs(runs), _baseSize(baseSize) {}

  void Text(std::string_view text) {
    if (text.empty()) return;
    RichTextRun style = Current();
    // Neighbours of equal style are joined, so a refused tag does not break the text around it
    // into extra runs.
    if (!_runs.empty() && _runs.back().SameStyle(style)) {
      _runs.back().text.append(text);
      return;
    }
    style.text.assign(text);
    _runs.push_back(std::move(style));
  }

  // Applies a tag's inside (between < and >); false when it is no tag we know.
  bool Tag(std::string_view tag) {
    if (tag.empty()) return false;
    // Both colour forms push onto the same stack, so one "</color>" closes whichever was opened
    // last. A colour that fails to parse pushes nothing and the tag is refused.
    if (tag.front() == '#') return PushColor(ParseHex(tag.substr(1)));
    // Bold carries no value, so a counter does for a stack: after "<b><b>" one "</b>" still leaves
    // the text bold.
    if (tag == "b") return ++_bold, true;
    if (tag == "/b") return _bold > 0 ? (--_bold, true) : false;
    if (tag == "/color") return Pop(_colors);
    if (tag == "/size") return _sizes.empty() ? false : (_sizes.pop_back(), true);
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") return PushColor(RichText::ParseColor(Unquote(value)));
    if (name == "size") {
      // Relative sizes build on the innermost open size. With a base of 20, two nested
      // "<size=50%>" give 10 and then 5.
      const std::optional<float> size = ParseSize(value, _sizes.empty() ? _baseSize : _sizes.back());
      if (!size) return false;
      _sizes.push_back(*size);
      return true;
    }
    return false;
  }

 private:
  bool PushColor(std::optional<Color> color) {
    if (!color) return false;
    _colors.push_back(*color);
    return true;
  }
  static bool Pop(std::vector<Color>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }
  RichTextRun Current() const {
    RichTextRun run;
    run.hasColor = !_colors.empty();
    if (run.hasColor) run.color = _colors.back();
    run.bold = _bold > 0;
    // With no size tag open the run says 0 instead of copying the base size, so it follows the
    // label.
    run.size = _sizes.empty() ? 0.0f : _sizes.back();
    return run;
  }

  // Refers to the caller's vector, which has to outlive the parser.
  std::vector<RichTextRun>& _runs;
  float _baseSize;
  // Only what tags pushed, so plain text (a score) is read without touching the heap.
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  int _bold = 0;
};

}  // namespace

// Names are tried before bare hex digits, and a value starting with '#' skips the names. A word
// that happens to be valid hex, such as "bad", ends up as a colour in the last step.
std::optional<Color> RichText::ParseColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') return ParseHex(value.substr(1));
  for (const NamedColor& named : kNamedColors)
    if (EqualsIgnoreCase(named.name, value)) return named.color;
  return ParseHex(value);  // designers sometimes leave out the '#'
}

void RichText::Parse(std::string_view text, float baseSize, std::vector<RichTextRun>& runs, bool richText) {
  // Because the runs are emptied first, the text must not point into them.
  runs.clear();
  Parser parser(baseSize, runs);
  if (!richText) {
    parser.Text(text);
    return;
  }
  size_t plainStart = 0;
  size_t i = 0;
  // The next '>' and '<' after the current position, found again only once passed, so
  // the text is read once however many '<' it holds.
  size_t close = 0, nextOpen = 0;
  // Searches again only when the cached position is no longer ahead of i. The initial 0 forces the
  // first search, and npos is kept because a later search could find nothing either.
  const auto after = [&](size_t& cached, char c) {
    if (cached != std::string_view::npos && cached <= i) cached = text.find(c, i + 1);
    return cached;
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    after(close, '>');
    after(nextOpen, '<');
    // In "a < b <b>" the '<' at 2 is followed by another at 6 before the '>' at 8, so the first is
    // text and the second opens the tag.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;  // a lone '<' is text
      continue;
    }
    // Flush the text before the tag first: a tag only styles what follows it.
    const std::string_view before = text.substr(plainStart, i - plainStart);
    const std::string_view inside = text.substr(i + 1, close - i - 1);
    parser.Text(before);
    if (parser.Tag(inside)) {
      plainStart = close + 1;
    } else {  // not a tag: keep it as text
      parser.Text(text.substr(i, close + 1 - i));
      plainStart = close + 1;
    }
    i = close + 1;
  }
  // Adds what follows the last span, including any '<' that found no '>'; an empty rest adds no
  // run.
  parser.Text(text.substr(plainStart));
}

std::string RichText::StripTags(std::string_view text) {
  std::vector<RichTextRun> runs;
  Parse(text, 1.0f, runs);
  std::string plain;
  for (const RichTextRun& run : runs) plain += run.text;
  return plain;
}

}  // namespace engine
