#pragma once

#include <boost/describe/enum.hpp>

namespace game {

// The age gate. It sorts each player into an age range from the date of birth they
// give; the range is kept in the save record and decides which ads and data uses the
// game allows.
class UIPrivacyController {
 public:
  // Stored in the save file as its number, so the order never changes.
  enum class AgeRangeType { None, YoungerThanThirteen, ThirteenToSeventeen, EighteenAndOlder };
  BOOST_DESCRIBE_NESTED_ENUM(AgeRangeType, None, YoungerThanThirteen, ThirteenToSeventeen, EighteenAndOlder)
};

}  // namespace game
