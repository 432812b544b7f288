#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace app {

// The designer files a start in `scene` reads while it builds the scene, for a worker
// thread to parse ahead: the data tables and the sprite manifest, the scene's own file,
// then every template. Listed in the order the build asks for them, as far as that is
// known; a template the scene never places is parsed for nothing, on the other core.
std::vector<std::filesystem::path> StartFiles(std::string_view scene);

}  // namespace app
