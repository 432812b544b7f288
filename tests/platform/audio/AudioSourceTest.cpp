/*
 * Plays real clips from the game's audio folder and checks when each source starts, keeps playing
 * and falls silent. Time moves by stepping fixed frames through RunFor, so a test can stop just
 * before and just after the expected end of a sound. The expected length of WAV clips comes from
 * WavLengthSeconds, which reads the file itself and so does not depend on the decoder being
 * tested.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Time;

// The length of a 16-bit PCM WAV file, read from its own header.
double WavLengthSeconds(const std::string& name) {
  const auto bytes = engine::FileSystem::ReadAllBytes(engine::AssetPaths::Resolve("audio/" + name));
  // 44 bytes is the size of the plain WAV header. The -1 returned for a missing or short file can
  // match no real clip length, so the comparison fails.
  if (!bytes || bytes->size() < 44) return -1.0;
  // Copying the bytes avoids reading a number through a pointer that may not be aligned.
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes->data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, bytes->data() + at, 2);
    return v;
  };
  // These fixed offsets hold when the format chunk comes first in the file.
  const uint16_t channels = u16(22);
  const uint32_t rate = u32(24);
  // Walks the chunks from the end of the 12-byte RIFF header. Each has a 4-byte name and a 4-byte
  // size before its contents, so a 16-byte format chunk at 12 puts the next one at 12 + 8 + 16 =
  // 36. In the data chunk, 176400 bytes of stereo at 44100 are 176400 / 4 / 44100 = 1 second.
  for (size_t at = 12; at + 8 <= bytes->size(); at += 8 + u32(at + 4))
    if (std::memcmp(bytes->data() + at, "data", 4) == 0) return u32(at + 4) / (2.0 * channels) / rate;
  return -1.0;
}

class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  AudioSource* MakeSource(const char* clip) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClip::Load(clip));
    return source;
  }
  // Runs frames until `seconds` of real time have passed since now.
  void RunFor(double seconds) {
    // Only whole frames are run, so the end can be overshot by up to a frame; the two-frame
    // margins in the tests allow for that.
    const double until = Time::RealtimeSinceStartup() + seconds;
    while (Time::RealtimeSinceStartup() < until) Step(1, kFrame);
  }
};

TEST_F(AudioSourceTest, WavAndOggClipsLoadWithTheirLength) {
  auto coin = AudioClip::Load("Coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->Name(), "Coin");
  EXPECT_NEAR(coin->Length(), WavLengthSeconds("Coin.wav"), 1e-4);
  EXPECT_EQ(coin->Frequency(), 44100) << "decoded into the output's format";
  // Compares the pointers: the name with and without its extension leads to the same clip object.
  EXPECT_EQ(coin, AudioClip::Load("Coin.wav")) << "loaded once, shared";

  auto music = AudioClip::Load("BackgroundMusic1");
  ASSERT_TRUE(music);
  EXPECT_GT(music->Length(), 60.0f) << "a tune of over a minute";
  EXPECT_EQ(music->Channels(), 2);

  EXPECT_EQ(AudioClip::Load("NoSuchSound"), nullptr);
}

TEST_F(AudioSourceTest, WithoutSpeakersAClipPlaysForExactlyItsLength) {
  ASSERT_NE(dynamic_cast<engine::NullAudioDevice*>(&Engine().Module<AudioSystem>().Device()), nullptr)
      << "a headless run (offscreen video) gets the null output";
  struct Case {
    const char* output;
    std::unique_ptr<engine::AudioDevice> device;
  };
  // A plain array, because a unique_ptr cannot be copied out of a vector's initializer list. The
  // loop takes each case by non-const reference so that it can move the device out.
  Case cases[] = {{"null", std::make_unique<engine::NullAudioDevice>()},
                  {"SDL dummy driver", engine::SdlAudioDevice::Open({})}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.output);
    Engine().Module<AudioSystem>().SetDevice(std::move(c.device));
    AudioSource* source = MakeSource("Explosion");
    ASSERT_TRUE(source->Clip());
    const double length = source->Clip()->Length();
    EXPECT_NEAR(length, WavLengthSeconds("Explosion.wav"), 1e-4);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    RunFor(length - 2 * kFrame);
    EXPECT_TRUE(source->IsPlaying());
    // The first run stopped at most one frame late, so a sound still had time left; two more
    // frames pass its end for certain. The small extra covers rounding.
    RunFor(2 * kFrame + 1e-6);
    EXPECT_FALSE(source->IsPlaying());
    source->SetPitch(2.0f);
    source->Play();
    RunFor(length / 2 + 2 * kFrame);
    EXPECT_FALSE(source->IsPlaying()) << "twice the pitch, half the length";
  }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotStretchASound) {
  AudioSource* source = MakeSource("Coin");
  Time::SetTimeScale(0.0f);  // a paused game: sounds still run out in real time
  source->Play();
  RunFor(source->Clip()->Length() + kFrame);
  EXPECT_FALSE(source->IsPlaying());
  // The time scale is static, so it is put back for the tests that follow.
  Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, PitchChangesHowLongASoundPlays) {
  struct Case {
    float pitch;
    double factor;
  };
  // The factor is 1 / pitch: at 0.5 a clip takes twice as long.
  for (const Case& c : {Case{2.0f, 0.5}, Case{0.5f, 2.0}, Case{1.1f, 1.0 / 1.1}}) {
    AudioSource* source = MakeSource("Bomb");
    source->SetPitch(c.pitch);
    const double length = source->Clip()->Length() * c.factor;
    source->Play();
    RunFor(length - 2 * kFrame);
    EXPECT_TRUE(source->IsPlaying()) << c.pitch;
    RunFor(2 * kFrame + 1e-3);
    EXPECT_FALSE(source->IsPlaying()) << c.pitch;
  }
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
  AudioSource* source = MakeSource("WaterDrop");
  source->SetLoop(true);
  source->Play();
  // After three lengths a clip that did not loop would have ended long ago.
  RunFor(source->Clip()->Length() * 3);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheSourceWithoutTakingItsClip) {
  AudioSource* source = MakeSource("BackgroundMusic2");
  auto click = AudioClip::Load("ButtonClick");
  // The source's own clip is never started, so IsPlaying is true here through the one-shot alone.
  source->PlayOneShot(click);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip()->Name(), "BackgroundMusic2");
  RunFor(click->Length() + kFrame);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Engine().Module<AudioSystem>().PlayingSourceCount(), 0u) << "an ended source leaves the playing list";
}

TEST_F(AudioSourceTest, ADisabledOrInactiveSourceDoesNotPlay) {
  AudioSource* disabled = MakeSource("Coin");
  disabled->SetEnabled(false);
  // Playing a disabled source is not an error; the call simply starts nothing.
  disabled->Play();
  EXPECT_FALSE(disabled->IsPlaying());

  AudioSource* playing = MakeSource("Coin");
  playing->Play();
  playing->GetGameObject()->SetActive(false);
  EXPECT_FALSE(playing->IsPlaying()) << "deactivating the object stops its sound";
}

TEST_F(AudioSourceTest, ReinitialisingWithASmallBufferStopsSoundsAndKeepsClips) {
  AudioSystem& audio = Engine().Module<AudioSystem>();
  AudioSource* source = MakeSource("BeeHit");
  source->Play();
  // Starts from the current settings because the whole configuration is handed back; only the
  // buffer size is meant to change.
  engine::AudioConfiguration configuration = audio.Configuration();
  configuration.dspBufferSize = 64;
  audio.Reinitialise(configuration);
  EXPECT_EQ(audio.Configuration().dspBufferSize, 64);
  EXPECT_EQ(audio.Configuration().sampleRate, 44100);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying()) << "clips decoded before still play";
}

TEST_F(AudioSourceTest, FifteenSourcesPlayAtOnceAndFreeThemselvesInTurn) {
  std::vector<AudioSource*> pool;
  for (int i = 0; i < 15; ++i) {
    pool.push_back(MakeSource("Coin"));
    // Each sound has its own source, so the limit on voices within one source does not come into
    // play.
    pool.back()->PlayOneShot(pool.back()->Clip());
  }
  for (AudioSource* source : pool) EXPECT_TRUE(source->IsPlaying());
  RunFor(pool.front()->Clip()->Length() + kFrame);
  for (AudioSource* source : pool) EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
