#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/save/SaveGameData.h"

namespace game {

// Writes a record's save file text (see SaveGameSerializer) into a buffer it keeps for
// the next save, so that once the buffer has grown to a save's size a save asks nothing
// of the heap. The text is the same, byte for byte, as the JSON library writes it: the
// library's own number and string writer, without the tree of values.
//
//   SaveGameTextWriter writer;
//   std::string_view text = writer.Write(record);  // valid until the next Write
class SaveGameTextWriter {
 public:
  SaveGameTextWriter();
  ~SaveGameTextWriter();
  // A copy (of a save controller's) starts with a buffer of its own.
  SaveGameTextWriter(const SaveGameTextWriter&) : SaveGameTextWriter() {}
  SaveGameTextWriter& operator=(const SaveGameTextWriter&) = delete;

  std::string_view Write(const SaveGameData& record);

 private:
  class ValueWriter;  // the JSON library's writer, pointed at _text

  void Open(std::string_view key);
  void Member(std::string_view key, int value);
  void Member(std::string_view key, int64_t value);
  void Member(std::string_view key, bool value);
  void Member(std::string_view key, float value);
  void Member(std::string_view key, const std::string& value);
  template <class List>
  void ListMember(std::string_view key, const List& values);

  std::string _text;
  std::unique_ptr<ValueWriter> _values;
};

}  // namespace game
