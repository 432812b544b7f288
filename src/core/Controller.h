#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// The controller convention. The first controller of a class to be created becomes
// its one Instance() and survives scene changes; a later copy (for example the one
// placed in the next scene) destroys its own scene object and does nothing more.
//
//   class AudioController : public engine::Cloneable<AudioController, Controller<AudioController>> {
//     void OnControllerAwake() override { ... creation steps ... }
//   };
template <class T>
class Controller : public engine::Behaviour {
 public:
  static T* Instance() { return _instance; }

  void Awake() final {
    if (_instance == nullptr) {
      _instance = static_cast<T*>(this);
      engine::GameObject::DontDestroyOnLoad(GetGameObject());
      OnControllerAwake();
    } else if (_instance != this) {
      _duplicate = true;
      engine::GameObject::Destroy(GetGameObject());
    }
  }

  void OnDestroy() final {
    if (_instance == this) {
      OnControllerDestroy();
      _instance = nullptr;
    }
  }

 protected:
  // The controller's own creation steps, run only by the surviving instance.
  virtual void OnControllerAwake() {}
  virtual void OnControllerDestroy() {}
  bool IsDuplicate() const { return _duplicate; }

 private:
  static inline T* _instance = nullptr;
  bool _duplicate = false;
};

}  // namespace game
