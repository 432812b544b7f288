// The script reader: any bytes as a --script file. It gives a script or a message,
// never a crash, and the script it gives can be played frame by frame.
#include <string>

#include "FuzzSupport.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string error;
  app::Script script = app::Script::Parse(std::string(fuzz::Text(data, size)), "fuzz.json", error);
  if (!error.empty() && !script.Events().empty()) __builtin_trap();  // a refused script is empty
  // Deliver every event at its frame, as a run would.
  size_t delivered = 0;
  std::vector<int64_t> frames;
  for (const app::ScriptEvent& event : script.Events()) frames.push_back(event.frame);
  for (const int64_t frame : frames) script.ForFrame(frame, [&](const app::ScriptEvent&) { ++delivered; });
  if (delivered != frames.size()) __builtin_trap();
  return 0;
}
