#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/base/Controller.h"
#include "game/save/SaveGameData.h"
#include "game/save/SaveGameTextWriter.h"
#include "platform/scene/Fields.h"
#include "platform/services/FileReplacer.h"

namespace game {

// Holds the live save record and keeps it in the save file, "/GameData.dat" in the
// private data folder. It loads the file as soon as it is created, so it must be made
// before anything reads the record. Other parts of the game change the record's members
// in place and call SaveGame when a change must survive a restart.
//
// The file carries a digest of its own text. A file edited outside the game still loads
// and its values are used, but the save counts as tampered (Hacked) and nothing is saved
// for the rest of the run, so the file keeps its edited text until the player restores
// it. A file that cannot be read as a save is kept beside it as "GameData.dat.bad" (the
// next ones as "GameData.dat.bad.1", ".bad.2"..., never over an earlier copy) and
// replaced by a new record. A sealed file's values out of range are brought into it on
// load (see SaveGameSerializer).
class SaveGameController : public engine::Cloneable<SaveGameController, Controller<SaveGameController>> {
 public:
  // Nothing to set: the save file's place comes from the application.
  HF_DESIGNER_FIELDS(SaveGameController);

  static constexpr std::string_view kFileName = "/GameData.dat";
  static constexpr std::string_view kUnreadableSuffix = ".bad";
  // Unreadable files kept: "GameData.dat.bad", then ".bad.1", ".bad.2"...; a new copy
  // never replaces one, and past this many the oldest go.
  static constexpr int kKeptUnreadableCopies = 5;
  static constexpr int kMaxUnreadableNumber = 1000;
  // Larger than any save the game writes by far; anything bigger is not a save.
  static constexpr uintmax_t kMaxFileSize = 1 << 20;

  SaveGameData& GetSaveGameData() { return _saveGameData; }
  const SaveGameData& GetSaveGameData() const { return _saveGameData; }
  // The loaded file had been changed outside the game. Never cleared during a run.
  bool Hacked() const { return _hacked; }

  // Writes the whole record; does nothing while the save is tampered. The file is
  // replaced whole: after a crash at any moment it holds the old save or the new one. A
  // write that fails (a full disk, a read-only folder) keeps the old file and the live
  // record, with a log line.
  void SaveGame();
  // Replaces the live record with the file's, or with a new record when there is no
  // readable save.
  void LoadGame();
  // Starts over on a new record, written to the file and read back.
  void EraseGame();

  // The private data folder plus "/GameData.dat"; empty when the platform has no folder.
  std::filesystem::path SaveFilePath() const;
  // Saves written to the file since start-up.
  int SaveCount() const { return _saveCount; }

 protected:
  // Removes a temporary file a stopped save left behind, then loads.
  void OnControllerAwake() override;

 private:
  // Serialises, seals and writes the record; false when the file could not be written.
  bool WriteRecord();
  // Takes the file's text as the live record; false when it is not a save record.
  bool TakeRecordFrom(const std::string& text);
  void ReplaceUnreadableSave(const std::filesystem::path& path, const std::string& why);
  // Renames the file to the next free numbered copy; its new path, or nothing when it
  // could not be moved aside.
  static std::optional<std::filesystem::path> KeepUnreadableFile(const std::filesystem::path& path);
  static std::filesystem::path UnreadableCopyPath(const std::filesystem::path& path, int number);
  // Once the numbers run out: the copies renumbered from 0 in their order; the newest's
  // new number.
  static int RenumberUnreadableCopies(const std::filesystem::path& path);
  void RemoveStaleTemporaryFile();
  // The file of a fresh erase could not be read back: the game goes on with the new
  // record in memory rather than erasing again and again.
  void RunOnInMemory(const std::filesystem::path& path);

  // The file, its paths worked out for the data folder they were made for.
  const engine::FileReplacer* SaveFile();

  bool _hacked = false;
  SaveGameData _saveGameData;
  // Kept between saves, so that a save during play asks nothing of the heap.
  SaveGameTextWriter _writer;
  engine::FileReplacer _file;
  std::string _fileFolder;
  int _saveCount = 0;
  bool _erasing = false;
};

}  // namespace game
