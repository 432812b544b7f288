#pragma once

#include <memory>

#include "game/base/Controller.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/scene/Fields.h"

namespace engine {
class Image;
}

namespace game {

// The loading scene: shows the maker's logo, loads "Game" in the background and lets
// it activate once loading has reached 90% and the logo has had its minimum time.
class LoadSceneController : public engine::Cloneable<LoadSceneController, Controller<LoadSceneController>> {
 public:
  HF_DESIGNER_FIELDS(LoadSceneController);

  static constexpr float LogoFadeTime = 1.1f;
  static constexpr float MinimumLogoTime = 4.1f;

  void Start() override;

  bool TimerDone() const { return _timerDone; }
  const std::shared_ptr<engine::AsyncOperation>& Async() const { return _async; }

 protected:
  void OnControllerAwake() override;
  // The loading scene read again (F5): its logo fades in anew, while the load of "Game"
  // under way and the logo's minimum time go on as they were.
  void RebindScene(const LoadSceneController& sceneCopy) override;

 private:
  engine::Routine SetupScene();
  engine::Routine TimeScene();

  engine::Ref<engine::Image> _corvellLogoImage;
  std::shared_ptr<engine::AsyncOperation> _async;
  bool _timerDone = false;
};

}  // namespace game
