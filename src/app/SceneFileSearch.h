#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

// The fields of the first component of that type in a scene or template file (its
// objects, then their children, depth first), or null. For designer tools that read or
// rewrite one component's values in a file.
nlohmann::ordered_json* FindComponentInFile(nlohmann::ordered_json& object, std::string_view type);

}  // namespace app
