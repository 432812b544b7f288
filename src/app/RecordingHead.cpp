/*
 * Writes and reads the first line of a recording as one JSON object. ToJson leaves out the
 * density, build type and day when they are unset, and Parse leaves a field that may be missing at
 * the value the head already has. Parse checks field by field and returns the first problem found.
 * Fields read before a problem stay in the head, so a caller must not use the head after one.
 * ParseToday and ParseData handle the nested parts, and ParseData takes only names that pass
 * IsPlainFileName.
 */
#include "app/RecordingHead.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/RunOptions.h"
#include "game/world/GameController.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/Base64.h"

namespace app {

using Json = nlohmann::json;

nlohmann::ordered_json RecordingHead::ToJson() const {
  nlohmann::ordered_json j;
  j["recording"] = kMagic;
  j["version"] = version;
  j["seed"] = seed;
  j["frameTime"] = frameTime;
  j["scene"] = scene;
  j["screen"] = {{"width", screenWidth}, {"height", screenHeight}};
  // An unset density must be left out, not written as 0, because Parse refuses a "dpi" of 0.
  if (screenDpi > 0) j["screen"]["dpi"] = screenDpi;
  j["internet"] = internetReachable;
  if (!buildType.empty()) j["buildType"] = buildType;
  if (today) j["today"] = {{"year", today->year}, {"month", today->month}, {"day", today->day}};
  // Makes an empty list when there are no files; without it "data" would be missing or null, and
  // ParseData refuses null.
  j["data"] = nlohmann::ordered_json::array();
  // The bytes of a file may be no valid UTF-8, which a JSON string has to be, so they go in as
  // base64.
  for (const DataFile& file : data)
    j["data"].push_back({{"file", file.name}, {"base64", engine::Base64::Encode(file.bytes)}});
  return j;
}

// Refusing a leading '.' also rules out "." and "..", and the separators '/', '\' and ':' are not
// in the allowed set: "save.json" passes, "../save.json" and "a/b" do not.
bool RecordingHead::IsPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-'; });
}

namespace {

std::string ParseToday(const Json& j, RecordingHead& head) {
  const auto part = [&](const char* key, int low, int high, int& out) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return false;
    // Compared as 64 bits before it is narrowed; cut to an int first, a month of 4294967297 could
    // turn into 1 and pass.
    const int64_t value = j[key].get<int64_t>();
    if (value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
  };
  engine::CalendarDate date;
  if (!part("year", 1, 9999, date.year) || !part("month", 1, 12, date.month) || !part("day", 1, 31, date.day))
    return "its \"today\" needs a \"year\" (1 to 9999), a \"month\" (1 to 12) and a \"day\" (1 to 31)";
  // Set only once all three parts have passed, so the head never gets half a date.
  head.today = date;
  return {};
}

std::string ParseData(const Json& list, RecordingHead& head) {
  if (!list.is_array()) return "its \"data\" is not a list of files";
  size_t total = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const std::string where = "data file " + std::to_string(i);
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() || !entry.contains("base64") ||
        !entry["base64"].is_string())
      return where + " needs a \"file\" name and its \"base64\" bytes";
    const std::string name = entry["file"].get<std::string>();
    if (!RecordingHead::IsPlainFileName(name))
      return where + " is named " + entry["file"].dump() +
             "; a data file is a plain name of letters, digits, '.', '_' and '-', never a path";
    // Two entries with one name would stand for the same file, and one content would replace the
    // other.
    if (std::any_of(head.data.begin(), head.data.end(), [&](const auto& f) { return f.name == name; }))
      return where + " names \"" + name + "\" a second time";
    const auto bytes = engine::Base64::Decode(entry["base64"].get<std::string>());
    if (!bytes) return where + " (\"" + name + "\") is not valid base64";
    // The total counts this file before the check, so the list is refused at the file that goes
    // over. Four files of 1048576 bytes make exactly 4194304 and pass; one more byte in a fifth
    // does not.
    total += bytes->size();
    if (bytes->size() > RecordingHead::kMaxDataFileBytes || total > RecordingHead::kMaxDataBytes)
      return where + " (\"" + name + "\") makes the data larger than a save and a log can be";
    head.data.push_back({name, std::string(bytes->begin(), bytes->end())});
  }
  return {};
}

}  // namespace

std::string RecordingHead::Parse(const Json& j, RecordingHead& head) {
  // Reading a missing key of a const JSON object with [] is undefined, so here and below
  // `contains` has to come first. A "recording" that is not a string compares unequal and is
  // refused too.
  if (!j.is_object() || !j.contains("recording") || j["recording"] != kMagic)
    return "its first line is not the head of a Honey Flick recording";
  if (j.contains("version") && j["version"].is_string()) head.version = j["version"].get<std::string>();
  // The parser stores whole numbers without a minus sign as unsigned, so -1 and 1.0 both fail
  // here. 4294967295 is the largest seed that passes.
  if (!j.contains("seed") || !j["seed"].is_number_unsigned() || j["seed"].get<uint64_t>() > UINT32_MAX)
    return "its \"seed\" is not a whole number from 0 to " + std::to_string(UINT32_MAX);
  head.seed = j["seed"].get<uint32_t>();
  // Whole numbers count as well, so 1 is a frame of one second. A NaN would slip through both
  // range comparisons, hence the separate test for a finite value.
  if (!j.contains("frameTime") || !j["frameTime"].is_number() || !std::isfinite(j["frameTime"].get<double>()) ||
      j["frameTime"].get<double>() < RunOptions::kMinFrameTime ||
      j["frameTime"].get<double>() > RunOptions::kMaxFrameTime)
    return "its \"frameTime\" is not a number of seconds from " + std::to_string(RunOptions::kMinFrameTime) + " to " +
           std::to_string(RunOptions::kMaxFrameTime);
  head.frameTime = j["frameTime"].get<double>();
  if (!j.contains("scene") || !j["scene"].is_string() || j["scene"].get<std::string>().empty())
    return "it names no \"scene\" to start in";
  head.scene = j["scene"].get<std::string>();
  const auto side = [&](const char* key, int& out) {
    const Json* screen = j.contains("screen") && j["screen"].is_object() ? &j["screen"] : nullptr;
    if (!screen || !screen->contains(key) || !(*screen)[key].is_number_integer()) return false;
    const int64_t value = (*screen)[key].get<int64_t>();
    if (value < 1 || value > kMaxScreenSide) return false;
    out = static_cast<int>(value);
    return true;
  };
  if (!side("width", head.screenWidth) || !side("height", head.screenHeight))
    return "its \"screen\" needs a \"width\" and a \"height\" in pixels from 1 to " + std::to_string(kMaxScreenSide);
  // `at` cannot throw here: both sides were just read from "screen", so it is there and is an
  // object.
  if (const Json& screen = j.at("screen"); screen.contains("dpi")) {
    const bool valid =
        screen["dpi"].is_number() && screen["dpi"].get<double>() > 0 && screen["dpi"].get<double>() <= kMaxDpi;
    if (!valid) return "its \"screen\" has a \"dpi\" that is not a density from above 0 to " + std::to_string(kMaxDpi);
    head.screenDpi = screen["dpi"].get<float>();
  }
  if (j.contains("internet")) {
    if (!j["internet"].is_boolean()) return "its \"internet\" is not true or false";
    head.internetReachable = j["internet"].get<bool>();
  }
  if (j.contains("buildType")) {
    // Serves only to test the name; the head keeps the text itself.
    game::GameController::BuildType type{};
    if (!j["buildType"].is_string() || !engine::TryParseEnum(j["buildType"].get<std::string>(), type))
      return "its \"buildType\" is not one of " + engine::EnumNameList<game::GameController::BuildType>();
    head.buildType = j["buildType"].get<std::string>();
  }
  if (j.contains("today"))
    if (std::string problem = ParseToday(j["today"], head); !problem.empty()) return problem;
  if (j.contains("data")) return ParseData(j["data"], head);
  return {};
}

}  // namespace app
