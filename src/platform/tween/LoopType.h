#pragma once

namespace engine {

// What a looping tween does at the end of each loop.
enum class LoopType {
  Restart,      // jump back to the start value and play forwards again
  Yoyo,         // play backwards to the start value, then forwards again, and so on
  Incremental,  // carry on from the end value by the same change again
};

}  // namespace engine
