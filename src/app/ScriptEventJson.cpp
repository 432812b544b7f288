/*
 * Converts one event between its JSON object and the ScriptEvent struct. Parse checks the frame,
 * picks the kind by the first known key it finds, and lets a helper or a short branch fill the
 * fields; it returns an empty string or the end of a sentence that its caller begins. ToJson goes
 * the other way and leaves out finger 0 and the press state, which are the struct's defaults.
 * Words for phases, states and keys come from the enumerations' own names, so reading, writing and
 * messages share one spelling.
 */
#include "app/ScriptEventJson.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/EnumNames.h"

namespace app {

namespace {

using Json = nlohmann::json;

// The lambda takes unsigned char because std::tolower is undefined for a negative char, such as a
// byte of UTF-8 text may be.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Scripts write an enumeration's names in lower case: "down", "leftarrow".
template <engine::NamedEnum E>
std::string WordOf(E value) {
  return Lower(engine::EnumName(value));
}

// Only the enumerator's name is lowered, so "down" matches Down but "Down" does not. Without a
// match, value keeps what it had. The found flag is needed because mp_for_each cannot stop early.
template <engine::NamedEnum E>
bool ParseWord(const std::string& word, E& value) {
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (!found && word == Lower(d.name)) {
      value = d.value;
      found = true;
    }
  });
  return found;
}

// `"a", "b" or "c"`, for messages.
template <engine::NamedEnum E>
std::string WordList() {
  std::vector<std::string> words;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto d) { words.push_back("\"" + Lower(d.name) + "\""); });
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) {
    // Three words get ", " before the second and " or " before the last: "press", "down" or "up".
    if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
    list += words[i];
  }
  return list;
}

// Null means missing or not a string, so {"touch":5} is passed over as if it had no "touch". The
// pointer leads into j and must not outlive it.
const Json* TextField(const Json& j, const char* key) {
  const auto at = j.find(key);
  return at != j.end() && at->is_string() ? &*at : nullptr;
}

// Where a touch or a turn of the wheel happens: "x", "y" and their "space".
std::string ParsePlace(const Json& j, const char* what, ScriptEvent& e) {
  // On a const object operator[] must not be given a missing key, so contains comes first.
  if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number())
    return std::string("is a ") + what + " without numbers \"x\" and \"y\"";
  e.x = j["x"].get<float>();
  e.y = j["y"].get<float>();
  if (const Json* space = TextField(j, "space")) {
    const std::string s = space->get<std::string>();
    if (s != "screen" && s != "world") return "has \"space\" " + space->dump() + "; use \"screen\" or \"world\"";
    e.screenSpace = s == "screen";
  }
  return {};
}

std::string ParseScroll(const Json& j, ScriptEvent& e) {
  e.kind = ScriptEvent::Kind::Scroll;
  const Json& steps = j["scroll"];
  if (steps.is_number()) {
    // A plain number is the turn alone: -2 sets scrollY and leaves scrollX at its default, while
    // [1, -2] sets both.
    e.scrollY = steps.get<float>();
  } else if (steps.is_array() && steps.size() == 2 && steps[0].is_number() && steps[1].is_number()) {
    e.scrollX = steps[0].get<float>();
    e.scrollY = steps[1].get<float>();
  } else {
    return "has \"scroll\" " + steps.dump() + "; use the steps turned (away from the player is up), or [tilt, steps]";
  }
  return ParsePlace(j, "scroll", e);
}

std::string ParseTouch(const Json& j, const Json& phase, ScriptEvent& e) {
  e.kind = ScriptEvent::Kind::Touch;
  if (!ParseWord(phase.get<std::string>(), e.touchPhase))
    return "has \"touch\" " + phase.dump() + "; use " + WordList<ScriptEvent::TouchPhase>();
  if (const std::string problem = ParsePlace(j, "touch", e); !problem.empty()) return problem;
  if (j.contains("finger")) {
    const Json& finger = j["finger"];
    // A number too large for int64_t turns negative in the conversion and is refused by the "< 0"
    // test; 1.0 is a float and is refused as well. The upper limit keeps the get<int> below in
    // range.
    if (!finger.is_number_integer() || finger.get<int64_t>() < 0 || finger.get<int64_t>() > ScriptEvent::kMaxFinger)
      return "has \"finger\" " + finger.dump() + "; use a whole number from 0 to " +
             std::to_string(ScriptEvent::kMaxFinger);
    e.finger = finger.get<int>();
  }
  return {};
}

std::string ParseKey(const Json& j, const Json& key, ScriptEvent& e) {
  e.kind = ScriptEvent::Kind::Key;
  e.text = key.get<std::string>();
  // The phone's back button is Escape on desktop.
  if (e.text == "back")
    e.key = engine::KeyCode::Escape;
  else if (!ParseWord(e.text, e.key))
    return "has \"key\" " + key.dump() + "; use \"back\", " + WordList<engine::KeyCode>();
  if (const Json* state = TextField(j, "state")) {
    if (!ParseWord(state->get<std::string>(), e.keyState))
      return "has \"state\" " + state->dump() + "; use " + WordList<ScriptEvent::KeyState>();
  }
  return {};
}

}  // namespace

// Pass a fresh event: fields the JSON does not name keep the values they have, and after a problem
// some may already be filled.
std::string ScriptEventJson::Parse(const Json& j, ScriptEvent& e) {
  if (!j.is_object()) return "is not an object";
  // A whole number of at least 0 is kept without a sign.
  if (!j.contains("frame") || !j["frame"].is_number_unsigned() ||
      j["frame"].get<uint64_t>() > static_cast<uint64_t>(ScriptEvent::kMaxFrame))
    return "needs a \"frame\" that is a whole number from 0 to " + std::to_string(ScriptEvent::kMaxFrame);
  e.frame = j["frame"].get<int64_t>();
  // The order of these tests decides when several keys are present: an object with both "touch"
  // and "key" is a touch.
  if (const Json* touch = TextField(j, "touch")) return ParseTouch(j, *touch, e);
  // Tested with contains because the value is a number or a pair, which TextField would turn down.
  if (j.contains("scroll")) return ParseScroll(j, e);
  if (const Json* key = TextField(j, "key")) return ParseKey(j, *key, e);
  if (const Json* typed = TextField(j, "text")) {
    e.kind = ScriptEvent::Kind::Text;
    e.text = typed->get<std::string>();
    return {};
  }
  if (const Json* cancel = TextField(j, "cancel")) {
    e.kind = ScriptEvent::Kind::CancelAll;
    if (cancel->get<std::string>() != "all") return "has \"cancel\" " + cancel->dump() + "; use \"all\"";
    return {};
  }
  if (const Json* click = TextField(j, "click")) {
    e.kind = ScriptEvent::Kind::Click;
    e.text = click->get<std::string>();
    return {};
  }
  if (const Json* typed = TextField(j, "type")) {
    e.kind = ScriptEvent::Kind::Type;
    e.text = typed->get<std::string>();
    const Json* into = TextField(j, "into");
    if (!into) return "is a \"type\" event without \"into\" (the input field's object name)";
    e.into = into->get<std::string>();
    return {};
  }
  if (const Json* dump = TextField(j, "dump")) {
    e.kind = ScriptEvent::Kind::Dump;
    e.text = dump->get<std::string>();
    return {};
  }
  if (const Json* shot = TextField(j, "screenshot")) {
    e.kind = ScriptEvent::Kind::Screenshot;
    e.text = shot->get<std::string>();
    return {};
  }
  return "has none of \"touch\", \"scroll\", \"key\", \"text\", \"cancel\", \"click\", \"type\", \"dump\", "
         "\"screenshot\"";
}

nlohmann::ordered_json ScriptEventJson::ToJson(const ScriptEvent& e) {
  // The ordered type keeps keys as inserted, so "frame" is written first.
  nlohmann::ordered_json j;
  j["frame"] = e.frame;
  switch (e.kind) {
    case ScriptEvent::Kind::Touch:
      j["touch"] = WordOf(e.touchPhase);
      j["x"] = e.x;
      j["y"] = e.y;
      j["space"] = e.screenSpace ? "screen" : "world";
      if (e.finger != 0) j["finger"] = e.finger;
      break;
    case ScriptEvent::Kind::Key:
      // Written from the key code, not from e.text, so an event read from "back" comes out as
      // "escape".
      j["key"] = WordOf(e.key);
      if (e.keyState != ScriptEvent::KeyState::Press) j["state"] = WordOf(e.keyState);
      break;
    case ScriptEvent::Kind::Text:
      j["text"] = e.text;
      break;
    case ScriptEvent::Kind::CancelAll:
      j["cancel"] = "all";
      break;
    case ScriptEvent::Kind::Click:
      j["click"] = e.text;
      break;
    case ScriptEvent::Kind::Type:
      j["type"] = e.text;
      j["into"] = e.into;
      break;
    case ScriptEvent::Kind::Dump:
      j["dump"] = e.text;
      break;
    case ScriptEvent::Kind::Screenshot:
      j["screenshot"] = e.text;
      break;
    case ScriptEvent::Kind::Scroll:
      // Without tilt the short form is enough: tilt 0 and turn -2 give -2.0, tilt 1 and turn -2
      // give [1.0,-2.0].
      if (e.scrollX != 0)
        j["scroll"] = {e.scrollX, e.scrollY};
      else
        j["scroll"] = e.scrollY;
      j["x"] = e.x;
      j["y"] = e.y;
      j["space"] = e.screenSpace ? "screen" : "world";
      break;
  }
  return j;
}

}  // namespace app
