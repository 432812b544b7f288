#pragma once

namespace engine {

// The frame loop, in the order the engine runs it (see Engine::Frame):
enum class FrameStage {
  Input,       // poll the platform's events into touches and keys
  SceneLoads,  // advance background loads, activate a scene whose activation is allowed
  Start,       // Start() of behaviours that became active and enabled
  Update,      // Update() of every active, enabled behaviour
  Routines,    // resume timed routines whose wait is over
  Tweens,      // advance tweens and sequences
  LateUpdate,  // LateUpdate() of every active, enabled behaviour
  Physics,     // step the physics world and deliver trigger contacts
  Render,      // draw the frame
  Destroy,     // carry out the destroys asked for during the frame
  Count
};

// A module that runs at one or more stages of the frame (input, tweens, physics, render).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void RunStage(FrameStage stage) = 0;
};

}  // namespace engine
