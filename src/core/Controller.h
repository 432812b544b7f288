#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// The controller convention. The first controller of a class to be created becomes
// its one Instance() and survives scene changes; a later copy (for example the one
// placed in the next scene, or in the same scene loaded again) hands its scene
// references to the survivor through RebindScene, destroys its own scene object and
// does nothing more.
//
//   class AudioController : public engine::Cloneable<AudioController, Controller<AudioController>> {
//     void OnControllerAwake() override { ... creation steps ... }
//   };
template <class T>
class Controller : public engine::Behaviour {
 public:
  static T* Instance() { return _instance.Get(); }

  void Awake() final {
    T* instance = _instance.Get();
    if (instance == nullptr) {
      _instance = static_cast<T*>(this);
      engine::GameObject::DontDestroyOnLoad(GetGameObject());
      OnControllerAwake();
    } else if (instance != this) {
      _duplicate = true;
      static_cast<Controller*>(instance)->RebindScene(static_cast<const T&>(*this));
      engine::GameObject::Destroy(GetGameObject());
    }
  }

  void OnDestroy() final {
    if (_instance.Get() == this) {
      OnControllerDestroy();
      _instance.Reset();
    }
  }

 protected:
  // The controller's own creation steps, run only by the surviving instance.
  virtual void OnControllerAwake() {}
  virtual void OnControllerDestroy() {}
  // A copy of this controller woke in a newly loaded scene: the survivor takes the
  // copy's references to that scene's objects (the old scene's are gone by now).
  virtual void RebindScene(const T& /*sceneCopy*/) {}
  bool IsDuplicate() const { return _duplicate; }

 private:
  static inline engine::Ref<T> _instance;
  bool _duplicate = false;
};

}  // namespace game
