#include <gtest/gtest.h>

#include <vector>

#include "game/world/Bee.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "support/AllocationCounter.h"

namespace {

// Steady play on the real game scene, drawn offscreen: after a warm-up that has seen
// every kind of wave, pools filled and textures made, a frame asks nothing of the heap.
// This program counts every operator new (the benchmarks' counter).
class SteadyPlayAllocationTest : public world_test::GardenSceneFixture {
 protected:
  void DrawOffscreen() {
    engine::RenderDevice::Settings settings;
    settings.mode = engine::RenderDevice::Settings::Mode::Offscreen;
    auto& renderer = Engine().Module<engine::Renderer>();
    renderer.SetDevice(engine::SdlRenderDevice::Open(settings));
    // An offscreen picture is otherwise drawn only when asked for: draw every frame, as
    // a window does, so drawing is counted too.
    renderer.SetDrawEveryFrame(true);
  }
  int BeesInPlay() const {
    std::vector<game::Bee*> bees;
    Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
    return static_cast<int>(bees.size());
  }
};

TEST_F(SteadyPlayAllocationTest, AFrameOfPlayAllocatesNothing) {
  DrawOffscreen();
  StartGame();
  Step(60 * 12);  // warm-up: bee waves and a bomb wave have come
  ASSERT_EQ(World().CurrentGameState(), State::GamePlaying);
  ASSERT_GT(BeesInPlay(), 0);

  constexpr int kFrames = 300;
  std::vector<uint64_t> perFrame(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    bench::AllocationCounter::Start();
    Step();
    perFrame[static_cast<size_t>(i)] = bench::AllocationCounter::Stop();
  }
  EXPECT_EQ(World().CurrentGameState(), State::GamePlaying);
  EXPECT_GT(BeesInPlay(), 0) << "bees were flying all along";
  uint64_t total = 0;
  for (uint64_t count : perFrame) total += count;
  EXPECT_EQ(total, 0u) << "first frame that allocated: "
                       << (std::find_if(perFrame.begin(), perFrame.end(), [](uint64_t c) { return c > 0; }) -
                           perFrame.begin());
}

}  // namespace
