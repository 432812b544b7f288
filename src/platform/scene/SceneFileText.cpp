/*
 * Formats JSON for a designer file by trying each list or object on one line and breaking it up
 * when it does not fit or holds nested structure. Write recurses with the indent and the columns
 * already used, and OneLine supplies the candidate text.
 */
#include "platform/scene/SceneFileText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
constexpr size_t LineWidth = 110;

std::string Number(const SceneJson& value) {
  if (!value.is_number_float()) return value.dump();
  const double d = value.get<double>();
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(d)) return "0";
  // The shortest text that reads back as the same float: fields are floats.
  char text[64];
  // Casting a double beyond float's range is undefined, so larger values keep double precision.
  // The cast is what makes 0.10000000149011612 come out as 0.1.
  const bool fitsFloat = std::fabs(d) < 3e38;
  auto result = fitsFloat ? std::to_chars(text, text + sizeof text, static_cast<float>(d))
                          : std::to_chars(text, text + sizeof text, d);
  return std::string(text, result.ptr);
}

bool IsScalar(const SceneJson& value) { return !value.is_structured(); }

std::string Scalar(const SceneJson& value) { return value.is_number() ? Number(value) : value.dump(); }

// The value on one line, or "" when it holds an object or list of objects.
std::string OneLine(const SceneJson& value) {
  if (IsScalar(value)) return Scalar(value);
  std::string line;
  if (value.is_array()) {
    line = "[";
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string element = OneLine(value[i]);
      // Empty text is a clear signal, since even an empty string is written as two quotes.
      if (element.empty()) return {};
      line += (i ? ", " : "") + element;
    }
    return line + "]";
  }
  line = "{";
  bool first = true;
  for (const auto& [key, member] : value.items()) {
    if (member.is_object() || (member.is_array() && !member.empty() && member[0].is_structured())) return {};
    const std::string text = OneLine(member);
    if (text.empty()) return {};
    line += (first ? "" : ", ") + SceneJson(key).dump() + ": " + text;
    first = false;
  }
  return line + "}";
}

void Write(const SceneJson& value, size_t indent, size_t used, std::string& out) {
  // A number or text stays whole, however far past the line's end it reaches.
  if (IsScalar(value)) {
    out += Scalar(value);
    return;
  }
  const std::string line = OneLine(value);
  // `used` counts the indent and the key. For "name" in the top object that is 2 + 8 = 10, which
  // leaves 100 columns for the value.
  if (!line.empty() && used + line.size() <= LineWidth) {
    out += line;
    return;
  }
  const std::string pad(indent + 2, ' ');
  if (value.is_array()) {
    out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) {
      out += pad;
      Write(value[i], indent + 2, pad.size(), out);
      out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "]";
    return;
  }
  out += "{\n";
  size_t i = 0;
  for (const auto& [key, member] : value.items()) {
    const std::string name = SceneJson(key).dump() + ": ";
    out += pad + name;
    Write(member, indent + 2, pad.size() + name.size(), out);
    out += ++i < value.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + "}";
}
}  // namespace

std::string SceneFileText(const SceneJson& file) {
  std::string out;
  Write(file, 0, 0, out);
  return out + "\n";
}

}  // namespace engine
