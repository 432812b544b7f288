#pragma once

#include <filesystem>

#include "core/Controller.h"
#include "save/SaveGameData.h"

namespace game {

// Holds the live save record. Other parts of the game change its members in place and
// call SaveGame when a change must survive a restart.
class SaveGameController : public engine::Cloneable<SaveGameController, Controller<SaveGameController>> {
 public:
  SaveGameData& GetSaveGameData() { return _saveGameData; }
  const SaveGameData& GetSaveGameData() const { return _saveGameData; }
  bool Hacked() const { return _hacked; }

  // Writes the whole record; does nothing while the loaded save was tampered with.
  void SaveGame();

  // Where the save file lives: the private data folder plus "/GameData.dat", unless
  // another path was set.
  void SetSaveFilePath(std::filesystem::path path) { _saveFilePath = std::move(path); }
  std::filesystem::path SaveFilePath() const;
  // Saves written since start-up.
  int SaveCount() const { return _saveCount; }

 private:
  bool _hacked = false;
  SaveGameData _saveGameData;
  std::filesystem::path _saveFilePath;
  int _saveCount = 0;
};

}  // namespace game
