/*
 * Turns a script file into a list of events in frame order and books the input among them with the
 * scripted input. Load reads the bytes under a size limit and passes them to Parse, which converts
 * the array's elements while the JSON reader runs and then sorts them. Both report failure through
 * the error string and an empty script. PlanInput hands the input events over in one go, with
 * their frame numbers, and passes over the run's commands.
 */
#include "app/Script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/ScriptEventJson.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/services/JsonText.h"

namespace app {

namespace {

using Json = nlohmann::json;

void PlanEvent(const ScriptEvent& e, engine::ScriptedInput& input) {
  const auto space = e.screenSpace ? engine::ScriptedInput::Space::Screen : engine::ScriptedInput::Space::World;
  const engine::Vector2 at{e.x, e.y};
  switch (e.kind) {
    case ScriptEvent::Kind::Touch:
      switch (e.touchPhase) {
        case ScriptEvent::TouchPhase::Down:
          input.TouchDown(e.frame, at, e.finger, space);
          break;
        case ScriptEvent::TouchPhase::Move:
          input.TouchMove(e.frame, at, e.finger, space);
          break;
        case ScriptEvent::TouchPhase::Up:
          input.TouchUp(e.frame, at, e.finger, space);
          break;
        case ScriptEvent::TouchPhase::Cancel:
          input.TouchCancel(e.frame, e.finger);
          break;
      }
      break;
    case ScriptEvent::Kind::Key:
      switch (e.keyState) {
        case ScriptEvent::KeyState::Press:
          input.KeyPress(e.frame, e.key);
          break;
        case ScriptEvent::KeyState::Down:
          input.KeyDown(e.frame, e.key);
          break;
        case ScriptEvent::KeyState::Up:
          input.KeyUp(e.frame, e.key);
          break;
      }
      break;
    case ScriptEvent::Kind::Text:
      input.TypeText(e.frame, e.text);
      break;
    case ScriptEvent::Kind::CancelAll:
      input.CancelAll(e.frame);
      break;
    case ScriptEvent::Kind::Scroll:
      input.Scroll(e.frame, at, {e.scrollX, e.scrollY}, space);
      break;
    default:
      break;  // commands of the run, played by the app
  }
}

}  // namespace

Script Script::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
  Script script;
  error.clear();
  // Each event is taken as soon as the reader has it whole and is then dropped from the
  // document, so a long script (an hour of touches) costs its events, not a tree of its
  // whole text on top of them.
  size_t index = 0;
  std::string problem;
  // Depth 1 is an element of the top array. Deeper values return true and stay, so an element is
  // whole when its end arrives; returning false then drops it.
  const Json::parser_callback_t takeEvent = [&](int depth, Json::parse_event_t event, Json& parsed) {
    const bool elementDone = event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end ||
                             event == Json::parse_event_t::value;
    if (depth != 1 || !elementDone) return true;
    // After the first bad event the rest are counted and dropped but not converted: with elements
    // 2 and 5 bad, the message says "event 2", counted from 0.
    if (problem.empty()) {
      ScriptEvent taken;
      problem = ScriptEventJson::Parse(parsed, taken);
      if (problem.empty())
        script._events.push_back(std::move(taken));
      else
        problem = "event " + std::to_string(index) + " " + problem;
    }
    ++index;
    return false;
  };
  const std::string notAScript = "Script " + sourceName + " is not a JSON array of events";
  std::string_view checked;
  try {
    checked = engine::JsonText::Checked(text);
    // The array stays an array when its elements are dropped, so "[]" is a valid script without
    // events.
    if (!Json::parse(checked, takeEvent).is_array()) {
      error = notAScript;
      return Script{};
    }
  } catch (const engine::JsonTextError& fault) {
    error = notAScript + ": " + fault.what();
    return Script{};
  } catch (const Json::exception& fault) {
    error = notAScript + ": " + engine::JsonText::Located(fault, checked).what();
    return Script{};
  }
  // Looked at after the whole parse, so broken JSON further down is reported before a bad event
  // above it.
  if (!problem.empty()) {
    error = "Script " + sourceName + ": " + problem;
    return Script{};
  }
  // ForFrame never steps back: with frames 20, 10 left unsorted, the event of frame 10 would not
  // be visited.
  std::stable_sort(script._events.begin(), script._events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

void Script::PlanInput(engine::ScriptedInput& input) const { PlanInput(_events, input); }

void Script::PlanInput(const std::vector<ScriptEvent>& events, engine::ScriptedInput& input) {
  for (const ScriptEvent& event : events)
    if (event.IsInput()) PlanEvent(event, input);
}

Script Script::Load(const std::string& path, std::string& error) {
  std::error_code folderCheck;
  // On some systems a folder opens like a file and fails only when read, so it is named here. A
  // missing path gives false without a throw, and fopen reports it.
  if (std::filesystem::is_directory(path, folderCheck)) {
    error = "Script " + path + " is a folder, not a script file";
    return Script{};
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "Script " + path + " cannot be read: " + std::strerror(errno);
    return Script{};
  }
  // Read in pieces up to the limit, so an endless source (a device, a pipe) stops too.
  std::string text;
  char buffer[65536];
  size_t got = 0;
  // The test is "<=" so that one read can pass the limit: a file of exactly 16 MiB is taken, and
  // one byte more is noticed and refused below.
  while (text.size() <= kMaxFileBytes && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    error = "Script " + path + " cannot be read: " + std::strerror(errno);
    return Script{};
  }
  if (text.size() > kMaxFileBytes) {
    error = "Script " + path + " is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
            " MB; a script holds timed input events, not more";
    return Script{};
  }
  return Parse(text, path, error);
}

}  // namespace app
