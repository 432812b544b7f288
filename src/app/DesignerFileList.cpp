/*
 * Lists the .json files lying directly in each designer folder; subfolders are not searched.
 */
#include "app/DesignerFileList.h"

#include <algorithm>
#include <filesystem>

#include "platform/services/AssetPaths.h"

namespace app {

std::vector<std::string> DesignerFileList() {
  std::vector<std::string> all;
  for (const char* folder : kDesignerFolders) {
    std::vector<std::string> files;
    std::error_code error;
    // With an error code passed, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve(folder), error))
      if (entry.is_regular_file(error) && entry.path().extension() == ".json")
        files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    // Directory order is unspecified, so each folder is sorted by itself, which keeps the folders'
    // own order.
    std::sort(files.begin(), files.end());
    all.insert(all.end(), files.begin(), files.end());
  }
  return all;
}

}  // namespace app
