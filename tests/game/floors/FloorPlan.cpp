#include "FloorPlan.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

FloorPlan::FloorPlan(std::vector<std::vector<std::string>> floors) {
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
  for (const fs::directory_entry& entry : fs::directory_iterator(gameRoot))
    if (entry.is_directory() && !_floorOf.contains(entry.path().filename().string()))
      problems.push_back("the folder " + entry.path().filename().string() + " has no floor in the plan");
  return problems;
}

// Every include of a game header by a file of another folder; an include by a relative
// path that leaves its folder is a problem of its own, as the check could not see it.
std::vector<FloorPlan::Include> FloorPlan::ReadIncludes(const fs::path& gameRoot, std::vector<std::string>& problems) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  static const std::regex gameHeader(R"(^game/([^/]+)/.+)");
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gameRoot))
    if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  std::vector<Include> found;
  for (const fs::path& path : files) {
    const fs::path relative = fs::relative(path, gameRoot);
    const std::string folder = relative.begin()->string();
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (!std::regex_search(text, match, include)) continue;
      const std::string target = match[1];
      Include seen{relative.generic_string(), line, target, folder, ""};
      if (target.starts_with("..")) {
        problems.push_back(seen.Where() + ": a relative path out of its folder; name the folder (game/<folder>/...)");
        continue;
      }
      std::smatch header;
      if (!std::regex_match(target, header, gameHeader)) continue;
      seen.to = header[1];
      if (seen.to != seen.from) found.push_back(seen);
    }
  }
  return found;
}

FloorPlan::Edges FloorPlan::FolderGraph(const std::vector<Include>& includes) {
  Edges edges;
  for (const Include& include : includes) edges[include.from][include.to].push_back(include);
  return edges;
}

void FloorPlan::CheckFloors(const std::vector<Include>& includes, std::vector<std::string>& problems) const {
  for (const Include& include : includes) {
    const auto from = _floorOf.find(include.from);
    const auto to = _floorOf.find(include.to);
    if (from == _floorOf.end() || to == _floorOf.end()) continue;  // reported as a folder without a floor
    if (to->second > from->second)
      problems.push_back(include.Where() + ": " + include.from + " (floor " + std::to_string(from->second) +
                         ") includes " + include.to + ", a higher floor (" + std::to_string(to->second) + ")");
  }
}

// Each circle of folders once, with one include for each of its steps.
void FloorPlan::CheckCircles(const Edges& edges, std::vector<std::string>& problems) {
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
          const auto start = std::find(path.begin(), path.end(), next);
          std::vector<std::string> circle(start, path.end());
          if (!reported.insert(std::set<std::string>(circle.begin(), circle.end())).second) continue;
          std::ostringstream text;
          text << "a circle of folders:";
          for (size_t i = 0; i < circle.size(); ++i) text << " " << circle[i] << " ->";
          text << " " << next << " (";
          for (size_t i = 0; i < circle.size(); ++i) {
            const std::string& to = i + 1 < circle.size() ? circle[i + 1] : next;
            text << (i ? "; " : "") << edges.at(circle[i]).at(to).front().Where();
          }
          text << ")";
          problems.push_back(text.str());
        }
      }
    }
    path.pop_back();
    marks[folder] = Mark::Done;
  };
  for (const auto& [folder, out] : edges)
    if (marks[folder] == Mark::New) visit(folder);
}

std::string FloorPlan::Table(const fs::path& gameRoot) {
  std::vector<std::string> ignored;
  const Edges edges = FolderGraph(ReadIncludes(gameRoot, ignored));
  std::set<std::string> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(gameRoot))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  std::ostringstream table;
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
