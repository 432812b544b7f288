/*
 * Turns the text of a recorded game into a head, a list of input events and a frame count. Load
 * reads the file up to its size limit and passes the text to Parse, which gives the first line to
 * RecordingHead::Parse and the later ones, in file order, to ParseLine. ParseLine adds to the
 * Recording being built, so the order of the lines matters. A failure sets `error` and returns an
 * empty Recording, dropping what was read before it.
 */
#include "app/Recording.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/ScriptEventJson.h"
#include "platform/services/JsonText.h"

namespace app {

namespace {

using Json = nlohmann::json;

// The lines of `text`; `lastIsWhole` tells whether the text ends with a line break.
std::vector<std::string> SplitLines(const std::string& text, bool& lastIsWhole) {
  // "a\nb" gives two lines and `lastIsWhole` false; "a\n" gives one line and true, with no empty
  // line after it. Empty text gives no lines.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      lastIsWhole = false;
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lastIsWhole = true;
  return lines;
}

// One line's JSON, or nothing with the fault and its column in `problem`.
std::optional<Json> ReadLine(const std::string& line, std::string& problem) {
  const auto refuse = [&](const engine::JsonTextError& fault) {
    problem = "column " + std::to_string(fault.Column()) + ": " + fault.Problem();
    return std::nullopt;
  };
  // Declared outside the try because the second handler needs it to find the column of a parse
  // fault.
  std::string_view checked;
  try {
    checked = engine::JsonText::Checked(line);
    return Json::parse(checked);
  } catch (const engine::JsonTextError& fault) {
    return refuse(fault);
  } catch (const Json::exception& fault) {
    return refuse(engine::JsonText::Located(fault, checked));
  }
}

bool IsProgressLine(const Json& j) { return j.is_object() && j.contains("frames"); }

}  // namespace

std::string Recording::ParseLine(const std::string& line) {
  std::string problem;
  const std::optional<Json> parsed = ReadLine(line, problem);
  if (!parsed) return "is not JSON: " + problem;
  const Json& j = *parsed;
  if (IsProgressLine(j)) {
    if (!j["frames"].is_number_integer() || j["frames"].get<int64_t>() < 0)
      return "has \"frames\" that is not a whole number of at least 0";
    // Input is stamped one frame ahead, so a progress line may name a lower frame than the event
    // before it; the count must not fall back.
    _frames = std::max(_frames, j["frames"].get<int64_t>());
    if (j.contains("end")) {
      _closedWhole = true;
      // The end line replaces the count, even with a lower one: input stamped for frame 121 in a
      // game that stopped after 120 frames leaves 120.
      _frames = j["frames"].get<int64_t>();
      _endReason = j["end"].is_string() ? j["end"].get<std::string>() : j["end"].dump();
    }
    return {};
  }
  ScriptEvent event;
  problem = ScriptEventJson::Parse(j, event);
  if (!problem.empty()) return problem;
  // Files a replay writes are named on its command line, never by the file it plays.
  if (!event.IsInput())
    return "is not the player's input; a recording holds touches, keys and text only (give checks with --script)";
  _frames = std::max(_frames, event.frame);
  _events.push_back(std::move(event));
  return {};
}

Recording Recording::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
  error.clear();
  Recording recording;
  bool lastIsWhole = true;
  const std::vector<std::string> lines = SplitLines(text, lastIsWhole);
  const auto fail = [&](const std::string& message) {
    error = "Recording " + sourceName + " " + message;
    return Recording{};
  };
  if (lines.empty()) return fail("is empty; it is not a Honey Flick recording");
  std::string notJson;
  const std::optional<Json> head = ReadLine(lines[0], notJson);
  if (!head) return fail("is not a Honey Flick recording: its first line is not JSON: " + notJson);
  const std::string headProblem = RecordingHead::Parse(*head, recording._head);
  if (!headProblem.empty()) return fail("is not a replayable recording: " + headProblem);

  for (size_t i = 1; i < lines.size(); ++i) {
    // Skipped before the end-line check, so blank lines after the end line do no harm.
    if (lines[i].empty()) continue;
    const bool last = i + 1 == lines.size();
    if (recording._closedWhole) return fail("line " + std::to_string(i + 1) + " comes after the end line");
    const std::string problem = recording.ParseLine(lines[i]);
    if (problem.empty()) continue;
    // Half a line at the very end is where the writing stopped: the rest is kept.
    if (last && !lastIsWhole) {
      // ParseLine changes nothing when it returns a problem, so the recording holds just the lines
      // before this one.
      recording._cutOffNote = "line " + std::to_string(i + 1) + " was cut off half-way and is left out";
      break;
    }
    return fail("line " + std::to_string(i + 1) + " " + problem);
  }
  if (!recording._closedWhole && recording._cutOffNote.empty())
    recording._cutOffNote = "has no end line (the game did not close it)";
  return recording;
}

Recording Recording::Load(const std::string& path, std::string& error) {
  std::error_code code;
  // Some systems open a folder as a stream and fail only on reading. A missing path gives false
  // here and is reported by the open below.
  if (std::filesystem::is_directory(path, code)) {
    error = "Recording " + path + " is a folder, not a recording";
    return Recording{};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Recording " + path + " cannot be read: " + std::strerror(errno);
    return Recording{};
  }
  // Read in pieces up to the limit, so an endless source (a device, a pipe) stops too.
  std::string text;
  char buffer[65536];
  // The last, short read fails but still has its bytes in gcount: 70000 bytes arrive as 65536,
  // then 4464, then 0, which ends the loop. The text may pass the limit by up to one piece, which
  // is how the size check below notices a file that is too large.
  while (text.size() <= kMaxFileBytes && in.read(buffer, sizeof buffer).gcount() > 0)
    text.append(buffer, static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    error = "Recording " + path + " cannot be read: " + std::strerror(errno);
    return Recording{};
  }
  if (text.size() > kMaxFileBytes) {
    error = "Recording " + path + " is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
            " MB; a recording holds a game's input, not more";
    return Recording{};
  }
  return Parse(text, path, error);
}

}  // namespace app
