#include "game/save/SaveGameController.h"

#include <optional>
#include <system_error>

#include "game/debug/Debug.h"
#include "game/save/SaveGameDigest.h"
#include "game/save/SaveGameSerializer.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"

namespace game {

void SaveGameController::DeclareFields(engine::Fields<SaveGameController>&) {}

namespace {

// The file's text, or why it cannot be had.
std::optional<std::string> ReadSaveText(const std::filesystem::path& path, std::string& why) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > SaveGameController::kMaxFileSize) {
    why = "it is " + std::to_string(size) + " bytes long";
    return std::nullopt;
  }
  std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
  if (!text) why = "it cannot be read";
  return text;
}

std::string Describe(const std::filesystem::path& path) {
  return path.empty() ? std::string("the private data folder, which the platform does not give")
                      : "\"" + path.string() + "\"";
}

}  // namespace

std::filesystem::path SaveGameController::SaveFilePath() const {
  const std::string& folder = engine::Application::PersistentDataPath();
  if (folder.empty()) return {};
  return std::filesystem::path(folder + std::string(kFileName));
}

void SaveGameController::SaveGame() {
  if (_hacked) return;
  if (!WriteRecord())
    Debug::LogError("SaveGameController - the game could not be saved to " + Describe(SaveFilePath()) +
                    "; the last save stays as it was and play goes on.");
}

bool SaveGameController::WriteRecord() {
  _saveGameData.Version.assign(engine::Application::Version());
  // The first text still carries the previous digest, after the cut, where it does not
  // count; the second is the same text up to the cut, sealed with the new one.
  SaveGameDigest::Into(_writer.Write(_saveGameData), _saveGameData.HashOfContents);
  const std::string_view text = _writer.Write(_saveGameData);
  const engine::FileReplacer* file = SaveFile();
  if (file == nullptr || !file->Replace(text)) return false;
  ++_saveCount;
  return true;
}

const engine::FileReplacer* SaveGameController::SaveFile() {
  const std::string& folder = engine::Application::PersistentDataPath();
  if (folder.empty()) return nullptr;
  if (_file.Target().empty() || folder != _fileFolder) {
    _fileFolder = folder;
    _file.SetTarget(SaveFilePath());
  }
  return &_file;
}

void SaveGameController::OnControllerAwake() {
  RemoveStaleTemporaryFile();
  LoadGame();
}

void SaveGameController::RemoveStaleTemporaryFile() {
  const std::filesystem::path path = SaveFilePath();
  if (path.empty()) return;
  // A save is written beside the file and renamed over it: one left at start is a save a
  // run did not finish, and the file still holds the one before it.
  const std::filesystem::path temporary = engine::FileSystem::TemporaryPathFor(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(temporary, error)) return;
  if (std::filesystem::remove(temporary, error))
    Debug::LogWarning("SaveGameController - removed \"" + temporary.string() +
                      "\", a save a stopped run did not finish; the save file is kept as it was.");
}

void SaveGameController::LoadGame() {
  const std::filesystem::path path = SaveFilePath();
  if (!engine::FileSystem::Exists(path)) {
    if (_erasing) return RunOnInMemory(path);
    return EraseGame();
  }
  _saveGameData = SaveGameData{};
  std::string why;
  const std::optional<std::string> text = ReadSaveText(path, why);
  if (text && TakeRecordFrom(*text)) return;
  if (text) why = "it does not hold a save";
  if (_erasing) return RunOnInMemory(path);
  ReplaceUnreadableSave(path, why);
}

bool SaveGameController::TakeRecordFrom(const std::string& text) {
  std::optional<SaveGameData> record = SaveGameSerializer::Deserialize(text);
  if (!record) return false;
  const bool sealed = SaveGameDigest::Of(text) == record->HashOfContents;
  _saveGameData = std::move(*record);
  if (!sealed && !_hacked) {
    _hacked = true;
    Debug::LogWarning(
        "SaveGameController - the save file was changed outside the game; its values are used, "
        "but nothing is saved until it is changed back.");
  }
  if (_saveGameData.Version != engine::Application::Version()) {
    // Another version of the game wrote the file: the age gate asks again.
    _saveGameData.AgeRangeType = AgeRangeType::None;
    _saveGameData.CCPAComplianceEnabled = false;
    _saveGameData.UIRateGameEnabled = true;
  }
  return true;
}

void SaveGameController::ReplaceUnreadableSave(const std::filesystem::path& path, const std::string& why) {
  const std::optional<std::filesystem::path> kept = KeepUnreadableFile(path);
  Debug::LogError("SaveGameController - the save file " + Describe(path) + " is no save (" + why +
                  "); a new save starts" + (kept ? ", and the old file is kept as \"" + kept->string() + "\"." : "."));
  EraseGame();
}

std::filesystem::path SaveGameController::UnreadableCopyPath(const std::filesystem::path& path, int number) {
  std::filesystem::path kept = path;
  kept += kUnreadableSuffix;
  if (number > 0) kept += "." + std::to_string(number);
  return kept;
}

std::optional<std::filesystem::path> SaveGameController::KeepUnreadableFile(const std::filesystem::path& path) {
  // Copies are numbered on from the newest one there, so each keeps its name until it is
  // one of the oldest past kKeptUnreadableCopies.
  int newest = -1;
  for (int number = 0; number <= kMaxUnreadableNumber; ++number)
    if (std::filesystem::exists(UnreadableCopyPath(path, number))) newest = number;
  if (newest == kMaxUnreadableNumber) newest = RenumberUnreadableCopies(path);
  for (int number = newest + 1; number <= kMaxUnreadableNumber; ++number) {
    const std::filesystem::path kept = UnreadableCopyPath(path, number);
    std::error_code error;
    if (!engine::FileSystem::RenameWithoutReplacing(path, kept, error)) {
      if (error == std::errc::file_exists) continue;
      Debug::LogError("SaveGameController - the unreadable save could not be kept as \"" + kept.string() +
                      "\": " + error.message());
      return std::nullopt;
    }
    for (int old = 0; old <= number - kKeptUnreadableCopies; ++old)
      std::filesystem::remove(UnreadableCopyPath(path, old), error);
    return kept;
  }
  return std::nullopt;
}

int SaveGameController::RenumberUnreadableCopies(const std::filesystem::path& path) {
  // Oldest first, each to the lowest free number: a copy only ever moves down, onto a
  // name no copy holds.
  int next = 0;
  for (int number = 0; number <= kMaxUnreadableNumber; ++number) {
    const std::filesystem::path copy = UnreadableCopyPath(path, number);
    if (!std::filesystem::exists(copy)) continue;
    std::error_code error;
    if (number == next || engine::FileSystem::RenameWithoutReplacing(copy, UnreadableCopyPath(path, next), error))
      ++next;
  }
  return next - 1;
}

void SaveGameController::EraseGame() {
  _saveGameData = SaveGameData{};
  const bool wasErasing = _erasing;
  _erasing = true;
  // A failed write shows when the file is read back.
  if (!_hacked) WriteRecord();
  LoadGame();
  _erasing = wasErasing;
}

void SaveGameController::RunOnInMemory(const std::filesystem::path& path) {
  _saveGameData = SaveGameData{};
  _saveGameData.Version = std::string(engine::Application::Version());
  Debug::LogError("SaveGameController - a new save could not be written to " + Describe(path) +
                  " and read back; the game runs on a new record in memory and tries again at the next save.");
}

}  // namespace game
