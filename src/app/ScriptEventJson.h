#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/ScriptEvent.h"

namespace app {

// The one place where a script event meets its JSON form: scripts and recordings are
// read through Parse, recordings written through ToJson, so both speak the same format.
class ScriptEventJson {
 public:
  // Fills `event` from one JSON value; returns "" or the problem found ("needs a
  // \"frame\" ..."), worded to follow "event N ".
  static std::string Parse(const nlohmann::json& json, ScriptEvent& event);
  // The event as a JSON object that Parse reads back to the same event.
  static nlohmann::ordered_json ToJson(const ScriptEvent& event);
};

}  // namespace app
