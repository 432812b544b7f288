/*
 * Keeps a logo on screen while the next scene loads. Start launches two coroutines that meet in
 * _timerDone: one sets it after the minimum time, the other polls it and the load once a frame.
 */
#include "game/core/LoadSceneController.h"

#include "platform/core/Engine.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"

namespace game {

void LoadSceneController::DeclareFields(engine::Fields<LoadSceneController>& fields) { HF_FIELD(_corvellLogoImage); }

void LoadSceneController::OnControllerAwake() {
  if (_corvellLogoImage) _corvellLogoImage->SetAlpha(0.0f);
}

// The scene copy never runs its own creation steps, so the new logo is made transparent here
// before it fades in.
void LoadSceneController::RebindScene(const LoadSceneController& sceneCopy) {
  engine::CopyDesignerFields(*this, sceneCopy);
  if (!_corvellLogoImage) return;
  _corvellLogoImage->SetAlpha(0.0f);
  engine::Tweens::Fade(_corvellLogoImage.Get(), 1.0f, LogoFadeTime);
}

void LoadSceneController::Start() {
  StartCoroutine(SetupScene());
  StartCoroutine(TimeScene());
}

engine::Routine LoadSceneController::SetupScene() {
  if (_corvellLogoImage) engine::Tweens::Fade(_corvellLogoImage.Get(), 1.0f, LogoFadeTime);
  _async = engine::Engine::Current().Scenes().LoadSceneAsync("Game");
  // Held back before the first wait, so a load ready after 2 s still waits for the logo's 4.1 s.
  _async->SetAllowSceneActivation(false);
  while (true) {
    if (_async->IsDone()) {
      // The controller survives scene changes, so it has to remove itself once "Game" is in.
      engine::GameObject::Destroy(GetGameObject());
      co_return;
    }
    if (_async->Progress() >= 0.9f && _timerDone) {
      // Cleared so that activation is requested only once.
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
