#pragma once

#include <string_view>

#include "game/debug/DebugFile.h"
#include "game/debug/DebugScreen.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LogStream.h"
#include "platform/core/Object.h"
#include "platform/scene/Fields.h"

namespace game {

// Records the engine's reports of exceptions, with the first frame of their stack
// trace, in the log file of the DebugFile on the same scene object and on the overlay's
// log panel (DebugScreen) when the object or a child carries one; an exception that
// nothing catches is reported too, just before the program ends. Other engine messages
// are not copied. Only an enabled hook listens, from its creation on.
class DebugException : public engine::Cloneable<DebugException, engine::Behaviour> {
 public:
  HF_DESIGNER_FIELDS(DebugException);

  DebugException() = default;
  // A copy finds its own writer and listens on its own when it is created.
  DebugException(const DebugException& other);
  ~DebugException() override;

  void Awake() override;
  void OnDestroy() override;

  // The stack trace up to and including its first ")": the first frame's function and
  // arguments. The whole trace when it has no ")" or starts with one.
  static std::string_view FirstFrame(std::string_view stackTrace);

 private:
  void OnLogMessage(engine::LogType type, std::string_view message, std::string_view stackTrace);
  void StopListening();

  engine::Ref<DebugFile> _debugFile;
  engine::Ref<DebugScreen> _debugScreen;
  int _subscription = 0;
};

}  // namespace game
