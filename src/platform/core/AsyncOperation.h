#pragma once

#include <string>

namespace engine {

// A scene load in the background. Loading stops at 0.9 until activation is allowed;
// the scene then becomes active on the next frame and the operation is done.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
  // Done, but the scene was refused (its files are broken): the scene before it stays.
  // Error() says why.
  bool Failed() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }

 private:
  friend class SceneManager;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowSceneActivation = true;
  std::string _error;
};

}  // namespace engine
