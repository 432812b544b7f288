/*
 * Checks the game's source folders against a plan that gives each folder a floor: a file may
 * include headers from its own floor or a lower one, not from a higher one. Check reads the
 * include lines as plain text, tests them against the floors, searches the graph of folders for
 * circles and names folders the plan lacks. It gathers everything as sentences in one list, and an
 * empty list means the plan is kept. Table prints the same graph as a listing without judging it.
 */
#include "FloorPlan.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// What a line includes, as written between its quotes or angle brackets.
std::optional<std::string> IncludedBy(std::string_view line) {
  // Works on the text of one line without a preprocessor, so an include in an inactive #if branch
  // counts too, while one behind "//" does not because the line must begin with "#". For example,
  // "#  include <game/world/Hive.h>" gives "game/world/Hive.h".
  line = SkipSpaces(line);
  if (!line.starts_with('#')) return std::nullopt;
  line = SkipSpaces(line.substr(1));
  if (!line.starts_with("include")) return std::nullopt;
  line = SkipSpaces(line.substr(std::string_view("include").size()));
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const char close = line.front() == '"' ? '"' : '>';
  // The search starts at 1 because the opening quote at 0 is the same character as the closing
  // one.
  const size_t end = line.find(close, 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(1, end - 1));
}

// The game folder a header is in: "world" for "game/world/Hive.h".
std::optional<std::string> GameFolderOf(std::string_view header) {
  if (!header.starts_with("game/")) return std::nullopt;
  header.remove_prefix(std::string_view("game/").size());
  const size_t slash = header.find('/');
  // Leaves out "game/Main.h", which is in no folder, and malformed paths such as "game//Hive.h" or
  // "game/world/".
  if (slash == 0 || slash == std::string_view::npos || slash + 1 == header.size()) return std::nullopt;
  return std::string(header.substr(0, slash));
}
}  // namespace

FloorPlan::FloorPlan(std::vector<std::vector<std::string>> floors) {
  // The position in the outer list is the floor number, with 0 the lowest. A folder listed twice
  // ends on the later floor.
  for (size_t floor = 0; floor < floors.size(); ++floor)
    for (const std::string& folder : floors[floor]) _floorOf[folder] = static_cast<int>(floor);
}

std::string FloorPlan::Include::Where() const {
  return file + ":" + std::to_string(line) + " includes \"" + text + "\"";
}

std::vector<std::string> FloorPlan::Check(const fs::path& gameRoot) const {
  std::vector<std::string> problems;
  const std::vector<Include> includes = ReadIncludes(gameRoot, problems);
  CheckFloors(includes, problems);
  CheckCircles(FolderGraph(includes), problems);
  // Goes by the folders on disk, so one without any includes must have a floor as well.
  for (const fs::directory_entry& entry : fs::directory_iterator(gameRoot))
    if (entry.is_directory() && !_floorOf.contains(entry.path().filename().string()))
      problems.push_back("the folder " + entry.path().filename().string() + " has no floor in the plan");
  return problems;
}

// Every include of a game header by a file of another folder; an include by a relative
// path that leaves its folder is a problem of its own, as the check could not see it.
std::vector<FloorPlan::Include> FloorPlan::ReadIncludes(const fs::path& gameRoot, std::vector<std::string>& problems) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gameRoot))
    if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
      files.push_back(entry.path());
  // Directory iteration has no fixed order. Sorting keeps the messages in the same order from run
  // to run, and with them the include chosen to stand for each step of a circle.
  std::sort(files.begin(), files.end());

  std::vector<Include> found;
  for (const fs::path& path : files) {
    const fs::path relative = fs::relative(path, gameRoot);
    // The first part of the relative path: "world" for world/Hive.h. For a file directly in the
    // root it is the file's own name.
    const std::string folder = relative.begin()->string();
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      const std::optional<std::string> target = IncludedBy(text);
      if (!target) continue;
      Include seen{relative.generic_string(), line, *target, folder, ""};
      if (target->starts_with("..")) {
        problems.push_back(seen.Where() + ": a relative path out of its folder; name the folder (game/<folder>/...)");
        continue;
      }
      const std::optional<std::string> to = GameFolderOf(*target);
      if (!to) continue;
      seen.to = *to;
      // Includes within one folder are left out, so the graph has no edge from a folder to itself.
      if (seen.to != seen.from) found.push_back(seen);
    }
  }
  return found;
}

FloorPlan::Edges FloorPlan::FolderGraph(const std::vector<Include>& includes) {
  Edges edges;
  // A list comes into being only with its first include, so no edge has an empty list;
  // CheckCircles relies on that when it takes the front one.
  for (const Include& include : includes) edges[include.from][include.to].push_back(include);
  return edges;
}

void FloorPlan::CheckFloors(const std::vector<Include>& includes, std::vector<std::string>& problems) const {
  for (const Include& include : includes) {
    const auto from = _floorOf.find(include.from);
    const auto to = _floorOf.find(include.to);
    if (from == _floorOf.end() || to == _floorOf.end()) continue;  // reported as a folder without a floor
    // Equal floors pass: a folder on floor 1 may include another on floor 1 but not one on floor
    // 2. Circles among folders of one floor are left to CheckCircles.
    if (to->second > from->second)
      problems.push_back(include.Where() + ": " + include.from + " (floor " + std::to_string(from->second) +
                         ") includes " + include.to + ", a higher floor (" + std::to_string(to->second) + ")");
  }
}

// Each circle of folders once, with one include for each of its steps.
void FloorPlan::CheckCircles(const Edges& edges, std::vector<std::string>& problems) {
  // A depth-first search: OnPath marks the folders of the current chain, Done those fully
  // explored. New comes first and so has the value 0, which is what marks[...] gives a folder it
  // has not met.
  enum class Mark { New, OnPath, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::set<std::set<std::string>> reported;

  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    marks[folder] = Mark::OnPath;
    path.push_back(folder);
    const auto out = edges.find(folder);
    if (out != edges.end()) {
      for (const auto& [next, through] : out->second) {
        if (marks[next] == Mark::New) {
          visit(next);
        } else if (marks[next] == Mark::OnPath) {
          // The circle is the tail of the path from `next` on. With the path a, b, c and an
          // include from c to b, it is b, c and is printed as "b -> c -> b".
          const auto start = std::find(path.begin(), path.end(), next);
          std::vector<std::string> circle(start, path.end());
          // Circles are compared as sets of folders, so one found again from another starting
          // point is not repeated. Two different circles through exactly the same folders also
          // count as one.
          if (!reported.insert(std::set<std::string>(circle.begin(), circle.end())).second) continue;
          std::ostringstream text;
          text << "a circle of folders:";
          for (size_t i = 0; i < circle.size(); ++i) text << " " << circle[i] << " ->";
          text << " " << next << " (";
          for (size_t i = 0; i < circle.size(); ++i) {
            // The last folder has no successor in the list; its step leads back to `next`. Each
            // step follows an edge the search has taken or is looking at, so at() finds it.
            const std::string& to = i + 1 < circle.size() ? circle[i + 1] : next;
            text << (i ? "; " : "") << edges.at(circle[i]).at(to).front().Where();
          }
          text << ")";
          problems.push_back(text.str());
        }
      }
    }
    path.pop_back();
    // A finished folder is not entered again, so the search ends and visits each folder once.
    marks[folder] = Mark::Done;
  };
  // Starting from each unvisited folder reaches separate parts of the graph too. Folders without
  // outgoing edges are not keys here, but they cannot be part of a circle.
  for (const auto& [folder, out] : edges)
    if (marks[folder] == Mark::New) visit(folder);
}

std::string FloorPlan::Table(const fs::path& gameRoot) {
  // ReadIncludes needs a place for its problems; the listing does not show them.
  std::vector<std::string> ignored;
  const Edges edges = FolderGraph(ReadIncludes(gameRoot, ignored));
  std::set<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(gameRoot))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  std::ostringstream table;
  // The names come from the disk and are sorted by the set, so a folder that includes nothing from
  // others still gets a line, ending in "->". The number in brackets is how many include lines
  // lead to that folder.
  for (const std::string& folder : folders) {
    table << folder << " ->";
    const auto out = edges.find(folder);
    if (out != edges.end()) {
      const char* separator = " ";
      for (const auto& [to, through] : out->second) {
        table << separator << to << " (" << through.size() << ")";
        separator = ", ";
      }
    }
    table << "\n";
  }
  return table.str();
}

}  // namespace testing_support
