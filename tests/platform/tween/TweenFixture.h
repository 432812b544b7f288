#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogStream.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace tween_test {

// A component with plain values to tween, so a test can watch every write.
class Probe : public engine::Cloneable<Probe, engine::Component> {
 public:
  float value = 0.0f;
  engine::Color color = engine::Color::White();
  int writes = 0;

  engine::Tween TweenValue(float to, float duration) {
    return engine::Tweens::To<float>(
        this, [this] { return value; }, [this](float v) { value = v, ++writes; }, to, duration);
  }
};

// Collects the engine's error and warning lines while it lives.
class LogCapture {
 public:
  LogCapture() {
    _token = engine::LogStream::Subscribe([this](engine::LogType type, std::string_view message, std::string_view) {
      if (type != engine::LogType::Log) lines.emplace_back(message);
    });
  }
  ~LogCapture() { engine::LogStream::Unsubscribe(_token); }
  std::vector<std::string> lines;

 private:
  int _token = 0;
};

// An engine stepped at 1/16 s, a frame time floats hold exactly.
class TweenFixture : public testing_support::EngineFixture {
 protected:
  static constexpr float kFrame = 0.0625f;

  void Frames(int count) { Step(count, kFrame); }
  engine::Transform* NewTransform(const char* name = "Thing") {
    return engine::GameObject::Create(name)->GetTransform();
  }
  Probe* NewProbe(const char* name = "Probe") { return engine::GameObject::Create(name)->AddComponent<Probe>(); }
  engine::TweenManager& Manager() { return Engine().Module<engine::TweenManager>(); }
};

}  // namespace tween_test
