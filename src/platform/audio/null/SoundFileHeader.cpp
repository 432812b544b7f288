#include "platform/audio/null/SoundFileHeader.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

uint32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// libogg's page finder over one file.
class OggPages {
 public:
  explicit OggPages(std::FILE* file) : _file(file) { ogg_sync_init(&_sync); }
  ~OggPages() { ogg_sync_clear(&_sync); }
  OggPages(const OggPages&) = delete;
  OggPages& operator=(const OggPages&) = delete;

  // Starts looking for pages at `offset` of the file.
  bool SeekTo(long offset) {
    ogg_sync_reset(&_sync);
    return std::fseek(_file, offset, SEEK_SET) == 0;
  }
  // The next whole page (its checksum right) before the file ends, skipping anything else.
  bool Next(ogg_page& page) {
    for (;;) {
      const long found = ogg_sync_pageseek(&_sync, &page);
      if (found > 0) return true;
      if (found < 0) continue;  // bytes that start no page
      char* buffer = ogg_sync_buffer(&_sync, kChunk);
      const size_t read = buffer != nullptr ? std::fread(buffer, 1, kChunk, _file) : 0;
      if (read == 0) return false;
      ogg_sync_wrote(&_sync, static_cast<long>(read));
    }
  }

 private:
  static constexpr long kChunk = 8192;
  std::FILE* _file;
  ogg_sync_state _sync;
};

// The rate and channels from a Vorbis identification header; false when the packet is
// not one (another codec in an Ogg file).
bool ReadIdentification(const ogg_packet& packet, SoundFileHeader& header) {
  const unsigned char* bytes = packet.packet;
  if (packet.bytes < 30 || bytes[0] != 1 || std::memcmp(bytes + 1, "vorbis", 6) != 0) return false;
  if (LittleEndian32(bytes + 7) != 0) return false;  // the only Vorbis version there is
  header.channels = bytes[11];
  header.sampleRate = static_cast<int>(LittleEndian32(bytes + 12));
  return true;
}

enum class OggResult { Read, NotVorbis, Broken };

OggResult ReadOggVorbis(std::FILE* file, SoundFileHeader& header, std::string& error) {
  OggPages pages(file);
  ogg_page page;
  if (!pages.Next(page) || !ogg_page_bos(&page)) {
    error = "the Ogg file has no first page";
    return OggResult::Broken;
  }
  const int serial = ogg_page_serialno(&page);
  // A Vorbis stream's first page holds its identification header alone.
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);
  ogg_packet packet;
  const bool identified = ogg_stream_pagein(&stream, &page) == 0 && ogg_stream_packetout(&stream, &packet) == 1 &&
                          ReadIdentification(packet, header);
  ogg_stream_clear(&stream);
  if (!identified) return OggResult::NotVorbis;
  if (header.channels <= 0 || header.sampleRate <= 0) {
    error = "the Vorbis header gives no channels or no rate";
    return OggResult::Broken;
  }
  // The last page of the stream ends at the stream's length: look for it in a growing
  // window at the end of the file (a page is at most 64 KB).
  if (std::fseek(file, 0, SEEK_END) != 0) {
    error = std::strerror(errno);
    return OggResult::Broken;
  }
  const long size = std::ftell(file);
  for (long window = 16384;; window *= 2) {
    const long start = size > window ? size - window : 0;
    if (!pages.SeekTo(start)) {
      error = std::strerror(errno);
      return OggResult::Broken;
    }
    ogg_int64_t last = -1;
    while (pages.Next(page))
      if (ogg_page_serialno(&page) == serial && ogg_page_granulepos(&page) >= 0) last = ogg_page_granulepos(&page);
    if (last >= 0) {
      header.frames = last;
      return OggResult::Read;
    }
    if (start == 0) {
      error = "the Ogg file has no page that gives its length";
      return OggResult::Broken;
    }
  }
}

uint16_t LittleEndian16(const unsigned char* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

// A plain RIFF/WAVE file (integer or float samples) read from its "fmt " and "data"
// chunks; false for anything else (compressed samples, a broken header), which libsndfile
// then reads or refuses. The game's effects are such files, and reading them here spares
// a start-up libsndfile's many small reads of each.
bool ReadPlainWave(std::FILE* file, SoundFileHeader& header) {
  unsigned char riff[12];
  if (std::fseek(file, 0, SEEK_SET) != 0 || std::fread(riff, 1, sizeof riff, file) != sizeof riff) return false;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  long at = 12;
  int blockAlign = 0;
  for (;;) {
    unsigned char chunk[8];
    if (at + 8 > size || std::fseek(file, at, SEEK_SET) != 0 || std::fread(chunk, 1, 8, file) != 8) return false;
    const uint32_t length = LittleEndian32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char format[16];
      if (length < sizeof format || std::fread(format, 1, sizeof format, file) != sizeof format) return false;
      const uint16_t tag = LittleEndian16(format);
      constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
      if (tag != kPcm && tag != kFloat && tag != kExtensible) return false;
      header.channels = LittleEndian16(format + 2);
      header.sampleRate = static_cast<int>(LittleEndian32(format + 4));
      blockAlign = LittleEndian16(format + 12);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (blockAlign <= 0 || header.channels <= 0 || header.sampleRate <= 0) return false;
      // A cut file holds fewer samples than its header tells.
      const long available = std::min<long>(static_cast<long>(length), size - (at + 8));
      header.frames = available / blockAlign;
      return true;
    }
    at += 8 + static_cast<long>(length) + static_cast<long>(length & 1u);  // chunks are padded to even sizes
  }
}

bool ReadWithSndfile(const std::filesystem::path& path, SoundFileHeader& header, std::string& error) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(path.c_str(), SFM_READ, &info);
  if (sound == nullptr) {
    error = sf_strerror(nullptr);
    return false;
  }
  sf_close(sound);
  if (info.samplerate <= 0 || info.channels <= 0 || info.frames < 0) {
    error = "the file gives no length";
    return false;
  }
  header.sampleRate = info.samplerate;
  header.channels = info.channels;
  header.frames = info.frames;
  return true;
}

}  // namespace

std::optional<SoundFileHeader> SoundFileHeader::Read(const std::filesystem::path& path, std::string& error) {
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = "cannot open \"" + path.string() + "\": " + std::strerror(errno);
    return std::nullopt;
  }
  char magic[4] = {};
  const bool isOgg =
      std::fread(magic, 1, sizeof magic, file.get()) == sizeof magic && std::memcmp(magic, "OggS", 4) == 0;
  SoundFileHeader header;
  if (isOgg && std::fseek(file.get(), 0, SEEK_SET) == 0) {
    switch (ReadOggVorbis(file.get(), header, error)) {
      case OggResult::Read:
        return header;
      case OggResult::Broken:
        return std::nullopt;
      case OggResult::NotVorbis:
        break;  // another codec: libsndfile knows Opus and FLAC in Ogg
    }
  }
  if (!isOgg && ReadPlainWave(file.get(), header)) return header;
  header = SoundFileHeader{};
  file.reset();
  if (!ReadWithSndfile(path, header, error)) return std::nullopt;
  return header;
}

}  // namespace engine
