/*
 * Reloads the running scene by name, but only once its file has passed a check. Templates are
 * forgotten first, then the file is checked, and any problem ends the call before the scene
 * manager is asked for anything.
 */
#include "app/SceneReload.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/DesignerFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"

namespace app {

bool ReloadActiveScene() {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  const std::string name = scenes.ActiveScene().Name();
  // The old templates are dropped even when the check below then refuses the reload.
  engine::SceneFiles& files = DesignerFiles();
  // Templates are read again too; copies already made from the old ones keep them.
  files.ForgetTemplates();
  const std::string file = "scenes/" + name + ".json";
  // A scene without a file skips the check and goes straight to loading.
  if (std::filesystem::exists(engine::AssetPaths::Resolve(file))) {
    const std::vector<engine::SceneProblem> problems = files.Check(file);
    if (!problems.empty()) {
      // Each problem gets its own log line, while the box shows them all together: two problems
      // give three log lines and one box.
      std::string text;
      for (const engine::SceneProblem& problem : problems) {
        engine::LogStream::Emit(engine::LogType::Error, problem.Text());
        text += problem.Text() + "\n";
      }
      engine::LogStream::Emit(engine::LogType::Error, "The scene \"" + name + "\" was not reloaded: " +
                                                          std::to_string(problems.size()) + " problem(s) above");
      engine::Application::Services().ShowErrorMessage("\"" + name + "\" was not reloaded", text);
      return false;
    }
  }
  engine::LogStream::Emit(engine::LogType::Log, "Reloading the scene \"" + name + "\" from its files");
  scenes.LoadScene(name);
  return true;
}

}  // namespace app
