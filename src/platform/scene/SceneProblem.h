#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// One mistake in a designer file: the file (under assets/), the place inside it as a
// JSON pointer ("/children/4/components/0/_hives/2") and what is wrong there.
struct SceneProblem {
  std::string file;
  std::string place;
  std::string message;

  // "scenes/Game.json: /children/4/components/0/_hives/2: no object at "World/Hive (9)""
  std::string Text() const { return file + ": " + (place.empty() ? "/" : place) + ": " + message; }
};

// A scene or template was refused: nothing of it was built. what() is the first
// problem's text; Problems() holds every one that was found.
class SceneFileError : public std::runtime_error {
 public:
  explicit SceneFileError(std::vector<SceneProblem> problems)
      : std::runtime_error(problems.empty() ? std::string("designer file refused") : problems.front().Text()),
        _problems(std::move(problems)) {}

  const std::vector<SceneProblem>& Problems() const { return _problems; }

 private:
  std::vector<SceneProblem> _problems;
};

}  // namespace engine
