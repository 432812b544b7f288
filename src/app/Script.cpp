#include "app/Script.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace app {

namespace {

using Json = nlohmann::json;

bool ParseTouchPhase(const std::string& word, ScriptEvent::TouchPhase& phase) {
  if (word == "down")
    phase = ScriptEvent::TouchPhase::Down;
  else if (word == "move")
    phase = ScriptEvent::TouchPhase::Move;
  else if (word == "up")
    phase = ScriptEvent::TouchPhase::Up;
  else if (word == "cancel")
    phase = ScriptEvent::TouchPhase::Cancel;
  else
    return false;
  return true;
}

// Fills one event; returns an empty string or the problem found.
std::string ParseEvent(const Json& j, ScriptEvent& e) {
  if (!j.is_object()) return "is not an object";
  if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<int64_t>() < 0)
    return "needs a \"frame\" that is a whole number of at least 0";
  e.frame = j["frame"].get<int64_t>();
  auto text = [&](const char* key) -> const Json* { return j.contains(key) && j[key].is_string() ? &j[key] : nullptr; };
  if (const Json* touch = text("touch")) {
    e.kind = ScriptEvent::Kind::Touch;
    if (!ParseTouchPhase(touch->get<std::string>(), e.touchPhase))
      return "has \"touch\" " + touch->dump() + "; use \"down\", \"move\", \"up\" or \"cancel\"";
    if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number())
      return "is a touch without numbers \"x\" and \"y\"";
    e.x = j["x"].get<float>();
    e.y = j["y"].get<float>();
    if (const Json* space = text("space")) {
      const std::string s = space->get<std::string>();
      if (s != "screen" && s != "world") return "has \"space\" " + space->dump() + "; use \"screen\" or \"world\"";
      e.screenSpace = s == "screen";
    }
    return {};
  }
  if (const Json* key = text("key")) {
    e.kind = ScriptEvent::Kind::Key;
    e.text = key->get<std::string>();
    if (e.text != "escape" && e.text != "back") return "has \"key\" " + key->dump() + "; use \"escape\"";
    return {};
  }
  if (const Json* click = text("click")) {
    e.kind = ScriptEvent::Kind::Click;
    e.text = click->get<std::string>();
    return {};
  }
  if (const Json* typed = text("type")) {
    e.kind = ScriptEvent::Kind::Type;
    e.text = typed->get<std::string>();
    const Json* into = text("into");
    if (!into) return "is a \"type\" event without \"into\" (the input field's object name)";
    e.into = into->get<std::string>();
    return {};
  }
  if (const Json* dump = text("dump")) {
    e.kind = ScriptEvent::Kind::Dump;
    e.text = dump->get<std::string>();
    return {};
  }
  if (const Json* shot = text("screenshot")) {
    e.kind = ScriptEvent::Kind::Screenshot;
    e.text = shot->get<std::string>();
    return {};
  }
  return "has none of \"touch\", \"key\", \"click\", \"type\", \"dump\", \"screenshot\"";
}

}  // namespace

Script Script::Parse(const std::string& text, const std::string& sourceName, std::string& error) {
  Script script;
  error.clear();
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    error = "Script " + sourceName + " is not a JSON array of events";
    return script;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    ScriptEvent event;
    const std::string problem = ParseEvent(json[i], event);
    if (!problem.empty()) {
      error = "Script " + sourceName + ": event " + std::to_string(i) + " " + problem;
      return Script{};
    }
    script._events.push_back(event);
  }
  std::stable_sort(script._events.begin(), script._events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

Script Script::Load(const std::string& path, std::string& error) {
  std::error_code folderCheck;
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
