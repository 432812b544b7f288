/*
 * Checks the mixer by itself, with no engine or output device. Volumes are set and read in
 * decibels through parameter names tied to groups, and a group turns them into a linear gain that
 * includes its parents. GameMixer builds the two-group mixer several tests share, while another
 * test builds one from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioMixer.h"
#include "platform/services/DesignerData.h"

namespace {

using engine::AudioMixer;
using engine::AudioMixerGroup;

// Groups added without naming a parent hang directly under the master group.
std::shared_ptr<AudioMixer> GameMixer() {
  auto mixer = std::make_shared<AudioMixer>("Main");
  mixer->ExposeParameter("BGMControllerVolume", mixer->AddGroup("Music"));
  mixer->ExposeParameter("SFXControllerVolume", mixer->AddGroup("Sound"));
  return mixer;
}

TEST(AudioMixerTest, ExposedParametersReadBackInDecibels) {
  auto mixer = GameMixer();
  // The values below -80 must come back exactly too: the stored number is not clamped, and the
  // silence floor applies only when it is turned into gain.
  for (float decibels : {0.0f, -16.37f, -32.73f, -54.37f, -80.0f, -108.73f}) {
    ASSERT_TRUE(mixer->SetFloat("BGMControllerVolume", decibels));
    // Starts at a value that is not among the cases, so a read that wrote nothing would be
    // noticed.
    float readBack = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("BGMControllerVolume", readBack));
    EXPECT_EQ(readBack, decibels);
  }
  float effects = 1.0f;
  ASSERT_TRUE(mixer->GetFloat("SFXControllerVolume", effects));
  EXPECT_EQ(effects, 0.0f) << "the other group is untouched";
  EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->VolumeDecibels(), -108.73f);
}

TEST(AudioMixerTest, UnknownParametersAreRefused) {
  auto mixer = GameMixer();
  float value = 7.0f;
  EXPECT_FALSE(mixer->SetFloat("MasterVolume", -3.0f));
  EXPECT_FALSE(mixer->GetFloat("MasterVolume", value));
  // A refused read leaves the caller's variable as it was.
  EXPECT_EQ(value, 7.0f);
}

TEST(AudioMixerTest, DecibelsBecomeLinearGainAndMinus80IsSilence) {
  struct Case {
    float decibels;
    float gain;
  };
  // The gain is 10^(dB / 20), so -20 gives 0.1. At -80 the formula would still give 0.0001, which
  // the 1e-5 tolerance rejects in favour of a true zero; 40 would give 100 but is capped at 10.
  const std::vector<Case> cases = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-60.0f, 0.001f},
                                   {-80.0f, 0.0f}, {-108.73f, 0.0f}, {6.0206f, 2.0f}, {40.0f, 10.0f}};
  for (const Case& c : cases) EXPECT_NEAR(AudioMixerGroup::DecibelsToGain(c.decibels), c.gain, 1e-5) << c.decibels;
  // Not-a-number becomes silence instead of spreading into the gains it is multiplied with.
  EXPECT_EQ(AudioMixerGroup::DecibelsToGain(std::nanf("")), 0.0f);
}

TEST(AudioMixerTest, AGroupIsHeardThroughItsParents) {
  auto mixer = GameMixer();
  auto music = mixer->FindGroup("Music");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->Parent(), mixer->Master());
  mixer->Master()->SetVolumeDecibels(-6.0206f);
  mixer->SetFloat("BGMControllerVolume", -6.0206f);
  // The group and its master are each at about 0.5, and the gains multiply to 0.25.
  EXPECT_NEAR(music->Gain(), 0.25f, 1e-5);
  mixer->Master()->SetVolumeDecibels(-80.0f);
  EXPECT_EQ(music->Gain(), 0.0f);
}

TEST(AudioMixerTest, AMixerIsBuiltFromDesignerData) {
  const auto json = nlohmann::ordered_json::parse(R"({
    "name": "Main",
    "groups": [
      {"name": "Music", "volume": -3, "exposedVolume": "BGMControllerVolume"},
      {"name": "Sound", "exposedVolume": "SFXControllerVolume"},
      {"name": "Buzz", "parent": "Sound", "volume": -6}
    ]})");
  auto mixer = AudioMixer::FromData(engine::DesignerData::FromJson(json, "audio.json"));
  EXPECT_EQ(mixer->Name(), "Main");
  // The three groups listed in the data plus the master, which is there without being listed.
  ASSERT_EQ(mixer->Groups().size(), 4u);
  float music = 0.0f;
  ASSERT_TRUE(mixer->GetFloat("BGMControllerVolume", music));
  EXPECT_EQ(music, -3.0f);
  EXPECT_EQ(mixer->FindGroup("Buzz")->Parent(), mixer->FindGroup("Sound"));

  // Parent B is defined nowhere, and the load must fail instead of quietly attaching A to the
  // master.
  const auto broken = nlohmann::ordered_json::parse(R"({"name": "Main", "groups": [{"name": "A", "parent": "B"}]})");
  EXPECT_THROW(AudioMixer::FromData(engine::DesignerData::FromJson(broken, "audio.json")), engine::DesignerDataError);
}

}  // namespace
