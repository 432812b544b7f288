#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "game/save/SaveGameController.h"
#include "game/world/Bee.h"
#include "game/world/GameController.h"
#include "game/world/GardenSceneFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "support/AllocationCounter.h"
#include "support/PlayingFinger.h"

namespace {

// Steady play on the real game scene, drawn offscreen: after a warm-up that has seen
// every kind of wave, pools filled and textures made, a frame asks nothing of the heap,
// not even one that starts a sound at a new pitch or writes the save.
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
  game::SaveGameController& Save() const { return *game::SaveGameController::Instance(); }
  int64_t _frame = 0;
  int BeesInPlay() const {
    std::vector<game::Bee*> bees;
    Engine().Scenes().ActiveScene().FindObjectsOfType(bees);
    return static_cast<int>(bees.size());
  }
};

TEST_F(SteadyPlayAllocationTest, AFrameOfPlayAllocatesNothing) {
  DrawOffscreen();
  StartGame();
  // A player flicks bees at the hives all along: hives break, drops fall and sounds
  // start at their clips' varying pitches; every two seconds a coin is earned, and the
  // game writes the save as it does for every coin.
  bench::PlayingFinger finger;
  const auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      finger.BeforeFrame(Engine());
      World().AddGameTime(1.0f);  // the game never runs out while measured
      if (++_frame % 120 == 0) game::GameController::Instance()->AddCoin(1, 0.0f);
      Step();
    }
  };
  // Warm-up: bee and bomb waves have come, hives have broken and mended, and every
  // picture a game shows has been drawn once at the sizes it is shown.
  play(60 * 120);
  ASSERT_EQ(World().CurrentGameState(), State::GamePlaying);
  ASSERT_GT(BeesInPlay(), 0);

  auto& audio = Engine().Module<engine::AudioSystem>();
  audio.SetRecordingPlays(false);  // the fixture's list of sounds played is the tests', not the game's
  const engine::AudioSystem::StartCounts soundsBefore = audio.Starts();
  const int savesBefore = Save().SaveCount();
  constexpr int kFrames = 600;
  std::vector<uint64_t> perFrame(kFrames);
  int framesWithBees = 0;
  for (int i = 0; i < kFrames; ++i) {
    bench::AllocationCounter::Start();
    play(1);
    perFrame[static_cast<size_t>(i)] = bench::AllocationCounter::Stop();
    if (BeesInPlay() > 0) ++framesWithBees;
  }
  EXPECT_EQ(World().CurrentGameState(), State::GamePlaying);
  EXPECT_GT(framesWithBees, kFrames / 2) << "bees were flying most of the time";
  EXPECT_GE(Save().SaveCount() - savesBefore, kFrames / 120) << "every coin was saved while counted";
  EXPECT_GT(audio.Starts().pitched - soundsBefore.pitched, 0u) << "sounds started at other pitches while counted";
  std::cout << "counted " << kFrames << " frames: " << Save().SaveCount() - savesBefore << " saves, "
            << audio.Starts().started - soundsBefore.started << " sounds started ("
            << audio.Starts().pitched - soundsBefore.pitched << " at another pitch)\n";
  uint64_t total = 0;
  for (uint64_t count : perFrame) total += count;
  EXPECT_EQ(total, 0u) << "first frame that allocated: "
                       << (std::find_if(perFrame.begin(), perFrame.end(), [](uint64_t c) { return c > 0; }) -
                           perFrame.begin());
}

}  // namespace
