/*
 * Advances the shared clock by one frame, scaled and unscaled side by side, and resets it to its
 * defaults.
 */
#include "platform/core/Time.h"

namespace engine {

void Time::BeginFrame(double unscaledDeltaTime) {
  // A negative step counts as a zero-length frame, so neither total shrinks.
  if (unscaledDeltaTime < 0.0) unscaledDeltaTime = 0.0;
  ++_frameCount;
  _unscaledDeltaTime = static_cast<float>(unscaledDeltaTime);
  _deltaTime = static_cast<float>(unscaledDeltaTime * _timeScale);
  _unscaledTime += unscaledDeltaTime;
  _gameTime += unscaledDeltaTime * _timeScale;
}

void Time::Reset() {
  _deltaTime = 0.0f;
  _unscaledDeltaTime = 0.0f;
  _timeScale = 1.0f;
  _gameTime = 0.0;
  _unscaledTime = 0.0;
  _levelLoadGameTime = 0.0;
  _frameCount = 0;
  _targetFrameRate = -1;
  _vSyncCount = 1;
}

}  // namespace engine
