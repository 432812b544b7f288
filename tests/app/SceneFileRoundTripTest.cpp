#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DesignerFiles.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/SceneFiles.h"
#include "platform/services/Application.h"
#include "platform/services/AssetPaths.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneJson;

class SceneFileRoundTripTest : public testing_support::EngineFixture {
 protected:
  SceneJson BuildAndWrite(const SceneJson& file, const std::string& name) {
    auto scene = std::make_unique<engine::Scene>(name);
    Engine().Scenes().BuildInto(*scene, [&] { app::DesignerFiles().BuildScene(file, name); });
    std::vector<engine::GameObject*> tops;
    for (engine::Transform* root : scene->Roots()) tops.push_back(root->GetGameObject());
    std::vector<engine::SceneProblem> problems;
    SceneJson written = app::DesignerFiles().WriteScene(tops, name, &problems);
    for (const auto& problem : problems) ADD_FAILURE() << problem.Text();
    _kept.push_back(std::move(scene));
    return written;
  }
  // A template's file on its own, built and written back as the template's own object.
  SceneJson BuildAndWriteTemplate(const SceneJson& file, const std::string& name) {
    engine::GameObject* root = app::DesignerFiles().BuildTemplate(file, name);
    std::vector<engine::SceneProblem> problems;
    SceneJson written = app::DesignerFiles().WriteTemplate(*root, name, &problems);
    for (const auto& problem : problems) ADD_FAILURE() << problem.Text();
    return written;
  }

  std::vector<std::unique_ptr<engine::Scene>> _kept;
};

// Every shipped scene, loaded and written back, loads and writes back to the same file:
// the same objects, the same fields, the same placed templates with the same overrides.
TEST_F(SceneFileRoundTripTest, EveryShippedSceneWritesBackTheSame) {
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve("scenes"))) {
    const std::string name = "scenes/" + entry.path().filename().string();
    SCOPED_TRACE(name);
    const SceneJson first = BuildAndWrite(engine::SceneFiles::ReadFile(name), name);
    const SceneJson second = BuildAndWrite(first, name);
    // The texts are cut at 2000 characters for the failure message alone; the comparison covers
    // the whole JSON.
    EXPECT_EQ(first, second) << first.dump(1).substr(0, 2000) << "\n---\n" << second.dump(1).substr(0, 2000);
  }
}

// Every shipped template on its own, loaded and written back, loads and writes back to
// the same file: its objects, their fields, the templates it places and their overrides.
TEST_F(SceneFileRoundTripTest, EveryShippedTemplateWritesBackTheSame) {
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve("prefabs"))) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = "prefabs/" + entry.path().filename().string();
    SCOPED_TRACE(name);
    const SceneJson first = BuildAndWriteTemplate(engine::SceneFiles::ReadFile(name), name);
    const SceneJson second = BuildAndWriteTemplate(first, name);
    EXPECT_EQ(first, second) << first.dump(1).substr(0, 2000) << "\n---\n" << second.dump(1).substr(0, 2000);
  }
}

}  // namespace
