#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"

namespace game {

// One dated entry of the development log: what changed on that day, a line each.
struct BitbucketDevelopmentLogData {
  HF_DESIGNER_STRUCT(BitbucketDevelopmentLogData);

  enum class MonthType {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
  };
  HF_DESCRIBE_NESTED_ENUM(MonthType, January, February, March, April, May, June, July, August, September, October,
                          November, December)

  // The log starts in 2019 and runs on without an end: a year is its plain number.
  static constexpr int FirstYear = 2019;

  MonthType Month = MonthType::January;
  int Day = 1;
  int Year = FirstYear;
  std::vector<std::string> LogList;

  // A new entry: the local date of `now`, with one empty line to fill in.
  static BitbucketDevelopmentLogData NewEntry(std::time_t now);
  static std::string YearText(int year) { return std::to_string(year); }
};

}  // namespace game
