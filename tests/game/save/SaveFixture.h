#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/debug/DebugFile.h"
#include "game/save/SaveGameController.h"
#include "game/save/SaveGameDigest.h"
#include "game/save/SaveGameSerializer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"
#include "support/DesignerFields.h"

namespace game {
// A record shows in a failed test's message as the save file's text.
inline void PrintTo(const SaveGameData& record, std::ostream* out) {
  *out << "\n" << SaveGameSerializer::Serialize(record);
}
}  // namespace game

namespace save_test {

// Runs of the game in the test's data folder: each Launch is a fresh start of the game
// with the debug object's log file and the save controller, which loads the save at once.
class SaveFixture : public ::testing::Test {
 protected:
  // The test's own empty data folder (tests/support/TestMain.cpp), removed when it ends.
  void SetUp() override { _folder = engine::Application::PersistentDataPath(); }
  void TearDown() override { _engine.reset(); }

  game::SaveGameController& Launch() {
    _engine.reset();
    _engine = std::make_unique<engine::Engine>();
    _engine->Scenes().Register("Test", {nullptr, nullptr});
    _engine->Scenes().ActivateNow("Test");
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(debug);
    testing_support::SetFields(*debug->AddComponent<game::DebugFile>(), R"({"_maxMessages": 1000})");
    return *engine::GameObject::Create("Save Game Controller")->AddComponent<game::SaveGameController>();
  }

  std::filesystem::path SaveFile() const { return _folder / "GameData.dat"; }
  std::filesystem::path KeptUnreadableFile() const { return _folder / "GameData.dat.bad"; }
  std::filesystem::path TemporaryFile() const { return engine::FileSystem::TemporaryPathFor(SaveFile()); }

  std::string FileText() const { return engine::FileSystem::ReadAllText(SaveFile()).value_or("<no file>"); }
  void WriteFile(const std::string& text) const { ASSERT_TRUE(engine::FileSystem::WriteAllText(SaveFile(), text)); }

  // A folder where the save's temporary file would go: every write of the save fails.
  void BlockWrites() const { std::filesystem::create_directories(TemporaryFile()); }
  void UnblockWrites() const { std::filesystem::remove_all(TemporaryFile()); }

  // The log file's lines from the save controller.
  std::vector<std::string> SaveLogLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : engine::FileSystem::ReadAllLines(_folder / "Debug.dat"))
      if (line.find("SaveGameController") != std::string::npos) lines.push_back(line);
    return lines;
  }

  // A save file's text as the game writes it.
  static std::string Sealed(game::SaveGameData record) {
    record.HashOfContents = game::SaveGameDigest::Of(game::SaveGameSerializer::Serialize(record));
    return game::SaveGameSerializer::Serialize(record);
  }

  // Any text ending in the digest member, with its value set to the text's digest.
  static std::string SealText(const std::string& text) {
    const size_t key = text.rfind("\"HashOfContents\"");
    const size_t open = text.find('"', key + 16);
    const size_t close = text.find('"', open + 1);
    std::string sealed = text;
    sealed.replace(open + 1, close - open - 1, game::SaveGameDigest::Of(text));
    return sealed;
  }

  std::filesystem::path _folder;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace save_test
