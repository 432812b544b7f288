#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneProblem.h"

namespace engine {

class AssetResolver;
class Component;
class ComponentRegistry;
class GameObject;
class Scene;

// Scenes (assets/scenes/<Name>.json) and templates (assets/prefabs/<name>.json) as
// designer files: one loader that builds a file whole or refuses it whole, and one
// writer. docs/scene-files.md describes the format.
//
//   engine.Module<SceneFiles>().BuildScene("scenes/Game.json");   // in a scene's builder
class SceneFiles : public EngineModule {
 public:
  SceneFiles();
  ~SceneFiles() override;

  // How asset names (sprites, sounds, fonts) are found; the engine's own resolver looks
  // only at files.
  void SetAssets(std::shared_ptr<const AssetResolver> assets);
  const AssetResolver& Assets() const { return *_assets; }

  // Builds a scene file's objects into the scene being built. Throws SceneFileError with
  // every problem found, and then nothing of the file is left.
  void BuildScene(std::string_view file);
  void BuildScene(const SceneJson& scene, const std::string& fileName);
  // A scene has been built here from this file ("scenes/Game.json") during the run.
  bool HasBuiltScene(std::string_view file) const { return _builtScenes.contains(file); }
  // A template by name ("Honey" is prefabs/Honey.json), built into the template scene the
  // first time it is asked for. Throws SceneFileError.
  GameObject* Template(std::string_view name);
  // A template's file held in memory, built into the template scene without becoming
  // known by a name (tools, the format's own round trip). Throws SceneFileError with
  // every problem found, and then nothing of it is left.
  GameObject* BuildTemplate(const SceneJson& json, const std::string& fileName);
  // Makes an object of the template scene known as the template of that name, as if it
  // had been read from prefabs/<name>.json (templates made in code, tools).
  void AddTemplate(const std::string& name, GameObject* root);
  // The name of a template built here, or "" for any other object.
  std::string TemplateNameOf(const GameObject* object) const;

  // Sets designer fields of a live component as a file would, for objects made in code
  // (tests, tools): {"_totalGameTime": 10, "_spawnPoints": ["Spawn Point (0)"]}. References
  // are paths from the top objects of the component's scene. Throws SceneFileError, with
  // `origin` as the file, when any field is refused.
  void ReadFields(Component& component, const SceneJson& fields, const std::string& origin = "(fields)");

  // Every problem of a scene or template file ("scenes/Game.json", "prefabs/Honey.json"),
  // built aside and thrown away.
  std::vector<SceneProblem> Check(std::string_view file);

  // The designer file of a scene's top objects, or of a template's object. Problems
  // (references leading out of the file) go to `problems` when given.
  SceneJson WriteScene(const std::vector<GameObject*>& tops, const std::string& fileName,
                       std::vector<SceneProblem>* problems = nullptr) const;
  SceneJson WriteTemplate(const GameObject& root, const std::string& fileName,
                          std::vector<SceneProblem>* problems = nullptr) const;

  // Templates are read from their files again the next time they are asked for (F5).
  // Objects already copied from the old ones keep them: old templates stay in the
  // template scene.
  void ForgetTemplates();

  // Reads a designer file under assets/; throws SceneFileError when it is missing or
  // not JSON.
  static SceneJson ReadFile(std::string_view file);

  // A data asset: a designer file under assets/ ("data/shop.json") that holds one
  // settings struct, written with the members and field kinds of docs/scene-files.md
  // (sprites, templates by name, tables...), and an "about" note for the designers.
  // Read onto `value`, or refused whole with every problem (SceneFileError). A data asset
  // names no scene objects.
  template <class S>
  void ReadDataAsset(std::string_view file, S& value) {
    S read = value;
    ReadData(file, [&read](const SceneJson& json, ReadContext& context) {
      FieldCodec<S>::Read(json, read, context, FieldOptions{});
    });
    value = std::move(read);
  }

 private:
  GameObject* TemplateFor(std::string_view name, ReadContext& asking);
  // Builds a template's object from its file's JSON; null, with the problems in
  // `shared`, when refused.
  GameObject* BuildTemplateObject(const SceneJson& json, const std::string& fileName, ReadContext::Shared& shared);
  void ReadData(std::string_view file, const std::function<void(const SceneJson&, ReadContext&)>& read);

  std::shared_ptr<const AssetResolver> _assets;
  std::map<std::string, GameObject*, std::less<>> _templates;
  std::map<const GameObject*, std::string> _templateNames;
  std::vector<std::string> _building;  // templates being built, to catch one placing itself
  std::set<std::string, std::less<>> _builtScenes;
};

}  // namespace engine
