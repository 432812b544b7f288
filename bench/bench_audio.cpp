// The game's sound while a game runs: the real game scene with the music playing and a
// garden effect fired every few frames, one engine frame per iteration, the main thread
// kept busy all the while. The output mixes on its own thread: on SDL's dummy driver by
// default, with SDL_AUDIODRIVER=disk (and SDL_DISKAUDIOFILE) on a driver that keeps real
// time and writes what was mixed to a file. Counters: the buffer size the output mixes
// (64 asked for), the mean and longest time one mix took, and the time that buffer lasts
// at 44.1 kHz, which every mix must stay well below for the sound not to crackle.
#include <benchmark/benchmark.h>

#include <array>

#include "app/GameScene.h"
#include "game/audio/AudioController.h"
#include "game/ui/UIController.h"
#include "game/world/WorldController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/services/Application.h"
#include "support/AllocationCounter.h"

namespace {

using Sound = game::AudioController::SoundEffectType;

void BM_GameFrameWithMusicAndEffects(benchmark::State& state) {
  engine::Application::SetPersistentDataPath("/tmp/honeyflick-bench-audio");
  // The real output, mixing on its own thread (the null one mixes nothing).
  engine::AudioSystem::SetDeviceOpener(
      [](const engine::AudioConfiguration& configuration) { return engine::SdlAudioDevice::Open(configuration); });
  engine::Random::InitState(3);
  engine::Engine engine;
  engine.Scenes().Register("Game", {nullptr, app::GameSceneAs(game::GameController::BuildType::DebugBuild)});
  engine.Scenes().LoadScene("Game");
  engine.Frame(1.0 / 60.0);
  game::UIController::Instance()->PushUI(game::UIController::UIType::Game);
  game::WorldController::Instance()->StartGame();
  game::AudioController& audio = *game::AudioController::Instance();
  audio.SetBackgroundMusicVolume(1.0f);
  audio.SetSoundEffectsVolume(1.0f);
  audio.PlayBackgroundMusic(audio.FirstBackgroundMusicToPlay());
  for (int i = 0; i < 240; ++i) engine.Frame(1.0 / 60.0);  // past the countdown, every pitch copy made

  constexpr std::array garden{Sound::BeeHit, Sound::WaterDrop, Sound::Coin,     Sound::Acorn,
                              Sound::Bomb,   Sound::HoneyHit,  Sound::Explosion};
  engine::AudioDevice& device = engine.Module<engine::AudioSystem>().Device();
  const engine::AudioDevice::MixTiming before = device.Timing();
  uint64_t frames = 0;
  bench::AllocationCounter::Start();
  for (auto _ : state) {
    if (frames % 6 == 0) audio.PlaySoundEffect(garden[(frames / 6) % garden.size()]);
    engine.Frame(1.0 / 60.0);
    ++frames;
  }
  const uint64_t allocations = bench::AllocationCounter::Stop();
  const engine::AudioDevice::MixTiming after = device.Timing();
  const double mixes = static_cast<double>(after.mixes - before.mixes);
  const int buffer = device.ObtainedBufferSize();
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["buffer_frames"] = buffer;
  state.counters["buffer_us"] = buffer * 1e6 / 44100.0;
  state.counters["mixes"] = mixes;
  state.counters["mix_mean_us"] = mixes > 0 ? (after.totalMilliseconds - before.totalMilliseconds) * 1e3 / mixes : 0;
  state.counters["mix_longest_us"] = after.longestMilliseconds * 1e3;
}
BENCHMARK(BM_GameFrameWithMusicAndEffects)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
