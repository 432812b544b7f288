#include "app/SceneReload.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/DesignerFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"

namespace app {

namespace {

// Logs every problem and shows them in a box; the running scene stays.
void Refuse(const std::string& name, const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) {
    engine::LogStream::Emit(engine::LogType::Error, problem);
    text += problem + "\n";
  }
  engine::LogStream::Emit(engine::LogType::Error, "The scene \"" + name + "\" was not reloaded: " +
                                                      std::to_string(problems.size()) + " problem(s) above");
  engine::Application::Services().ShowErrorMessage("\"" + name + "\" was not reloaded", text);
}

}  // namespace

bool ReloadActiveScene() {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  const std::string name = scenes.ActiveScene().Name();
  engine::SceneFiles& files = DesignerFiles();
  // Templates are read again too; copies already made from the old ones keep them.
  files.ForgetTemplates();
  const std::string file = "scenes/" + name + ".json";
  const std::filesystem::path path = engine::AssetPaths::Resolve(file);
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    std::vector<std::string> problems;
    for (const engine::SceneProblem& problem : files.Check(file)) problems.push_back(problem.Text());
    if (!problems.empty()) {
      Refuse(name, problems);
      return false;
    }
  } else if (files.HasBuiltScene(file)) {
    // The scene came from its file, which is gone (deleted, moved, a folder renamed):
    // building it again would end the game.
    Refuse(name, {file + ": the file is missing (looked for " + path.string() + ")"});
    return false;
  }
  engine::LogStream::Emit(engine::LogType::Log, "Reloading the scene \"" + name + "\" from its files");
  scenes.LoadScene(name);
  return true;
}

}  // namespace app
