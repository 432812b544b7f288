#pragma once

#include "platform/scene/EnumNames.h"

namespace game {

// The player's age range, as the age gate sorts them by birth year. It is kept in the
// save record (as its number, so the order never changes) and decides how ads are
// tagged, whether the house ad shows and which scene objects a young child sees.
enum class AgeRangeType { None, YoungerThanThirteen, ThirteenToSeventeen, EighteenAndOlder };
HF_DESCRIBE_ENUM(AgeRangeType, None, YoungerThanThirteen, ThirteenToSeventeen, EighteenAndOlder)

}  // namespace game
