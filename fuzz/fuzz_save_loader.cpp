// The save controller's start-up load on any file at all. Each input is written as the
// save file and loaded by a newly created controller, as at a launch. Every input must end
// as the record it holds (mended, sealed or marked tampered, the age gate reset for
// another version) or, when it holds no save, as a new record written and read back; the
// record is always safe to index. Anything else aborts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/save/SaveGameController.h"
#include "game/save/SaveGameDigest.h"
#include "game/save/SaveGameSerializer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"

namespace {

using game::SaveGameData;

std::unique_ptr<engine::Engine> g_engine;
std::filesystem::path g_saveFile;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "save loader: %s\n", what);
  std::abort();
}

void Require(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// What a launch must make of the file's text.
SaveGameData Expected(std::string_view text, bool& hacked) {
  hacked = false;
  std::optional<SaveGameData> record;
  if (text.size() <= game::SaveGameController::kMaxFileSize) record = game::SaveGameSerializer::Deserialize(text);
  if (!record) {
    SaveGameData fresh;
    fresh.Version = std::string(engine::Application::Version());
    return fresh;
  }
  hacked = game::SaveGameDigest::Of(text) != record->HashOfContents;
  if (record->Version != engine::Application::Version()) {
    record->AgeRangeType = game::AgeRangeType::None;
    record->CCPAComplianceEnabled = false;
    record->UIRateGameEnabled = true;
  }
  return *record;
}

void CheckSafeToIndex(const SaveGameData& d) {
  Require(d.OwnShopItemArray.size() == SaveGameData::ShopItemCount, "the owned items are not fifty");
  Require(d.OwnShopItemArray[0], "the default basket is not owned");
  Require(d.CurrentEquippedShopItem >= 0 && d.CurrentEquippedShopItem < SaveGameData::ShopItemCount,
          "the equipped item is no shop item");
  const int age = static_cast<int>(d.AgeRangeType);
  Require(age >= 0 && age <= 3, "the age range is none of the four");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Only the program being killed matters here, not a power cut: the disk can wait.
  engine::FileSystem::SetFlushToDisk(false);
  const std::filesystem::path folder =
      std::filesystem::path(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") /
      ("honeyflick-fuzz-save-" + std::to_string(::getpid()));
  engine::Application::SetPersistentDataPath(folder.string());
  g_saveFile = folder / "GameData.dat";
  g_engine = std::make_unique<engine::Engine>();
  g_engine->Scenes().Register("Fuzz", {nullptr, nullptr});
  g_engine->Scenes().ActivateNow("Fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Require(engine::FileSystem::WriteAllText(g_saveFile, text), "the input could not be written");
  std::filesystem::path kept = g_saveFile;
  kept += game::SaveGameController::kUnreadableSuffix;
  std::filesystem::remove(kept);

  engine::GameObject* host = engine::GameObject::Create("Save Game Controller");
  const game::SaveGameController& save = *host->AddComponent<game::SaveGameController>();
  Require(game::SaveGameController::Instance() == &save, "the controller is not the one instance");

  bool hacked = false;
  SaveGameData expected = Expected(text, hacked);
  const SaveGameData& live = save.GetSaveGameData();
  CheckSafeToIndex(live);
  Require(save.Hacked() == hacked, "tampering was judged wrongly");
  expected.HashOfContents = live.HashOfContents;
  Require(live == expected, "the live record is neither the file's nor a new one");
  const std::optional<std::string> file = engine::FileSystem::ReadAllText(g_saveFile);
  Require(file.has_value(), "the save file went missing");
  if (*file != text) {
    // Only a file that held no save is replaced, by the new record, sealed.
    Require(engine::FileSystem::ReadAllText(kept) == std::string(text), "the unreadable file was not kept");
    Require(game::SaveGameSerializer::Deserialize(*file) == live, "the new save does not hold the live record");
    Require(game::SaveGameDigest::Of(*file) == live.HashOfContents, "the new save is not sealed");
  }

  engine::GameObject::Destroy(host);
  g_engine->Frame(1.0 / 60.0);
  return 0;
}
