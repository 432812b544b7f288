#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The state of a run as JSON, for tests, designers and QA. Field names are a public
// interface: add fields, never rename them.
class StateSnapshot {
 public:
  static nlohmann::ordered_json Build();
  // The snapshot as the pretty-printed JSON text Write puts in its file.
  static std::string Text();
  // Writes the snapshot; returns false (with a log line) when the file cannot be written.
  static bool Write(const std::string& path);

 private:
  static void AddEngineState(nlohmann::ordered_json& out);
  static nlohmann::ordered_json SceneObjects();
};

}  // namespace app
