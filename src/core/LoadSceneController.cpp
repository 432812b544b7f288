/*
 * Loads the Game scene in the background while the logo stays up for a minimum time. Start
 * launches two coroutines that meet in _timerDone: one polls the load each frame, the other sets
 * the flag when the time is over.
 */
#include "core/LoadSceneController.h"

#include "platform/core/Engine.h"

namespace game {

void LoadSceneController::OnControllerAwake() {}

void LoadSceneController::Start() {
  StartCoroutine(SetupScene());
  StartCoroutine(TimeScene());
}

engine::Routine LoadSceneController::SetupScene() {
  _async = engine::Engine::Current().Scenes().LoadSceneAsync("Game");
  // Activation is held back so that a quick load cannot cut the logo short.
  _async->SetAllowSceneActivation(false);
  while (true) {
    if (_async->IsDone()) {
      // A controller survives scene changes, so it has to remove its own object.
      engine::GameObject::Destroy(GetGameObject());
      co_return;
    }
    if (_async->Progress() >= 0.9f && _timerDone) {
      // Clearing the flag makes this step run once, while later frames wait for IsDone.
      _timerDone = false;
      _async->SetAllowSceneActivation(true);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine LoadSceneController::TimeScene() {
  co_await engine::WaitForSeconds{MinimumLogoTime};
  _timerDone = true;
}

}  // namespace game
