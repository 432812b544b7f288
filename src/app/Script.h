#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/ScriptEvent.h"

namespace engine {
class ScriptedInput;
}

namespace app {

// A script of timed input events, sorted by frame. Events of one frame keep file order.
class Script {
 public:
  // The largest script file read: an hour of touches twice a second takes under 1 MB.
  static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

  // Reads a script file; on a malformed file or event, `error` names the problem (file,
  // event index, field) and the script is empty.
  static Script Load(const std::string& path, std::string& error);
  static Script Parse(const std::string& text, const std::string& sourceName, std::string& error);

  // Hands the script's input (touches, keys, text) to the platform's scripted input,
  // which delivers it frame by frame; the other events are the app's to play.
  void PlanInput(engine::ScriptedInput& input) const;
  static void PlanInput(const std::vector<ScriptEvent>& events, engine::ScriptedInput& input);

  // The events of one frame, in order.
  template <class Visit>
  void ForFrame(int64_t frame, Visit&& visit) {
    while (_next < _events.size() && _events[_next].frame < frame) ++_next;
    while (_next < _events.size() && _events[_next].frame == frame) visit(_events[_next++]);
  }
  const std::vector<ScriptEvent>& Events() const { return _events; }

 private:
  std::vector<ScriptEvent> _events;
  size_t _next = 0;
};

}  // namespace app
