#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// A JSON text the game cannot read, with the place of the fault as an editor counts it
// (lines and characters from 1):
//   "line 49, column 12: invalid UTF-8: the byte 0xE9 starts no character"
class JsonTextError : public std::runtime_error {
 public:
  JsonTextError(size_t line, size_t column, const std::string& problem)
      : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + problem),
        _line(line),
        _column(column),
        _problem(problem) {}

  size_t Line() const { return _line; }
  size_t Column() const { return _column; }
  // What is wrong, without the place.
  const std::string& Problem() const { return _problem; }

 private:
  size_t _line;
  size_t _column;
  std::string _problem;
};

}  // namespace engine
