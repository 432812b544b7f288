#pragma once

#include <cstdint>

namespace engine {

// Frame timing. The engine advances it once per frame; everything else reads it.
// Game time is scaled by TimeScale (0 freezes it); real time is not.
class Time {
 public:
  static float DeltaTime() { return _deltaTime; }
  static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
  static float TimeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  // Scaled seconds since start-up.
  static double GameTime() { return _gameTime; }
  static double UnscaledTime() { return _unscaledTime; }
  // Seconds since start-up, whatever the time scale (the sum of unscaled frame times).
  static double RealtimeSinceStartup() { return _unscaledTime; }
  static double TimeSinceLevelLoad() { return _gameTime - _levelLoadGameTime; }
  static int64_t FrameCount() { return _frameCount; }

  static int TargetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  static int VSyncCount() { return _vSyncCount; }
  static void SetVSyncCount(int count) { _vSyncCount = count; }

  // Engine side.
  static void BeginFrame(double unscaledDeltaTime);
  static void MarkLevelLoaded() { _levelLoadGameTime = _gameTime; }
  static void Reset();

 private:
  static inline float _deltaTime = 0.0f;
  static inline float _unscaledDeltaTime = 0.0f;
  static inline float _timeScale = 1.0f;
  static inline double _gameTime = 0.0;
  static inline double _unscaledTime = 0.0;
  static inline double _levelLoadGameTime = 0.0;
  static inline int64_t _frameCount = 0;
  static inline int _targetFrameRate = -1;
  static inline int _vSyncCount = 1;
};

}  // namespace engine
