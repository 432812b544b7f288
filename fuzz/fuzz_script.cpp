// The script reader: any bytes as a --script file. It gives a script or a message,
// never a crash, and the script it gives is planned and played frame by frame, as a
// run plays it: its input through the scripted input into the input module.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Script.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/input/InputModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string error;
  app::Script script = app::Script::Parse(std::string(fuzz::Text(data, size)), "fuzz.json", error);
  if (!error.empty() && !script.Events().empty()) __builtin_trap();  // a refused script is empty
  // An input module of its own, so nothing one script queued is left for the next.
  engine::InputModule input(fuzz::HeadlessEngine(false));
  engine::ScriptedInput planned;
  script.PlanInput(planned);
  // Deliver every event at its frame, as a run would, and let the input module take
  // each frame's share.
  size_t delivered = 0;
  std::vector<int64_t> frames;
  for (const app::ScriptEvent& event : script.Events()) frames.push_back(event.frame);
  for (const int64_t frame : frames) {
    script.ForFrame(frame, [&](const app::ScriptEvent&) { ++delivered; });
    planned.DeliverUpTo(frame, input);
    input.RunStage(engine::FrameStage::Input);
  }
  if (delivered != frames.size()) __builtin_trap();
  // A press's release comes in the frame after the last event.
  planned.DeliverUpTo(planned.LastFrame(), input);
  if (planned.PendingCount() != 0) __builtin_trap();
  // Whatever is still queued (events behind a conflict wait a frame each) is let go.
  planned.CancelAll(planned.LastFrame());
  planned.DeliverUpTo(planned.LastFrame(), input);
  input.RunStage(engine::FrameStage::Input);
  return 0;
}
