#pragma once

namespace engine {

// A scene load in the background. Loading stops at 0.9 until activation is allowed;
// the scene then becomes active on the next frame and the operation is done.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

 private:
  friend class SceneManager;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowSceneActivation = true;
};

}  // namespace engine
