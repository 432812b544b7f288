#include <gtest/gtest.h>

#include "app/SceneCatalog.h"
#include "game/core/LoadSceneController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Runs the loading scene at 60 frames a second and returns the frame in which "Game"
// became the active scene.
int64_t FrameOfSwitch(float frameTime) {
  Engine engine;
  app::RegisterScenes(engine.Scenes());
  engine.Scenes().ActivateNow("Loading");
  for (int frame = 1; frame <= 2000; ++frame) {
    engine.Frame(frameTime);
    if (engine.Scenes().ActiveScene().Name() == "Game") return Time::FrameCount();
  }
  return -1;
}

TEST(LoadSceneControllerTest, GameActivatesOnceLoadedAndTheLogoTimeHasPassed) {
  // The minimum time (4.1 s) ends in frame 247 at 60 fps; the loading routine sees it in
  // frame 248 and allows activation, which the scene loader carries out in frame 249.
  EXPECT_EQ(FrameOfSwitch(1.0f / 60.0f), 249);
}

TEST(LoadSceneControllerTest, NeverEarlierThanTheMinimumLogoTimeEvenWithLongFrames) {
  const float frameTime = 0.5f;
  const int64_t frame = FrameOfSwitch(frameTime);
  ASSERT_GT(frame, 0);
  EXPECT_GE(static_cast<double>(frame - 1) * frameTime, game::LoadSceneController::MinimumLogoTime);
}

}  // namespace
