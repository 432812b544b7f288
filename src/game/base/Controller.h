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
// A controller whose own objects are what a designer edits (the interface under the
// screen controller) gives way instead: the later copy becomes the Instance(), with
// the objects just read from the files, takes what the run keeps from the one before
// through TakeOver, and the one before leaves with its objects.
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
    if (instance == this) return;
    if (instance == nullptr) {
      Become();
    } else if (static_cast<const Controller*>(instance)->GivesWayToLaterCopy()) {
      Become();
      TakeOver(*instance);
      static_cast<Controller*>(instance)->Leave();
    } else {
      _duplicate = true;
      static_cast<Controller*>(instance)->RebindScene(static_cast<const T&>(*this));
      engine::GameObject::Destroy(GetGameObject());
    }
  }

  void OnDestroy() final {
    if (_created) OnControllerDestroy();
    if (_instance.Get() == this) _instance.Reset();
  }

 protected:
  // The controller's own creation steps, run only by the instance.
  virtual void OnControllerAwake() {}
  // Undoes them, when the instance is destroyed or leaves for a later copy.
  virtual void OnControllerDestroy() {}
  // A copy of this controller woke in a newly loaded scene: the survivor takes the
  // copy's references to that scene's objects (the old scene's are gone by now).
  virtual void RebindScene(const T& /*sceneCopy*/) {}
  // Whether a later copy takes this controller's place rather than giving way to it.
  virtual bool GivesWayToLaterCopy() const { return false; }
  // Run by the later copy, after its own creation steps, with the controller it
  // replaces; that one and its objects leave at the end of the frame.
  virtual void TakeOver(const T& /*previous*/) {}
  bool IsDuplicate() const { return _duplicate; }

 private:
  void Become() {
    _instance = static_cast<T*>(this);
    _created = true;
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
    OnControllerAwake();
  }
  // Out of sight at once, so the frame it is replaced in never shows both.
  void Leave() {
    GetGameObject()->SetActive(false);
    engine::GameObject::Destroy(GetGameObject());
  }

  static inline engine::Ref<T> _instance;
  bool _duplicate = false;
  bool _created = false;
};

}  // namespace game
