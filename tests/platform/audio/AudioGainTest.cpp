/*
 * Checks the loudness and the voice handling of audio sources by the gains an output device is
 * given, without making a sound. The fixture puts a RecordingDevice into the engine's AudioSystem
 * and builds one clip, one mixer and one group whose volume is exposed as a parameter. The tests
 * make sources over these, play them and read the device's gains and stopped lists. Voices are
 * numbered in the order they start, so gains[0] belongs to the first sound played. The starting
 * gain is read straight after Play, a later change after a Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;

// An output that only remembers the gain of each voice, so a test can hear what the
// player would.
class RecordingDevice final : public engine::AudioDevice {
 public:
  const engine::AudioConfiguration& Configuration() const override { return _configuration; }
  bool Reinitialise(const engine::AudioConfiguration& configuration) override {
    _configuration = configuration;
    return true;
  }
  bool HasOutput() const override { return true; }
  std::shared_ptr<engine::AudioSamples> Decode(std::span<const uint8_t>, std::string& error) override {
    error = "not used";
    return nullptr;
  }
  // The new voice's channel is its index in gains: the first Play gives channel 0, the second
  // channel 1. Nothing is taken out of the list, so a channel number is not reused and stays a
  // valid index for SetGain.
  engine::AudioVoice Play(std::shared_ptr<const engine::AudioSamples>, bool, float gain, float) override {
    gains.push_back(gain);
    return {static_cast<int>(gains.size() - 1), 1};
  }
  void SetGain(engine::AudioVoice voice, float gain) override { gains[static_cast<size_t>(voice.channel)] = gain; }
  void Stop(engine::AudioVoice voice) override { stopped.push_back(voice.channel); }
  // A voice here has no length: it plays until Stop names its channel, so no test depends on the
  // clip running out.
  bool IsPlaying(engine::AudioVoice voice) const override {
    return voice.Valid() && std::find(stopped.begin(), stopped.end(), voice.channel) == stopped.end();
  }
  void StopAll() override {}

  std::vector<float> gains;
  std::vector<int> stopped;
  engine::AudioConfiguration _configuration;
};

class AudioGainTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto device = std::make_unique<RecordingDevice>();
    // The device itself is handed to the AudioSystem below; this plain pointer is usable only as
    // long as the system keeps that device.
    _device = device.get();
    Engine().Module<engine::AudioSystem>().SetDevice(std::move(device));
    // 44100 frames of two samples each, at 44100 Hz, make one second of sound.
    _clip = std::make_shared<engine::AudioClip>(
        "tone", std::make_shared<engine::AudioSamples>(std::vector<int16_t>(44100 * 2, 1000), 2, 44100));
    _mixer = std::make_shared<engine::AudioMixer>("Main");
    _music = _mixer->AddGroup("Music");
    _mixer->ExposeParameter("BGMControllerVolume", _music);
  }
  void TearDown() override {
    // The listener's volume is static and outlives the test, so it is put back for the next one.
    engine::AudioListener::SetVolume(1.0f);
    EngineFixture::TearDown();
  }

  // Play on awake is off, so the entries in gains come from the test's own calls.
  AudioSource* MakeSource() {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(_clip);
    source->SetOutputAudioMixerGroup(_music);
    return source;
  }

  RecordingDevice* _device = nullptr;
  std::shared_ptr<engine::AudioClip> _clip;
  std::shared_ptr<engine::AudioMixer> _mixer;
  std::shared_ptr<engine::AudioMixerGroup> _music;
};

TEST_F(AudioGainTest, VolumeAndTheMixerGroupSetTheLoudness) {
  AudioSource* source = MakeSource();
  source->SetVolume(0.5f);
  // -6.0206 dB is a factor of 10^(-6.0206 / 20), about 0.5; with the source's own 0.5 that makes
  // 0.25.
  _mixer->SetFloat("BGMControllerVolume", -6.0206f);
  source->Play();
  ASSERT_EQ(_device->gains.size(), 1u);
  EXPECT_NEAR(_device->gains[0], 0.25f, 1e-4);

  // A playing sound follows the mixer from the next frame on.
  _mixer->SetFloat("BGMControllerVolume", -80.0f);
  Step();
  // By the decibel formula -80 would leave 0.5 * 0.0001 = 0.00005; the exact zero asks that this
  // level count as silence.
  EXPECT_EQ(_device->gains[0], 0.0f);
  _mixer->SetFloat("BGMControllerVolume", 0.0f);
  Step();
  EXPECT_NEAR(_device->gains[0], 0.5f, 1e-4);
}

TEST_F(AudioGainTest, TheListenerVolumeIsIgnoredOnlyWhenAsked) {
  AudioSource* music = MakeSource();
  music->SetIgnoreListenerVolume(true);
  AudioSource* effect = MakeSource();
  engine::AudioListener::SetVolume(0.5f);
  music->Play();
  effect->Play();
  // Both sources are set up alike but for the flag: the music keeps its full gain, the effect is
  // halved by the listener's 0.5.
  EXPECT_NEAR(_device->gains[0], 1.0f, 1e-4);
  EXPECT_NEAR(_device->gains[1], 0.5f, 1e-4);
}

TEST_F(AudioGainTest, PlacedSoundsFadeLinearlyWithDistanceFromTheListener) {
  engine::GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
  AudioSource* source = MakeSource();
  source->SetRolloffMode(AudioSource::RolloffMode::Linear);
  source->SetMinDistance(1.0f);
  source->SetMaxDistance(11.0f);
  source->SetSpatialBlend(1.0f);
  source->GetTransform()->SetPosition({6.0f, 0.0f, 0.0f});
  source->Play();
  // The gain falls in a straight line from 1 at distance 1 to 0 at distance 11: at 6 it is (11 -
  // 6) / (11 - 1) = 0.5.
  EXPECT_NEAR(_device->gains[0], 0.5f, 1e-4);

  struct Case {
    float distance;
    float gain;
  };
  // Nearer than the minimum the gain stays 1, and past the maximum it stays 0. Between them 8.5
  // gives 2.5 / 10 = 0.25.
  for (const Case& c : {Case{0.5f, 1.0f}, Case{1.0f, 1.0f}, Case{8.5f, 0.25f}, Case{11.0f, 0.0f}, Case{30.0f, 0.0f}}) {
    source->GetTransform()->SetPosition({0.0f, c.distance, 0.0f});
    Step();
    EXPECT_NEAR(_device->gains[0], c.gain, 1e-4) << c.distance;
  }
  // A flat sound (the default) ignores the distance.
  source->SetSpatialBlend(0.0f);
  Step();
  EXPECT_NEAR(_device->gains[0], 1.0f, 1e-4);
}

TEST_F(AudioGainTest, PlayRestartsTheClipAndLeavesOneShotsRunning) {
  AudioSource* source = MakeSource();
  source->PlayOneShot(_clip, 0.5f);
  source->Play();
  source->Play();
  EXPECT_EQ(_device->gains.size(), 3u);
  // Channel 0 is the one-shot, 1 the first Play and 2 the second.
  EXPECT_EQ(_device->stopped, std::vector<int>{1}) << "the second Play stopped the first, not the one-shot";
  EXPECT_NEAR(_device->gains[0], 0.5f, 1e-4);
}

}  // namespace

namespace {

TEST_F(AudioGainTest, TooManyOneShotsOnOneSourceCutTheOldest) {
  AudioSource* source = MakeSource();
  source->Play();
  for (int i = 0; i < 7; ++i) source->PlayOneShot(_clip);
  // Six voices fit: the clip and five one-shots; the sixth and seventh one-shots cut
  // the two oldest, never the clip.
  EXPECT_EQ(_device->stopped, (std::vector<int>{1, 2}));
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioGainTest, ReplacingTheOutputStopsEverySound) {
  std::vector<AudioSource*> sources{MakeSource(), MakeSource(), MakeSource()};
  for (AudioSource* source : sources) source->Play();
  auto& audio = Engine().Module<engine::AudioSystem>();
  ASSERT_EQ(audio.PlayingSourceCount(), 3u);
  audio.SetDevice(std::make_unique<RecordingDevice>());
  // The new device calls a valid voice playing until told to stop it, so a source that asked it
  // about an old voice would still seem to play. The old voices have to be forgotten along with
  // the old device.
  EXPECT_EQ(audio.PlayingSourceCount(), 0u);
  for (AudioSource* source : sources) EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
