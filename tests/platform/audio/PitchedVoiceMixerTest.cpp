/*
 * Drives the mixer by hand, without a sound device: voices are started on very short clips, a
 * buffer is mixed, and the samples are compared with values worked out beforehand. The ramp clips
 * show by their values which position was read, so pitch, blending between frames, looping and the
 * end of a clip can be read off the output. A voice moves through its clip as Mix is called, so no
 * real time is involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/AudioSamples.h"
#include "platform/audio/PitchedVoiceMixer.h"

namespace {

using engine::AudioSamples;
using engine::PitchedVoiceMixer;

// A mono ramp 0, 100, 200...: what a voice reads at any position is easy to tell.
AudioSamples Ramp(size_t frames, int channels = 1) {
  // The channels of one frame hold the same value. Frame 327 is the last whose value, 32700, fits
  // in 16 bits.
  std::vector<int16_t> data(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<int16_t>((i / static_cast<size_t>(channels)) * 100);
  return AudioSamples(std::move(data), channels, 44100);
}

// The buffer starts out filled with floor, so a mixer that overwrote the stream instead of adding
// to it would show.
std::vector<int16_t> Mix(PitchedVoiceMixer& mixer, size_t frames, int channels = 1, int16_t floor = 0) {
  std::vector<int16_t> stream(frames * static_cast<size_t>(channels), floor);
  mixer.MixInto(stream, channels);
  return stream;
}

TEST(PitchedVoiceMixerTest, ReadsTheClipAtItsPitchBetweenFrames) {
  struct Case {
    float pitch;
    std::vector<int16_t> heard;
  };
  const AudioSamples ramp = Ramp(4);
  // At pitch 0.5 the last reads are at 3.0 and 3.5. There is no frame 4 to blend with, so both
  // give 300.
  for (const Case& c : std::vector<Case>{
           {2.0f, {0, 200, 0, 0}},                            // every other frame, then done
           {0.5f, {0, 50, 100, 150, 200, 250, 300, 300, 0}},  // halfway between frames
           {1.5f, {0, 150, 300, 0}},                          // 300 is the last frame itself
       }) {
    PitchedVoiceMixer mixer;
    const int slot = mixer.Start(ramp, c.pitch, 1.0f, false);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(Mix(mixer, c.heard.size()), c.heard) << "pitch " << c.pitch;
    EXPECT_FALSE(mixer.Playing(slot)) << "pitch " << c.pitch << ": the voice ends with its clip";
  }
}

TEST(PitchedVoiceMixerTest, AddsToTheMixAtItsGainAndClipsAtTheEnds) {
  const AudioSamples loud(std::vector<int16_t>{30000, -30000, 20000, -20000}, 2, 44100);
  const AudioSamples ramp = Ramp(4, 2);
  PitchedVoiceMixer mixer;
  mixer.Start(loud, 0.5f, 1.0f, false);
  const int quiet = mixer.Start(ramp, 2.0f, 1.0f, false);
  mixer.SetGain(quiet, 0.5f);
  // Frame 0 of both over a floor of 10000; then halfway into the loud clip's frames.
  EXPECT_EQ(Mix(mixer, 2, 2, 10000), (std::vector<int16_t>{32767, -20000, 32767, -15000 + 100}));
}

TEST(PitchedVoiceMixerTest, ALoopGoesRoundUntilStoppedAndSlotsComeBack) {
  const AudioSamples ramp = Ramp(3);
  PitchedVoiceMixer mixer;
  const int loop = mixer.Start(ramp, 2.0f, 1.0f, true);
  // The positions 0, 2, 4, 6, 8 wrap round three frames to 0, 2, 1, 0, 2.
  EXPECT_EQ(Mix(mixer, 5), (std::vector<int16_t>{0, 200, 100, 0, 200})) << "the last frame leads back to the first";
  EXPECT_TRUE(mixer.Playing(loop));
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.Playing(loop));
  EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{0, 0}));

  for (size_t i = 0; i < PitchedVoiceMixer::kVoices; ++i) ASSERT_GE(mixer.Start(ramp, 1.5f, 1.0f, true), 0);
  EXPECT_EQ(mixer.Start(ramp, 1.5f, 1.0f, false), -1) << "every slot plays";
  mixer.StopAll();
  EXPECT_GE(mixer.Start(ramp, 1.5f, 1.0f, false), 0);

  // A slot given its next voice plays that one, from its start, in place of the last.
  ASSERT_TRUE(mixer.StartIn(5, ramp, 1.0f, 1.0f, false));
  ASSERT_TRUE(mixer.StartIn(5, ramp, 2.0f, 1.0f, false));
  EXPECT_TRUE(mixer.Playing(5));
  // Silences the voice started just after StopAll, which sits in slot 0; left playing, it would
  // add 150 to the second frame.
  mixer.Stop(0);
  EXPECT_EQ(Mix(mixer, 3), (std::vector<int16_t>{0, 200, 0}));
}

TEST(PitchedVoiceMixerTest, SamplesOfAnotherChannelCountArePassedOver) {
  const AudioSamples mono = Ramp(4, 1);
  PitchedVoiceMixer mixer;
  const int slot = mixer.Start(mono, 2.0f, 1.0f, false);
  // The stereo buffer stays silent, and the mono voice ends instead of holding on to its slot.
  EXPECT_EQ(Mix(mixer, 2, 2), (std::vector<int16_t>{0, 0, 0, 0}));
  EXPECT_FALSE(mixer.Playing(slot));
}

}  // namespace
