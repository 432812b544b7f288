#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
  // The same, refused when outside [min, max] (both ends included), so a negative count
  // or a pool of a million bees is a designer error naming the file and the key.
  float FloatIn(std::string_view key, float min, float max) const;
  float FloatIn(std::string_view key, float min, float max, float fallback) const;
  // Above `floor` (which itself is refused), such as a duration that must be above 0.
  float FloatAbove(std::string_view key, float floor) const;
  int IntIn(std::string_view key, int min, int max) const;
  int IntIn(std::string_view key, int min, int max, int fallback) const;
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
  // The raw JSON; everything below counts as read (see UnreadKeys).
  const nlohmann::ordered_json& Json() const;
  const std::string& FileName() const { return _fileName; }
  const std::string& Path() const { return _path; }

  static Color ParseColour(const nlohmann::ordered_json& value, bool& ok);

  // The keys of the whole file that no read (nor Has) of this section or any section
  // taken from it has asked for, such as "timer.colour" or "scene": misspelt or left
  // over. RefuseUnreadKeys throws DesignerDataError naming the first few.
  std::vector<std::string> UnreadKeys() const;
  void RefuseUnreadKeys() const;

 private:
  // One file's tree, shared by every section taken from it, with the log of which of its
  // values were asked for: each value read (or asked about with Has), and each value whose
  // whole subtree was handed out raw. A value is logged by its place in the tree, which
  // never moves, so a read costs no key text.
  class ValueLog {
   public:
    void Add(const nlohmann::ordered_json& value);
    // Each value once, in address order.
    const std::vector<const nlohmann::ordered_json*>& Sorted();

   private:
    std::vector<const nlohmann::ordered_json*> _values;
    size_t _sortedSize = 0;
  };
  struct Document {
    nlohmann::ordered_json root;
    mutable ValueLog read;
    mutable ValueLog readWhole;
  };
  DesignerData(std::shared_ptr<const Document> document, const nlohmann::ordered_json& json, std::string fileName,
               std::string path);
  void MarkRead(std::string_view key) const;
  const nlohmann::ordered_json& Require(std::string_view key, const char* expected,
                                        bool (*check)(const nlohmann::ordered_json&)) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
  [[noreturn]] void FailRange(std::string_view key, double min, double max) const;

  std::shared_ptr<const Document> _document;
  const nlohmann::ordered_json* _json;
  std::string _fileName;
  std::string _path;  // where this section sits in the file, such as "timer." or "pools[2]."
};

}  // namespace engine
