#pragma once

#include <set>
#include <string>
#include <vector>

namespace app {

// The checks of validate-data beyond scenes and templates. Each gives its problems as
// the lines it prints, each naming the file and, where there is one, the key.

// The sounds the designer files name ("ButtonClick"), and whether the sound table could
// be read to name its own.
struct NamedSounds {
  std::set<std::string, std::less<>> names;
  bool soundTableRead = false;
};

// Every table under assets/data, read by the loader the game reads it with: the sound
// table (which decodes each clip it names and resolves its mixer), the mixer, the shop's
// catalogue (with its pictures), the store addresses and the credits (the physics layers
// are read before any of them). A table no part of the game reads is a problem too. The
// clips the sound table names join `named`.
std::vector<std::string> CheckDataTables(NamedSounds& named);

// Every sound under assets/audio decoded, and, when the sound table was read, each one
// nothing names told, since it would ship for nothing.
std::vector<std::string> CheckSoundFiles(const NamedSounds& named);

// Every picture the art's manifest lists, its animations' frames included, is a file.
std::vector<std::string> CheckManifestFiles();

// Every key written twice in one object, in each JSON file of the assets.
std::vector<std::string> CheckDuplicateKeys();

}  // namespace app
