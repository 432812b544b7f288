#pragma once

#include <string_view>

#include "platform/input/RawInputEvent.h"

namespace engine {

// Sees the input a backend hands the input module, as it arrives and before the module
// queues it, such as a recording of a game played in a window.
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void OnInput(const RawInputEvent& event) = 0;
  virtual void OnText(std::string_view utf8) = 0;
};

}  // namespace engine
