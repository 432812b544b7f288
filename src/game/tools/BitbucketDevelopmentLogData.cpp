/*
 * Tells the designer the limits of a log entry's fields and builds a new entry from a time.
 */
#include "game/tools/BitbucketDevelopmentLogData.h"

namespace game {

void BitbucketDevelopmentLogData::DeclareFields(engine::Fields<BitbucketDevelopmentLogData>& fields) {
  HF_FIELD(Month);
  HF_FIELD(Day).Range(1, 31);
  HF_FIELD(Year).Min(FirstYear);
  HF_FIELD(LogList);
}

BitbucketDevelopmentLogData BitbucketDevelopmentLogData::NewEntry(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  BitbucketDevelopmentLogData entry;
  // tm_mon counts from 0 and MonthType from 1: March is 2 and becomes 3.
  entry.Month = static_cast<MonthType>(local.tm_mon + 1);
  entry.Day = local.tm_mday;
  entry.Year = local.tm_year + 1900;
  entry.LogList.emplace_back();
  return entry;
}

}  // namespace game
