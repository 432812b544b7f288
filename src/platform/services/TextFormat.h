#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace engine {

// Text for the player: grouped numbers, title case, local dates and times.
class TextFormat {
 public:
  // How a culture groups digits. The invariant culture: "," every three digits.
  struct NumberCulture {
    std::string groupSeparator = ",";
    int groupSize = 3;
    std::string negativeSign = "-";
  };

  // The number as "{0:n0}" writes it: digits grouped by the current culture, no
  // decimals (1234567 -> "1,234,567", -1000 -> "-1,000").
  static std::string Number(int64_t value) { return Number(value, CurrentCulture()); }
  static std::string Number(int64_t value, const NumberCulture& culture);
  // A fractional number rounded to a whole one, halves away from zero (2.5 -> "3").
  static std::string Number(double value) { return Number(value, CurrentCulture()); }
  static std::string Number(double value, const NumberCulture& culture);

  // The user's culture (from the environment's numeric locale); the invariant one when
  // the locale groups no digits, as the plain C locale does.
  static const NumberCulture& CurrentCulture();
  static void SetCurrentCulture(NumberCulture culture);

  // Each word starts with a capital and goes on in small letters; words written wholly
  // in capitals (acronyms) stay as they are: "the HIVE keeper's bees" ->
  // "The HIVE Keeper's Bees". Letters outside ASCII are left as they are.
  static std::string TitleCase(std::string_view text);

  // The local date and time in the user's locale (general date-and-time form).
  static std::string LocalDateTime(std::time_t when);
  static std::string LocalDate(std::time_t when);
  static std::string LocalTime(std::time_t when);
  static std::string LocalDateTimeNow() { return LocalDateTime(std::time(nullptr)); }

 private:
  static std::string LocalText(std::time_t when, const char* format);
};

}  // namespace engine
