#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace game {

// Every active behaviour of type T in the loaded scenes: the active scene's, then those
// kept across scene loads.
template <class T>
void CollectFromLoadedScenes(std::vector<T*>& out) {
  out.clear();
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  scenes.ActiveScene().FindObjectsOfType(out);
  scenes.PersistentScene().FindObjectsOfType(out);
}

template <class T>
void CollectFromLoadedScenes(std::vector<engine::Ref<T>>& out) {
  std::vector<T*> found;
  CollectFromLoadedScenes(found);
  out.assign(found.begin(), found.end());
}

}  // namespace game
