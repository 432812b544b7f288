/*
 * Compares the length read from a sound file's header with that of a full decode, and checks how
 * the reader treats damaged files. The first test walks the shipped audio folder; the second
 * writes whole, cut and nonsense files into a scratch folder and reads each one back. A refusal is
 * an empty result together with a text in error, and the second test asks for both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/null/SoundFileHeader.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/services/AssetPaths.h"
#include "platform/services/FileSystem.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace {

using engine::SoundFileHeader;

// Named apart from the suite of the plain TEST below, because googletest does not allow TEST and
// TEST_F in one suite.
class SoundFileHeaderTest : public testing_support::EngineFixture {};

// The null output's header-only length of every sound the game ships is the length the
// real output decodes (SDL_mixer, on its dummy driver).
TEST_F(SoundFileHeaderTest, EveryShippedSoundHasTheLengthItDecodesTo) {
  std::unique_ptr<engine::SdlAudioDevice> decoder = engine::SdlAudioDevice::Open({});
  const double outputRate = decoder->Configuration().sampleRate;
  size_t checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPaths::Resolve("audio"))) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".wav" && file.extension() != ".ogg") continue;
    SCOPED_TRACE(file.filename().string());
    std::string error;
    const std::optional<SoundFileHeader> header = SoundFileHeader::Read(file, error);
    ASSERT_TRUE(header) << error;
    const auto bytes = engine::FileSystem::ReadAllBytes(file);
    ASSERT_TRUE(bytes);
    const auto decoded = decoder->Decode(*bytes, error);
    ASSERT_TRUE(decoded) << error;
    // Two output frames of slack, since converting a sound to the output's rate can round its
    // length. At 44100 Hz that is about 0.045 ms.
    EXPECT_NEAR(header->Seconds(), decoded->LengthSeconds(), 2.0 / outputRate);
    EXPECT_GE(header->channels, 1);
    EXPECT_GE(header->sampleRate, 8000);
    ++checked;
  }
  // Without this check a folder with no sounds would pass, as the loop would have compared
  // nothing.
  EXPECT_GT(checked, 0u) << "no sound files found";
}

// A file that cannot be read comes back as an empty string, so the test asserts that there are
// bytes before it cuts pieces from them.
std::string ShippedBytes(const std::string& name) {
  const auto bytes = engine::FileSystem::ReadAllText(engine::AssetPaths::Resolve("audio/" + name));
  return bytes.value_or(std::string());
}

TEST(SoundFileHeader, RefusesWhatIsNoSoundAndCutsOnlyShortenOne) {
  const std::filesystem::path folder = testing_support::ScratchFolder("sound-headers");
  const std::string ogg = ShippedBytes("BackgroundMusic1.ogg");
  const std::string wav = ShippedBytes("Coin.wav");
  ASSERT_FALSE(ogg.empty());
  ASSERT_FALSE(wav.empty());
  std::string error;
  const double oggSeconds =
      SoundFileHeader::Read(engine::AssetPaths::Resolve("audio/BackgroundMusic1.ogg"), error)->Seconds();
  const double wavSeconds = SoundFileHeader::Read(engine::AssetPaths::Resolve("audio/Coin.wav"), error)->Seconds();

  struct Case {
    const char* name;
    std::string bytes;
    bool reads;
    double maxSeconds;
  };
  // A cut file must still read, but claim at most 0.6 of the whole length: half the bytes need not
  // hold exactly half the time, so a 10 s sound may come out as up to 6 s. The first twelve bytes
  // of a WAV hold only its RIFF and WAVE marks and a size, with no format to read.
  const Case cases[] = {
      {"empty", "", false, 0},
      {"text", "not a sound at all, just words in a file", false, 0},
      {"Ogg magic then noise", "OggS" + std::string(200, 'x'), false, 0},
      {"WAV header only", wav.substr(0, 12), false, 0},
      {"Ogg cut in half", ogg.substr(0, ogg.size() / 2), true, oggSeconds * 0.6},
      {"whole Ogg", ogg, true, oggSeconds},
      {"WAV cut in half", wav.substr(0, wav.size() / 2), true, wavSeconds * 0.6},
      {"whole WAV", wav, true, wavSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // WAV bytes are stored under this name too, so the reader has to tell the format by the
    // content, not the extension.
    const std::filesystem::path file = folder / "sound.ogg";
    // The temporary stream cuts off what the last case wrote and is closed at the end of the
    // statement, before Read opens the file.
    std::ofstream(file, std::ios::binary) << c.bytes;
    // Emptied so that a text found after a refusal comes from this case.
    error.clear();
    const std::optional<SoundFileHeader> header = SoundFileHeader::Read(file, error);
    EXPECT_EQ(header.has_value(), c.reads) << error;
    if (header) {
      EXPECT_LE(header->Seconds(), c.maxSeconds + 1e-9);
      EXPECT_GT(header->Seconds(), 0.0);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  error.clear();
  EXPECT_FALSE(SoundFileHeader::Read(folder / "missing.wav", error));
  EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
}

}  // namespace
