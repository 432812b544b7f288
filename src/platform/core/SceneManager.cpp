/*
 * Replaces the active scene with another one by name. Requests wait in a queue that the per-frame
 * step drives: an optional loader runs slice by slice, then the builder fills a fresh scene. If
 * the builder succeeds, the old scene's objects are destroyed, the new scene goes live, and the
 * hooks of its objects run last.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/core/Time.h"

namespace engine {

void SceneManager::Register(const std::string& name, SceneDefinition definition) {
  _definitions[name] = std::move(definition);
}

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!IsRegistered(name)) {
    LogStream::Emit(LogType::Error, "Scene '" + name + "' cannot be loaded: no scene of that name is registered");
    operation->_done = true;
    return operation;
  }
  _pending.push_back({name, operation, false});
  return operation;
}

// Each call gives a pending load at most one loader slice; a definition without a loader counts as
// loaded at once.
void SceneManager::Step() {
  for (size_t i = 0; i < _pending.size();) {
    PendingLoad& load = _pending[i];
    if (!load.loaded) {
      const SceneDefinition& definition = _definitions[load.name];
      const float fraction = definition.loadStep ? std::clamp(definition.loadStep(), 0.0f, 1.0f) : 1.0f;
      // Loading fills the first 0.9 of the progress: a loader at 0.5 shows 0.45, and a finished
      // load held back from activation stays at 0.9.
      load.operation->_progress = 0.9f * fraction;
      load.loaded = fraction >= 1.0f;
    }
    if (load.loaded && load.operation->_allowSceneActivation) {
      // Copies are taken and the entry is erased before activation, because hooks that run in
      // there may request another scene and grow `_pending`, which could leave `load` dangling.
      auto operation = load.operation;
      const std::string name = load.name;
      _pending.erase(_pending.begin() + static_cast<long>(i));
      if (Activate(name))
        operation->_progress = 1.0f;
      else
        operation->_error = _lastLoadError;
      operation->_done = true;
      continue;
    }
    ++i;
  }
}

bool SceneManager::ActivateNow(const std::string& name) {
  if (!IsRegistered(name)) {
    _lastLoadError = "Scene '" + name + "' is not registered";
    LogStream::Emit(LogType::Error, _lastLoadError);
    return false;
  }
  return Activate(name);
}

Scene* SceneManager::CreationScene() { return _building ? _building : _active; }

bool SceneManager::Activate(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  try {
    BuildInto(*scene, [&] {
      if (const auto& build = _definitions[name].build) build(*scene);
    });
  } catch (const std::exception& error) {
    // Nothing of the refused scene went live; it leaves with `scene`.
    _lastLoadError = error.what();
    LogStream::Emit(LogType::Error, "Scene '" + name + "' was refused: " + _lastLoadError);
    return false;
  }
  _lastLoadError.clear();

  _active->DestroyAllObjects();
  _activeOwned = std::move(scene);
  _active = _activeOwned.get();
  // Marked before the hooks below run, so an Awake already reads zero seconds since the level
  // load.
  Time::MarkLevelLoaded();

  // Awake and OnEnable in creation order, now that every designer field is set.
  _active->_live = true;
  Engine& engine = Engine::Current();
  // From a list taken first: an Awake can move its object out of the scene (a controller
  // that survives scene changes), which would shift the scene's own list under the loop.
  std::vector<GameObject*> built;
  built.reserve(_active->_objects.size());
  for (const auto& object : _active->_objects) built.push_back(object.get());
  for (GameObject* go : built) {
    // The size is read afresh each round, so components that a hook adds to this object are
    // reached too.
    for (size_t c = 0; c < go->Components().size(); ++c)
      if (auto* b = go->Components()[c]->AsBehaviour()) engine.Reconcile(*b);
  }
  return true;
}

void SceneManager::Shutdown() {
  _pending.clear();
  _active->DestroyAllObjects();
  _persistent.DestroyAllObjects();
  _templates.DestroyAllObjects();
}

}  // namespace engine
