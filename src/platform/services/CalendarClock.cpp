/*
 * Gives the local date, unless a pinned one replaces it, through one shared clock.
 */
#include "platform/services/CalendarClock.h"

#include <ctime>

namespace engine {

namespace {
class SystemCalendarClock final : public CalendarClock {
 public:
  CalendarDate Today() const override {
    if (const std::optional<CalendarDate> pinned = PinnedSystemToday()) return *pinned;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
};
}  // namespace

const CalendarClock& CalendarClock::System() {
  static const SystemCalendarClock clock;
  return clock;
}

}  // namespace engine
