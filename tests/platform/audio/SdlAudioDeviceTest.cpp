/*
 * Plays through the SDL output and checks how long voices last and how slots and handles are given
 * out. Two clocks are at work: the mixing thread runs in real time, while a voice's end comes by
 * engine time, which the tests move with Step. WaitForMixes therefore lets the thread run over the
 * voices without ageing them, and Step makes them run out.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioSamples.h"
#include "platform/audio/PitchedVoiceMixer.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSamples;
using engine::AudioVoice;
using engine::SdlAudioDevice;

// SDL's output on its dummy driver: it mixes on its own thread as speakers would, and its
// voices are timed by the engine's clock.
class SdlAudioDeviceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // SDL picks its audio driver when audio is opened, so the variable has to be set before Open.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    _device = SdlAudioDevice::Open({});
    ASSERT_TRUE(_device->TimedVoices());
    const engine::AudioConfiguration& output = _device->Configuration();
    // A second of a quiet tone in the output's format.
    _second = std::make_shared<AudioSamples>(
        std::vector<int16_t>(static_cast<size_t>(output.sampleRate * output.speakerChannels), 1000),
        output.speakerChannels, output.sampleRate);
  }
  void TearDown() override {
    // The device goes first, while the engine whose clock times its voices is still there.
    _device.reset();
    EngineFixture::TearDown();
  }
  // Lets the output's thread mix a few times with whatever plays.
  void WaitForMixes() {
    // Waits for three more mixes, but for about 400 * 5 ms = 2 seconds at least before giving up;
    // it then returns without failing the test.
    const uint64_t before = _device->Timing().mixes;
    for (int i = 0; i < 400 && _device->Timing().mixes < before + 3; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  std::unique_ptr<SdlAudioDevice> _device;
  std::shared_ptr<AudioSamples> _second;
};

TEST_F(SdlAudioDeviceTest, APitchedVoiceIsMixedInAndLastsItsLengthOverItsPitch) {
  const AudioVoice fast = _device->Play(_second, false, 0.5f, 2.0f);
  const AudioVoice plain = _device->Play(_second, false, 0.5f, 1.0f);
  const AudioVoice slow = _device->Play(_second, false, 0.5f, 0.5f);
  ASSERT_TRUE(fast.Valid() && plain.Valid() && slow.Valid());
  _device->SetGain(fast, 0.25f);
  WaitForMixes();
  // A Step is 1/60 s. The three voices end at 0.5, 1 and 2 s of engine time, and the checks fall
  // at 0.6, 1.2 and 2.2 s.
  Step(36);  // 0.6 s
  EXPECT_FALSE(_device->IsPlaying(fast)) << "a second at twice the pace lasts half of one";
  EXPECT_TRUE(_device->IsPlaying(plain));
  Step(36);
  EXPECT_FALSE(_device->IsPlaying(plain));
  EXPECT_TRUE(_device->IsPlaying(slow)) << "at half the pace it lasts two seconds";
  Step(60);
  EXPECT_FALSE(_device->IsPlaying(slow));
}

TEST_F(SdlAudioDeviceTest, PitchedVoicesHaveSlotsOfTheirOwnAndAStoppedOneGivesItsSlotBack) {
  std::vector<AudioVoice> voices;
  // These voices loop, so they keep their slots until they are stopped.
  for (size_t i = 0; i < engine::PitchedVoiceMixer::kVoices; ++i)
    voices.push_back(_device->Play(_second, true, 1.0f, 1.5f));
  for (const AudioVoice& voice : voices) ASSERT_TRUE(_device->IsPlaying(voice));
  EXPECT_FALSE(_device->Play(_second, true, 1.0f, 1.5f).Valid()) << "every pitched slot plays";
  EXPECT_TRUE(_device->Play(_second, false, 1.0f, 1.0f).Valid()) << "a voice at its own pitch takes a channel";
  WaitForMixes();

  _device->Stop(voices[3]);
  EXPECT_FALSE(_device->IsPlaying(voices[3]));
  // The other pitched slots are still looping, so this voice can only get the one that voices[3]
  // gave up. The old handle then points at a slot in use again and must not take the new voice for
  // its own.
  const AudioVoice again = _device->Play(_second, false, 1.0f, 0.7f);
  ASSERT_TRUE(again.Valid());
  EXPECT_TRUE(_device->IsPlaying(again));
  EXPECT_FALSE(_device->IsPlaying(voices[3])) << "the old voice's handle stays stale";
  WaitForMixes();
  _device->StopAll();
  for (const AudioVoice& voice : voices) EXPECT_FALSE(_device->IsPlaying(voice));
}

}  // namespace
