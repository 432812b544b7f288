#pragma once

#include <string>
#include <vector>

namespace app {

// The folders of the assets that hold designer files: the scenes, the templates and the
// data tables.
inline constexpr const char* kDesignerFolders[] = {"scenes", "prefabs", "data"};

// Every designer file of the assets folder as the game names it ("data/shop.json",
// "prefabs/Hive.json", "scenes/Game.json"), folder by folder in the order above and by
// name within a folder.
std::vector<std::string> DesignerFileList();

}  // namespace app
