#pragma once

#include "game/base/Provided.h"
#include "game/save/AgeRangeType.h"

namespace game {

// What the ads ask of the age gate above them: the player's age range, which decides
// how ads are tagged and whether the house ad shows. The age gate of the interface read
// last answers; without one the range is unknown (None).
class AgeGate : public Provided<AgeGate> {
 public:
  virtual AgeRangeType AgeRange() const = 0;

 protected:
  ~AgeGate() = default;
};

}  // namespace game
