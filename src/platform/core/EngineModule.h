#pragma once

namespace engine {

// A per-engine subsystem (tweens, physics world, renderer, input, audio...). The engine
// makes each on first use and destroys them after the last scene object, in reverse
// order of making, so a module outlives every component that talks to it.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
};

}  // namespace engine
