#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/SaveGameData.h"

namespace game {

// The save file's text: the record as JSON, one member a line under its own name, in the
// record's order, the digest last. A list stays on its member's line.
class SaveGameSerializer {
 public:
  // A save that must not ask the heap keeps a SaveGameTextWriter instead.
  static std::string Serialize(const SaveGameData& record);

  // The record a save file's text holds, or nothing when the text is not a save record
  // (not JSON, not an object, or none of the record's members). A missing member keeps a
  // new record's value, and so does one of the wrong kind or out of its range (with a log
  // line); unknown members are passed over. Mended on the way in, before anything indexes
  // it: the owned items are always fifty with the default basket owned, and the equipped
  // item is one of them; coins and scores below 0 become 0, and volumes and the alpha
  // modifier outside 0..1 their nearest end (one log line names each).
  static std::optional<SaveGameData> Deserialize(std::string_view text);
};

}  // namespace game
