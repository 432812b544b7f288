#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

namespace engine {

// How a scene comes about: an optional loader that runs a slice of work per frame and
// returns how far it has got (0..1), then a builder that makes the scene's objects.
// Hooks of the built objects run when the scene goes live, after the builder returns,
// so a builder can set every designer field before Awake. A builder that throws refuses
// the scene: what it built is thrown away and the scene before it stays active.
struct SceneDefinition {
  std::function<float()> loadStep;
  std::function<void(Scene&)> build;
};

class SceneManager {
 public:
  void Register(const std::string& name, SceneDefinition definition);
  bool IsRegistered(const std::string& name) const { return _definitions.count(name) > 0; }

  // Replaces the active scene at the next frame's scene-load step.
  void LoadScene(const std::string& name);
  // Loads in the background; see AsyncOperation.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  Scene& ActiveScene() { return *_active; }
  Scene& PersistentScene() { return _persistent; }
  // Holds prefabs: objects that are copied, never run.
  Scene& TemplateScene() { return _templates; }
  // Where new objects go: the scene being built, else the active scene.
  Scene* CreationScene();
  // Builds prefabs into the template scene: objects made inside `make` go there.
  template <class Make>
  GameObject* BuildTemplate(Make&& make) {
    return BuildInto(_templates, std::forward<Make>(make));
  }
  // Objects made inside `make` go to `scene` (a scene of the caller's, never live).
  template <class Make>
  auto BuildInto(Scene& scene, Make&& make) {
    BuildingScope scope(_building, &scene);
    return make();
  }

  // Why the last scene that was asked for was refused; empty when it was built.
  const std::string& LastLoadError() const { return _lastLoadError; }

  SceneManager() { _persistent._live = true; }

  // Engine side: advances pending loads; called once per frame.
  void Step();
  // Engine side: makes the first scene live at once (start-up and tests); false when
  // it was refused (LastLoadError() says why).
  bool ActivateNow(const std::string& name);
  void Shutdown();

 private:
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    bool loaded = false;
  };
  // False, with the message logged and kept, when the scene's builder refused it.
  bool Activate(const std::string& name);

  // Points `_building` at a scene for a block, and back even when the block throws.
  class BuildingScope {
   public:
    BuildingScope(Scene*& building, Scene* scene) : _building(building), _previous(building) { _building = scene; }
    ~BuildingScope() { _building = _previous; }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

   private:
    Scene*& _building;
    Scene* _previous;
  };

  std::map<std::string, SceneDefinition> _definitions;
  std::vector<PendingLoad> _pending;
  std::unique_ptr<Scene> _activeOwned = std::make_unique<Scene>("Untitled");
  Scene* _active = _activeOwned.get();
  Scene _persistent{"DontDestroyOnLoad"};
  Scene _templates{"Templates"};
  Scene* _building = nullptr;
  std::string _lastLoadError;
};

}  // namespace engine
