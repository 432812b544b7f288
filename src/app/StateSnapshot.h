#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The state of a run as JSON, for tests, designers and QA. Field names are a public
// interface: add fields, never rename them.
class StateSnapshot {
 public:
  static nlohmann::ordered_json Build();
  // Only the "scene" list, and in it only the scene root named `root` with everything
  // below it, each object as Build lists it: a look at one part of the screen (the
  // garden under "World"), without building the state of every menu and page.
  static nlohmann::ordered_json BuildOfRoot(const std::string& root);
  // The snapshot as the pretty-printed JSON text Write puts in its file.
  static std::string Text();
  // Writes the snapshot; returns false (with a log line) when the file cannot be written.
  static bool Write(const std::string& path);

 private:
  static void AddEngineState(nlohmann::ordered_json& out);
  static nlohmann::ordered_json SceneObjects(const std::string* onlyRoot = nullptr);
};

}  // namespace app
