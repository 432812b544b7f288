#include "game/debug/DebugException.h"

#include "platform/core/GameObject.h"
#include "platform/services/Application.h"

namespace game {

void DebugException::DeclareFields(engine::Fields<DebugException>&) {}

DebugException::DebugException(const DebugException& other) : Cloneable(other) {}

DebugException::~DebugException() { StopListening(); }

void DebugException::Awake() {
  if (!Enabled() || _subscription != 0) return;
  _debugFile = GetComponent<DebugFile>();
  // The overlay sits on the debug object or on a child of it.
  _debugScreen = GetGameObject()->GetComponentInChildren<DebugScreen>(true);
  _subscription =
      engine::LogStream::Subscribe([this](engine::LogType type, std::string_view message, std::string_view stackTrace) {
        OnLogMessage(type, message, stackTrace);
      });
  // Exceptions that nothing catches reach the log stream too, just before the end.
  engine::Application::InstallUnhandledExceptionHook();
}

void DebugException::OnDestroy() { StopListening(); }

void DebugException::StopListening() {
  if (_subscription == 0) return;
  engine::LogStream::Unsubscribe(_subscription);
  _subscription = 0;
}

std::string_view DebugException::FirstFrame(std::string_view stackTrace) {
  const size_t close = stackTrace.find(')');
  if (close == std::string_view::npos || close == 0) return stackTrace;
  return stackTrace.substr(0, close + 1);
}

void DebugException::OnLogMessage(engine::LogType type, std::string_view message, std::string_view stackTrace) {
  if (type != engine::LogType::Exception) return;
  // Reports without a trace (a routine's exception, say) take one line, not two.
  const std::string_view firstFrame = FirstFrame(stackTrace);
  if (DebugFile* debugFile = _debugFile.Get()) {
    debugFile->Log(message, engine::LogType::Exception);
    if (!firstFrame.empty()) debugFile->Log(firstFrame, engine::LogType::Exception);
  }
  if (DebugScreen* screen = _debugScreen.Get()) {
    screen->LogException(message);
    if (!firstFrame.empty()) screen->LogException(firstFrame);
  }
}

}  // namespace game
