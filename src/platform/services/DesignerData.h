#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

// A designer data file could not be used. The message names the file and the key.
class DesignerDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One designer data file (JSON, member order kept) with typed reads that fail loudly:
//   DesignerData world = DesignerData::Load("data/world.json");
//   float total = world.Float("totalGameTime");
//   DesignerData timer = world.Section("timer");
// Colours are "#RRGGBB" / "#RRGGBBAA" strings or [r, g, b, a] arrays of 0..1;
// vectors are [x, y] or [x, y, z] arrays.
class DesignerData {
 public:
  // Loads a file under the assets folder; throws DesignerDataError if it is missing or
  // not valid JSON.
  static DesignerData Load(std::string_view relativePath);
  static DesignerData FromJson(nlohmann::ordered_json json, std::string fileName);

  bool Has(std::string_view key) const;
  float Float(std::string_view key) const;
  float Float(std::string_view key, float fallback) const;
  int Int(std::string_view key) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key) const;
  std::string String(std::string_view key, std::string fallback) const;
  Vector2 Vec2(std::string_view key) const;
  Vector3 Vec3(std::string_view key) const;
  Color Colour(std::string_view key) const;
  DesignerData Section(std::string_view key) const;
  // The elements of an array member, each as its own section ("key[3]" in messages).
  std::vector<DesignerData> List(std::string_view key) const;
  const nlohmann::ordered_json& Json() const { return _json; }
  const std::string& FileName() const { return _fileName; }
  const std::string& Path() const { return _path; }

  static Color ParseColour(const nlohmann::ordered_json& value, bool& ok);

 private:
  DesignerData(nlohmann::ordered_json json, std::string fileName, std::string path);
  const nlohmann::ordered_json& Require(std::string_view key, const char* expected,
                                        bool (*check)(const nlohmann::ordered_json&)) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

  nlohmann::ordered_json _json;
  std::string _fileName;
  std::string _path;  // where this section sits in the file, such as "timer." or "pools[2]."
};

}  // namespace engine
