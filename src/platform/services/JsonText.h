#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/services/JsonTextError.h"

namespace engine {

// JSON text into nlohmann's ordered JSON, as nlohmann::ordered_json::parse reads it (the
// same members in the same order, the same kinds of numbers, the last of two equal keys
// kept in the first one's place), only faster: simdjson reads the text and the tree is
// built from what it found. What simdjson refuses, and texts with \u escapes or a whole
// number -0 (which the two read differently), go to nlohmann's own parser. The scene
// files, the templates and the data tables a start reads are parsed here; the scripts
// and recordings make the same checks (Checked) before their own reading.
//
// Every reader of the game's JSON takes a text saved with a byte-order mark, refuses
// invalid UTF-8 and nesting deeper than kMaxDepth before parsing (so nothing that walks
// a tree afterwards can run out of stack), and names each fault by line and column.
//
//   nlohmann::ordered_json scene = JsonText::Parse(*FileSystem::ReadAllText(path));
class JsonText {
 public:
  // Arrays and objects inside one another: the game's own files stay under 30 levels.
  static constexpr int kMaxDepth = 256;

  // Throws JsonTextError when the text is not JSON the game can hold (a fault of the
  // text, a number too large).
  static nlohmann::ordered_json Parse(std::string_view text);
  // The same, but nothing and the fault's message in `problem` instead of an exception.
  static std::optional<nlohmann::ordered_json> TryParse(std::string_view text, std::string& problem);
  // The same, but a discarded value (is_discarded()) instead of an exception.
  static nlohmann::ordered_json ParseOrDiscard(std::string_view text);

  // The text without its byte-order mark, once it is known to be UTF-8 throughout and
  // nested no deeper than kMaxDepth; else throws JsonTextError naming the place.
  static std::string_view Checked(std::string_view text);
  // A fault nlohmann found in `text` (as given to it), told at its line and column.
  static JsonTextError Located(const nlohmann::json::exception& error, std::string_view text);
};

}  // namespace engine
