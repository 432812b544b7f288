#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/debug/DebugFile.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace debug_test {

// An engine with a private data folder of its own and helpers to put the debug scene
// object in it and read the log file back.
class DebugFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    _dataDir = testing_support::ScratchFolder("honeyflick-debug");
    engine::Application::SetPersistentDataPath(_dataDir.string());
    EngineFixture::SetUp();
  }

  void TearDown() override {
    EngineFixture::TearDown();
    engine::Application::SetPersistentDataPath("");  // back to the platform's folder
    std::filesystem::remove_all(_dataDir);
  }

  // The debug scene object, kept across scene loads as the game keeps it.
  engine::GameObject* MakeDebugObject() {
    engine::GameObject* object = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(object);
    return object;
  }

  std::filesystem::path LogFile() const { return _dataDir / "Debug.dat"; }

  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(LogFile());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The part of a line after its date and time.
  static std::string AfterTimestamp(const std::string& line) {
    const size_t at = line.find(" - Log");
    return at == std::string::npos ? line : line.substr(at);
  }

  std::filesystem::path _dataDir;
};

}  // namespace debug_test
