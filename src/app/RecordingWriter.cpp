/*
 * Puts a game's input into a recording file while the game runs. Open has to come first, as it
 * writes the head; OnInput and OnText then turn what arrives into a ScriptEvent for the next
 * frame, which Write and WriteLine put in the file's buffer. BeforeFrame flushes that buffer,
 * AfterFrame adds progress lines in quiet stretches, and Close ends the file. They share
 * `_failed`: once it is set, WriteLine drops further lines.
 */
#include "app/RecordingWriter.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "app/ScriptEventJson.h"
#include "platform/core/LogStream.h"
#include "platform/core/Time.h"

namespace app {

// Writes no end line, so a recording that never reached Close reads as cut off.
RecordingWriter::~RecordingWriter() {
  if (_file) std::fclose(_file);
}

bool RecordingWriter::Open(const std::string& path, const RecordingHead& head, std::string& error) {
  // Empties a file that is already there. Binary mode keeps each line break a single '\n' on
  // Windows too.
  _file = std::fopen(path.c_str(), "wb");
  if (_file == nullptr) {
    error = "The recording " + path + " cannot be written: " + std::strerror(errno);
    return false;
  }
  _path = path;
  WriteLine(head.ToJson().dump());
  std::fflush(_file);
  _unflushed = false;
  if (_failed) error = "The recording " + path + " cannot be written: " + std::strerror(errno);
  return !_failed;
}

int RecordingWriter::FingerOf(int64_t pointerId) {
  if (pointerId == engine::RawInputEvent::MousePointerId) return 0;
  // The number is worked out before the insertion and used only for a new id: ids 7, 3, 7 give 1,
  // 2, 1.
  const auto [at, added] = _fingers.try_emplace(pointerId, static_cast<int>(_fingers.size()) + 1);
  return at->second;
}

void RecordingWriter::OnInput(const engine::RawInputEvent& raw) {
  using Kind = engine::RawInputEvent::Kind;
  ScriptEvent event;
  // Input that arrives now is read at the start of the next frame.
  event.frame = engine::Time::FrameCount() + 1;
  switch (raw.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::PointerCancel:
      event.kind = ScriptEvent::Kind::Touch;
      event.touchPhase = raw.kind == Kind::PointerDown   ? ScriptEvent::TouchPhase::Down
                         : raw.kind == Kind::PointerMove ? ScriptEvent::TouchPhase::Move
                         : raw.kind == Kind::PointerUp   ? ScriptEvent::TouchPhase::Up
                                                         : ScriptEvent::TouchPhase::Cancel;
      event.x = raw.position.x;
      event.y = raw.position.y;
      event.screenSpace = true;
      event.finger = FingerOf(raw.pointerId);
      break;
    case Kind::CancelAll:
      event.kind = ScriptEvent::Kind::CancelAll;
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      event.kind = ScriptEvent::Kind::Key;
      event.key = raw.key;
      event.keyState = raw.kind == Kind::KeyDown ? ScriptEvent::KeyState::Down : ScriptEvent::KeyState::Up;
      break;
    case Kind::Scroll:
      event.kind = ScriptEvent::Kind::Scroll;
      event.x = raw.position.x;
      event.y = raw.position.y;
      event.screenSpace = true;
      event.scrollX = raw.scroll.x;
      event.scrollY = raw.scroll.y;
      break;
  }
  Write(event);
}

void RecordingWriter::OnText(std::string_view utf8) {
  ScriptEvent event;
  event.frame = engine::Time::FrameCount() + 1;
  event.kind = ScriptEvent::Kind::Text;
  event.text = std::string(utf8);
  Write(event);
}

// The -1 keeps the JSON on one line, as the format needs; a line break in typed text is escaped.
void RecordingWriter::Write(const ScriptEvent& event) {
  // Typed text comes from the keyboard as UTF-8; a broken sequence shows as U+FFFD.
  WriteLine(ScriptEventJson::ToJson(event).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  // An event also shows how far the game got, so the next progress line counts from it: input
  // after frame 100 puts that line off to frame 160.
  _lastNotedFrame = event.frame - 1;
}

void RecordingWriter::WriteLine(const std::string& line) {
  if (_file == nullptr || _failed) return;
  if (std::fputs(line.c_str(), _file) < 0 || std::fputc('\n', _file) == EOF) {
    _failed = true;
    engine::LogStream::Emit(engine::LogType::Error,
                            "The recording " + _path + " cannot be written any further: " + std::strerror(errno));
    return;
  }
  // The line may still be only in the buffer, so a full disk can first show in the flush or in
  // Close.
  _unflushed = true;
}

void RecordingWriter::BeforeFrame() {
  if (_file == nullptr || !_unflushed) return;
  _unflushed = false;
  if (std::fflush(_file) != 0 && !_failed) {
    _failed = true;
    engine::LogStream::Emit(engine::LogType::Error,
                            "The recording " + _path + " cannot be written any further: " + std::strerror(errno));
  }
}

void RecordingWriter::AfterFrame(int64_t framesRun) {
  if (_file == nullptr || framesRun - _lastNotedFrame < kProgressEveryFrames) return;
  _lastNotedFrame = framesRun;
  WriteLine(nlohmann::ordered_json{{"frames", framesRun}}.dump());
  // Called for its flush, so the progress line reaches the file at once.
  BeforeFrame();
}

bool RecordingWriter::Close(int64_t framesRun, const std::string& reason) {
  if (_file == nullptr) return false;
  WriteLine(nlohmann::ordered_json{{"frames", framesRun}, {"end", reason}}.dump());
  const bool closed = std::fclose(_file) == 0;
  // After fclose the pointer is dead even if closing failed; cleared, it keeps the destructor from
  // closing it again.
  _file = nullptr;
  if (!closed && !_failed)
    engine::LogStream::Emit(engine::LogType::Error, "The recording " + _path + " could not be closed whole");
  return closed && !_failed;
}

}  // namespace app
