#include "platform/services/TextFormat.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Empty until a culture is first asked for or set. CurrentCulture returns a reference into it, so
// a holder of that reference sees later changes.
std::optional<TextFormat::NumberCulture> gCulture;

TextFormat::NumberCulture CultureFromEnvironment() {
  TextFormat::NumberCulture culture;
  // A separate locale object is used so that the process's global locale stays as it is.
  locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return culture;
  const char* separator = nl_langinfo_l(THOUSEP, locale);
  const char* grouping = nl_langinfo_l(GROUPING, locale);
  // GROUPING is a row of byte-sized group sizes, counted from the right, where the largest char
  // value means no grouping. Only the first size is used, for all groups.
  if (separator != nullptr && *separator != '\0' && grouping != nullptr && grouping[0] > 0 &&
      grouping[0] != std::numeric_limits<char>::max()) {
    culture.groupSeparator = separator;
    culture.groupSize = grouping[0];
  }
  // The separator text belongs to the locale, so it has to be copied into the culture before this.
  freelocale(locale);
  return culture;
}

std::string GroupDigits(uint64_t magnitude, bool negative, const TextFormat::NumberCulture& culture) {
  const std::string digits = std::to_string(magnitude);
  // Without a positive group size the whole number is one group and no separator is written.
  const size_t group = culture.groupSize > 0 ? static_cast<size_t>(culture.groupSize) : digits.size();
  std::string text = negative ? culture.negativeSign : std::string();
  for (size_t i = 0; i < digits.size(); ++i) {
    // The digits still to come decide: 1234567 gets a separator with 6 left and again with 3 left,
    // giving 1,234,567.
    if (i > 0 && (digits.size() - i) % group == 0) text += culture.groupSeparator;
    text += digits[i];
  }
  return text;
}

// The apostrophe keeps "keeper's" one word, and bytes from 0x80 up keep UTF-8 letters from
// splitting a word.
bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '\'' || c >= 0x80; }

}  // namespace

const TextFormat::NumberCulture& TextFormat::CurrentCulture() {
  if (!gCulture) gCulture = CultureFromEnvironment();
  return *gCulture;
}

void TextFormat::SetCurrentCulture(NumberCulture culture) { gCulture = std::move(culture); }

std::string TextFormat::Number(int64_t value, const NumberCulture& culture) {
  // The magnitude of the most negative value does not fit a signed number.
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return GroupDigits(magnitude, value < 0, culture);
}

std::string TextFormat::Number(double value, const NumberCulture& culture) {
  if (std::isnan(value)) return "NaN";
  const double rounded = std::round(value);  // halves away from zero
  // The limit lies just below 2^64, about 1.845e19, so the conversion to uint64_t below stays in
  // range.
  if (std::isinf(rounded) || std::fabs(rounded) >= 1.8e19) return value < 0 ? "-Infinity" : "Infinity";
  const uint64_t magnitude = static_cast<uint64_t>(std::fabs(rounded));
  // -0.4 rounds to negative zero, which is not below 0, so it shows as "0" without a sign.
  return GroupDigits(magnitude, rounded < 0 && magnitude != 0, culture);
}

std::string TextFormat::TitleCase(std::string_view text) {
  std::string result(text);
  size_t i = 0;
  while (i < result.size()) {
    if (!IsWordCharacter(static_cast<unsigned char>(result[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    bool hasLower = false;
    bool hasLetter = false;
    while (end < result.size() && IsWordCharacter(static_cast<unsigned char>(result[end]))) {
      const unsigned char c = static_cast<unsigned char>(result[end]);
      hasLower = hasLower || std::islower(c);
      hasLetter = hasLetter || std::isalpha(c);
      ++end;
    }
    // One small letter is enough to lose the exception: "HIVE's" becomes "Hive's". A word of
    // digits alone is no acronym, but changing case leaves it as it is.
    const bool acronym = hasLetter && !hasLower;
    if (!acronym) {
      result[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[i])));
      for (size_t k = i + 1; k < end; ++k)
        result[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[k])));
    }
    i = end;
  }
  return result;
}

namespace {

// The device's language settings, or the classic locale when there are none or the
// environment names one this machine does not have. Read once: making a named locale
// reads a dozen of the system's locale files, and every line of the debug log is dated.
const std::locale& DeviceLocale() {
  static const std::locale device = [] {
    try {
      return std::locale("");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return device;
}

bool IsClassic(const std::locale& locale) {
  const std::string name = locale.name();
  // Names such as "C.UTF-8" are the classic locale with another encoding and get the same date
  // form.
  return name == "C" || name.starts_with("C.") || name == "POSIX";
}

}  // namespace

std::string TextFormat::LocalText(std::time_t when, const char* format) {
  std::tm local{};
  localtime_r(&when, &local);
  std::ostringstream text;
  text.imbue(DeviceLocale());
  text << std::put_time(&local, format);
  return text.str();
}

// Without a language setting the date is the invariant month/day/year with all four
// digits of the year ("12/23/2026"), not the classic locale's two.
std::string TextFormat::LocalDateTime(std::time_t when) { return LocalDate(when) + " " + LocalTime(when); }
std::string TextFormat::LocalDate(std::time_t when) {
  return LocalText(when, IsClassic(DeviceLocale()) ? "%m/%d/%Y" : "%x");
}
std::string TextFormat::LocalTime(std::time_t when) { return LocalText(when, "%X"); }

}  // namespace engine
