#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

namespace testing_support {

// A fresh engine with an empty live scene, stepped at a fixed frame time.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _engine = std::make_unique<engine::Engine>();
    _engine->Scenes().Register("Test", {nullptr, nullptr});
    _engine->Scenes().ActivateNow("Test");
  }
  void TearDown() override { _engine.reset(); }

  void Step(int frames = 1, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) _engine->Frame(dt);
  }
  engine::Engine& Engine() { return *_engine; }

  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace testing_support
