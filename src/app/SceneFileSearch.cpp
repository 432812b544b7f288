/*
 * Searches a scene tree recursively for a component by type, looking at an object's own components
 * before its children.
 */
#include "app/SceneFileSearch.h"

namespace app {

nlohmann::ordered_json* FindComponentInFile(nlohmann::ordered_json& object, std::string_view type) {
  if (object.contains("components") && object["components"].is_array())
    for (nlohmann::ordered_json& component : object["components"])
      if (component.is_object() && component.value("type", "") == type) return &component;
  if (object.contains("children") && object["children"].is_array())
    for (nlohmann::ordered_json& child : object["children"])
      if (nlohmann::ordered_json* found = FindComponentInFile(child, type)) return found;
  return nullptr;
}

}  // namespace app
