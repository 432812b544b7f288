#pragma once

#include <optional>

namespace engine {

// A day of the calendar: month 1 to 12, day 1 to 31.
struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};

// Today's date where the player is. Code that reckons with the calendar asks through
// this interface, so a test or a tool can fix the day.
class CalendarClock {
 public:
  virtual ~CalendarClock() = default;
  virtual CalendarDate Today() const = 0;

  // The device's clock in its own time zone, unless a day is pinned.
  static const CalendarClock& System();
  // Pins the day the system clock tells (a replay plays on the day its recording was
  // made); nullopt asks the device again.
  static void PinSystemToday(std::optional<CalendarDate> today) { _pinnedToday = today; }
  static std::optional<CalendarDate> PinnedSystemToday() { return _pinnedToday; }

 private:
  static inline std::optional<CalendarDate> _pinnedToday;
};

}  // namespace engine
