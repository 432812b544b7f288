/*
 * Reads designer JSON through typed calls that throw a DesignerDataError naming the file and the
 * key instead of passing a bad value on. Load or FromJson puts the tree in one Document on the
 * heap; Section and List give out views that share it, each with a pointer to its node and the
 * path leading there. A typed read goes through Has, which logs the value, then through a check of
 * its kind and, for some, of its range. UnreadKeys and RefuseUnreadKeys compare the tree with that
 * log, so they belong after the last read.
 */
#include "platform/services/DesignerData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"
#include "platform/services/JsonText.h"

namespace engine {

using JsonValue = nlohmann::ordered_json;

// `json` must be a node inside document->root: the view keeps a bare pointer to it, and the shared
// document is what keeps that pointer valid after the view it was taken from is gone.
DesignerData::DesignerData(std::shared_ptr<const Document> document, const JsonValue& json, std::string fileName,
                           std::string path)
    : _document(std::move(document)), _json(&json), _fileName(std::move(fileName)), _path(std::move(path)) {}

// Only a key that exists can be logged, as the log holds addresses of values. It is written even
// by const reads and shared by all views of the document, so two threads must not read one
// document at once without a lock.
void DesignerData::MarkRead(std::string_view key) const {
  if (!_json->is_object()) return;
  if (auto it = _json->find(key); it != _json->end()) _document->read.Add(*it);
}

// The raw tree leaves no trace of which keys the caller looks at, so the whole subtree is logged
// as read.
const JsonValue& DesignerData::Json() const {
  _document->readWhole.Add(*_json);
  return *_json;
}

// A key read again and again (each frame, say) must not grow the log for ever: once it has
// doubled since it was last tidied, it is tidied again.
void DesignerData::ValueLog::Add(const JsonValue& value) {
  _values.push_back(&value);
  // With 20 distinct values the log is tidied at 64 entries, with 50 at 100; the floor of 64
  // spares small logs from constant sorting.
  if (_values.size() >= 64 && _values.size() >= 2 * _sortedSize) Sorted();
}

// Sorting comes first because unique drops only neighbouring duplicates, and because Holds
// searches the result by halves. The reference shows later changes too, so nothing may be added
// while a caller walks it.
const std::vector<const JsonValue*>& DesignerData::ValueLog::Sorted() {
  std::sort(_values.begin(), _values.end());
  _values.erase(std::unique(_values.begin(), _values.end()), _values.end());
  _sortedSize = _values.size();
  return _values;
}

namespace {
using ValueSet = std::vector<const JsonValue*>;

bool Holds(const ValueSet& sorted, const JsonValue& value) {
  return std::binary_search(sorted.begin(), sorted.end(), &value);
}

// Walks down from `json`, whose own path is `prefix` with its closing dot, and gathers the paths
// nobody asked for. If "timer" was read as a section but its "colour" was not, the result is
// "timer.colour"; if "timer" itself was never asked for, it is "timer" alone.
void CollectUnread(const JsonValue& json, const std::string& prefix, const ValueSet& read, const ValueSet& whole,
                   std::vector<std::string>& unread) {
  if (Holds(whole, json)) return;
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      const std::string path = prefix + key;
      if (!Holds(read, value) && !Holds(whole, value)) {
        unread.push_back(path);
        // An unread object is named once, without a further line for each key inside it.
        continue;
      }
      CollectUnread(value, path + ".", read, whole, unread);
    }
  } else if (json.is_array()) {
    // An array's elements are read through List as sections "key[i]."; its plain values
    // with the array itself.
    const std::string array = prefix.substr(0, prefix.size() - 1);
    // For the prefix "pools." the third element is walked with the prefix "pools[2].", the same
    // form List gives its sections, so these names match those in error messages.
    for (size_t i = 0; i < json.size(); ++i)
      if (json[i].is_object()) CollectUnread(json[i], array + "[" + std::to_string(i) + "].", read, whole, unread);
  }
}
}  // namespace

// Walks only this section's subtree, though reads made through any view of the document count. The
// names start from _path, so they are full paths in the file even when asked of a section.
std::vector<std::string> DesignerData::UnreadKeys() const {
  std::vector<std::string> unread;
  CollectUnread(*_json, _path, _document->read.Sorted(), _document->readWhole.Sorted(), unread);
  return unread;
}

void DesignerData::RefuseUnreadKeys() const {
  const std::vector<std::string> unread = UnreadKeys();
  if (unread.empty()) return;
  std::string names;
  // At most five names are spelt out: seven unread keys give five names and " and 2 more".
  for (size_t i = 0; i < unread.size() && i < 5; ++i) names += (i ? ", '" : "'") + unread[i] + "'";
  if (unread.size() > 5) names += " and " + std::to_string(unread.size() - 5) + " more";
  throw DesignerDataError("Designer data " + _fileName + ": the game reads no key " + names +
                          " (misspelt, or left over?)");
}

DesignerData DesignerData::Load(std::string_view relativePath) {
  const std::filesystem::path file = AssetPaths::Resolve(relativePath);
  const std::optional<std::string> text = FileSystem::ReadAllText(file);
  if (!text) throw DesignerDataError("Designer data file " + file.string() + " is missing");
  std::string problem;
  std::optional<JsonValue> json = JsonText::TryParse(*text, problem);
  if (!json) throw DesignerDataError("Designer data file " + file.string() + " is not valid JSON: " + problem);
  return FromJson(std::move(*json), std::string(relativePath));
}

// The reference to the root is taken before the shared pointer is moved away. Moving the pointer
// leaves the Document where it is on the heap, so the reference stays good.
DesignerData DesignerData::FromJson(JsonValue json, std::string fileName) {
  auto document = std::make_shared<Document>();
  document->root = std::move(json);
  const JsonValue& root = document->root;
  return DesignerData(std::move(document), root, std::move(fileName), "");
}

void DesignerData::Fail(std::string_view key, std::string_view problem) const {
  throw DesignerDataError("Designer data " + _fileName + ": key '" + _path + std::string(key) + "' " +
                          std::string(problem));
}

// Asking counts as reading, so an optional key tested here is not reported as unread even if its
// value is never fetched. A section that is not an object has no keys and answers false.
bool DesignerData::Has(std::string_view key) const {
  MarkRead(key);
  return _json->is_object() && _json->contains(key);
}

// The common path of the typed reads: the key must exist, then `check` must accept its kind, and
// only then may the caller convert it. `expected` completes the message "should be ... but is
// ...". The result refers into the shared tree and is no copy.
const JsonValue& DesignerData::Require(std::string_view key, const char* expected,
                                       bool (*check)(const JsonValue&)) const {
  if (!Has(key)) Fail(key, "is missing");
  const JsonValue& value = _json->at(std::string(key));
  if (!check(value)) Fail(key, std::string("should be ") + expected + " but is " + value.dump());
  return value;
}

float DesignerData::Float(std::string_view key) const {
  const double value = Require(key, "a number", [](const JsonValue& v) { return v.is_number(); }).get<double>();
  // Written as a negated <= so that a NaN, for which every such comparison is false, is refused
  // along with infinities and values such as 1e39 that a float cannot hold.
  if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
    Fail(key, "is " + std::to_string(value) + ", too large for a number here");
  return static_cast<float>(value);
}
// The fallback serves only an absent key. A key that is present with the wrong kind of value, null
// included, still throws; the other fallback overloads follow the same rule.
float DesignerData::Float(std::string_view key, float fallback) const { return Has(key) ? Float(key) : fallback; }

int DesignerData::Int(std::string_view key) const {
  const JsonValue& value = Require(key, "a whole number", [](const JsonValue& v) { return v.is_number_integer(); });
  // Read wide and checked, so 2147483648 is refused rather than wrapped round to a
  // negative number.
  constexpr auto lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  // The JSON library keeps unsigned and signed integers apart. Reading 18446744073709551615 as
  // signed 64-bit would give -1 and pass the check, so an unsigned value is compared as unsigned.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                        : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
  if (!fits)
    Fail(key, "is " + value.dump() + ", outside the whole numbers from " + std::to_string(lowest) + " to " +
                  std::to_string(highest));
  return static_cast<int>(value.get<std::int64_t>());
}
int DesignerData::Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }

namespace {
// Stream formatting keeps limits short in messages: 0.5 prints as "0.5", where std::to_string
// would give "0.500000".
std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}
}  // namespace

// Quotes the value from the JSON rather than the converted float. The key must exist, which holds
// because callers have already read it.
void DesignerData::FailRange(std::string_view key, double min, double max) const {
  Fail(key, "is " + _json->at(std::string(key)).dump() + ", outside the range " + Number(min) + " to " + Number(max));
}

float DesignerData::FloatIn(std::string_view key, float min, float max) const {
  const float value = Float(key);
  // Compared after rounding to float, so a limit of 0.1f accepts 0.1 in the file. As a double, 0.1
  // lies just below 0.1f and would be refused.
  if (!(value >= min && value <= max)) FailRange(key, min, max);
  return value;
}
// The fallback is returned as given, without a check against min and max.
float DesignerData::FloatIn(std::string_view key, float min, float max, float fallback) const {
  return Has(key) ? FloatIn(key, min, max) : fallback;
}

float DesignerData::FloatAbove(std::string_view key, float floor) const {
  const float value = Float(key);
  if (!(value > floor)) Fail(key, "is " + _json->at(std::string(key)).dump() + " but must be above " + Number(floor));
  return value;
}

int DesignerData::IntIn(std::string_view key, int min, int max) const {
  const int value = Int(key);
  if (value < min || value > max) FailRange(key, min, max);
  return value;
}
int DesignerData::IntIn(std::string_view key, int min, int max, int fallback) const {
  return Has(key) ? IntIn(key, min, max) : fallback;
}

bool DesignerData::Bool(std::string_view key) const {
  return Require(key, "true or false", [](const JsonValue& v) { return v.is_boolean(); }).get<bool>();
}
bool DesignerData::Bool(std::string_view key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }

std::string DesignerData::String(std::string_view key) const {
  return Require(key, "a text", [](const JsonValue& v) { return v.is_string(); }).get<std::string>();
}
std::string DesignerData::String(std::string_view key, std::string fallback) const {
  return Has(key) ? String(key) : fallback;
}

namespace {
// Gives -1 for a character that is no hex digit, which ParseColour tests before it uses the value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Numbers that fit the game's single-precision floats.
bool IsNumberArray(const JsonValue& v, size_t min, size_t max) {
  if (!v.is_array() || v.size() < min || v.size() > max) return false;
  for (const auto& e : v)
    if (!e.is_number() || !(std::fabs(e.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max())))
      return false;
  return true;
}

bool IsUnitArray(const JsonValue& v, size_t min, size_t max) {
  if (!IsNumberArray(v, min, max)) return false;
  for (const auto& e : v)
    if (e.get<double>() < 0.0 || e.get<double>() > 1.0) return false;
  return true;
}
}  // namespace

Vector2 DesignerData::Vec2(std::string_view key) const {
  const JsonValue& v = Require(key, "an array [x, y]", [](const JsonValue& j) { return IsNumberArray(j, 2, 2); });
  return {v[0].get<float>(), v[1].get<float>()};
}

// A missing third number becomes z = 0, so [3, 4] reads as (3, 4, 0).
Vector3 DesignerData::Vec3(std::string_view key) const {
  const JsonValue& v =
      Require(key, "an array [x, y] or [x, y, z]", [](const JsonValue& j) { return IsNumberArray(j, 2, 3); });
  return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}

// Reports failure through `ok` alone, since the colour returned with it is a plain default. Arrays
// need three or four numbers from 0 to 1, and alpha is 1 where it is left out.
Color DesignerData::ParseColour(const JsonValue& value, bool& ok) {
  ok = false;
  if (IsUnitArray(value, 3, 4)) {
    ok = true;
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() > 3 ? value[3].get<float>() : 1.0f};
  }
  if (!value.is_string()) return {};
  const std::string text = value.get<std::string>();
  if (text.size() != 7 && text.size() != 9) return {};
  if (text[0] != '#') return {};
  float channels[4] = {1, 1, 1, 1};
  // Each pair of digits fills channel i / 2, with i at 1, 3, 5 and, for nine characters, 7.
  // "#FF8000" gives 255, 128 and 0 over 255, about (1, 0.502, 0), and alpha keeps its 1.
  for (size_t i = 1; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return {};  // "#-1-1-1" is no colour
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  ok = true;
  return {channels[0], channels[1], channels[2], channels[3]};
}

Color DesignerData::Colour(std::string_view key) const {
  if (!Has(key)) Fail(key, "is missing");
  bool ok = false;
  const Color c = ParseColour(_json->at(std::string(key)), ok);
  if (!ok) Fail(key, "should be a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] of 0 to 1");
  return c;
}

// The closing dot lets the section's keys be appended directly: "timer." and "colour" make
// "timer.colour" in messages.
DesignerData DesignerData::Section(std::string_view key) const {
  const JsonValue& v = Require(key, "an object", [](const JsonValue& j) { return j.is_object(); });
  return DesignerData(_document, v, _fileName, _path + std::string(key) + ".");
}

// Elements are not checked to be objects. A keyed read on one that is not fails as a missing key;
// a plain value can still be had through Json().
std::vector<DesignerData> DesignerData::List(std::string_view key) const {
  const JsonValue& v = Require(key, "an array", [](const JsonValue& j) { return j.is_array(); });
  std::vector<DesignerData> out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i)
    out.push_back(DesignerData(_document, v[i], _fileName, _path + std::string(key) + "[" + std::to_string(i) + "]."));
  return out;
}

}  // namespace engine
