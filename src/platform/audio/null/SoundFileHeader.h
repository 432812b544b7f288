#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What an output that mixes nothing needs of a sound file: its format and its length,
// read without decoding a sample. An Ogg Vorbis file is read as far as its first page
// (the identification header: rate and channels) and its last page (whose granule
// position is the length); a plain WAVE file from its format and data chunks; any other
// file through libsndfile, which reads its header.
//
//   std::string error;
//   if (auto header = SoundFileHeader::Read("assets/audio/Coin.wav", error)) seconds = header->Seconds();
struct SoundFileHeader {
  int sampleRate = 0;
  int channels = 0;
  int64_t frames = 0;

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

  // Null with `error` set when the file is missing or not a sound file this game reads.
  static std::optional<SoundFileHeader> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
