#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The floors of the game's folders, lowest first, and the check of a source tree against
// them. A folder may include its own floor and the floors below it; no include climbs,
// and no folders include each other, directly or around a circle.
class FloorPlan {
 public:
  explicit FloorPlan(std::vector<std::vector<std::string>> floors);

  // Every problem of the tree under `gameRoot` (the folder holding the game's folders),
  // each naming the file, its line and the include. Empty when the tree keeps the plan.
  std::vector<std::string> Check(const std::filesystem::path& gameRoot) const;

  // Which folders include which, as "from -> to (includes), ..." lines, for the record.
  static std::string Table(const std::filesystem::path& gameRoot);

 private:
  // One include of one game folder's file by another folder's.
  struct Include {
    std::string file;  // relative to the game root
    int line = 0;
    std::string text;  // as written between the quotes
    std::string from;
    std::string to;
    std::string Where() const;
  };
  using Edges = std::map<std::string, std::map<std::string, std::vector<Include>>>;

  static std::vector<Include> ReadIncludes(const std::filesystem::path& gameRoot, std::vector<std::string>& problems);
  static Edges FolderGraph(const std::vector<Include>& includes);
  void CheckFloors(const std::vector<Include>& includes, std::vector<std::string>& problems) const;
  static void CheckCircles(const Edges& edges, std::vector<std::string>& problems);

  std::map<std::string, int> _floorOf;
};

}  // namespace testing_support
