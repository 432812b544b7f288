#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text into nlohmann's ordered JSON, as nlohmann::ordered_json::parse reads it (the
// same members in the same order, the same kinds of numbers, the last of two equal keys
// kept in the first one's place), only faster: simdjson reads the text and the tree is
// built from what it found. What simdjson refuses, and texts with \u escapes or a whole
// number -0 (which the two read differently), go to nlohmann's own parser, so a fault is
// reported by nlohmann's message with its place in the text. The scene files, the
// templates and the data tables a start reads are parsed here.
//
//   nlohmann::ordered_json scene = JsonText::Parse(*FileSystem::ReadAllText(path));
class JsonText {
 public:
  // Throws nlohmann's exception (a parse_error, or out_of_range for a number too large)
  // when the text is not JSON the game can hold.
  static nlohmann::ordered_json Parse(std::string_view text);
  // The same, but a discarded value (is_discarded()) instead of an exception.
  static nlohmann::ordered_json ParseOrDiscard(std::string_view text);
};

}  // namespace engine
