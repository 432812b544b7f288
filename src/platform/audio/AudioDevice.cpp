/*
 * Reads a whole file into memory and passes its bytes to the subclass's Decode, which reports its
 * own errors.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/services/FileSystem.h"

namespace engine {

std::shared_ptr<AudioSamples> AudioDevice::Load(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::vector<uint8_t>> bytes = FileSystem::ReadAllBytes(file);
  if (!bytes) {
    error = "the file cannot be read";
    return nullptr;
  }
  return Decode(*bytes, error);
}

}  // namespace engine
