/*
 * Turns a save record into JSON text and back. Writing goes through a text writer made for the one
 * call. Reading parses without exceptions, copies the members it knows over a record of
 * first-launch values, and gives up when it finds none. The shop items and number ranges are
 * mended last, so the mending sees the defaults as well as the file's values. Members of the wrong
 * kind and values mended are logged, and reading goes on.
 */
#include "game/save/SaveGameSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/debug/Debug.h"
#include "game/save/SaveGameTextWriter.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using AgeRange = game::AgeRangeType;

// The library keeps a parsed number without a minus sign as unsigned, so that form is checked
// first, against the top of the range only. Taken as int64_t straight away, 18446744073709551615
// would turn into -1 and pass. For an int, 2147483647 is read and 2147483648 refused. A number
// written as 5.0 is a float to the library and is refused too.
template <class Integer>
bool ReadInteger(const Json& value, Integer& into) {
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<Integer>::max())) return false;
    into = static_cast<Integer>(n);
    return true;
  }
  if (!value.is_number_integer()) return false;
  // From parsed text only numbers with a minus sign get here: for an int, -2147483648 passes and
  // -2147483649 does not.
  const int64_t n = value.get<int64_t>();
  if (n < std::numeric_limits<Integer>::min() || n > std::numeric_limits<Integer>::max()) return false;
  into = static_cast<Integer>(n);
  return true;
}

bool ReadValue(const Json& value, int& into) { return ReadInteger(value, into); }
bool ReadValue(const Json& value, int64_t& into) { return ReadInteger(value, into); }

bool ReadValue(const Json& value, bool& into) {
  if (!value.is_boolean()) return false;
  into = value.get<bool>();
  return true;
}

bool ReadValue(const Json& value, float& into) {
  if (!value.is_number()) return false;
  const double n = value.get<double>();
  // Tested after narrowing: 1e39 is finite as a double but infinite as a float, so it is refused.
  // A whole number is accepted, so a volume written as 1 reads as 1.0.
  if (!std::isfinite(static_cast<float>(n))) return false;
  into = static_cast<float>(n);
  return true;
}

bool ReadValue(const Json& value, std::string& into) {
  if (!value.is_string()) return false;
  into = value.get<std::string>();
  return true;
}

bool ReadValue(const Json& value, AgeRange& into) {
  int n = 0;
  // Both ends are checked before the cast, so a number below None or above EighteenAndOlder never
  // reaches the record.
  if (!ReadInteger(value, n) || n < static_cast<int>(AgeRange::None) ||
      n > static_cast<int>(AgeRange::EighteenAndOlder))
    return false;
  into = static_cast<AgeRange>(n);
  return true;
}

// A list is read whole or not at all: one bad entry leaves the member as it was.
template <class T>
bool ReadValue(const Json& value, std::vector<T>& into) {
  if (!value.is_array()) return false;
  std::vector<T> list;
  list.reserve(value.size());
  // Each entry goes through the reader for its own type: in a list of flags, [true, 1] fails at
  // the 1, because a flag must be a JSON boolean.
  for (const Json& entry : value) {
    T item{};
    if (!ReadValue(entry, item)) return false;
    list.push_back(item);
  }
  into = std::move(list);
  return true;
}

// Reads the record's members out of a JSON object, remembering which ones it found and
// which ones held something other than their kind of value.
class MemberReader {
 public:
  explicit MemberReader(const Json& object) : _object(object) {}

  template <class T>
  void Read(const char* key, T& into) {
    const auto it = _object.find(key);
    if (it == _object.end()) return;
    // Counted before the value is read, so a known key with a bad value still marks the text as a
    // save record: {"Coin": "x"} gives one found and one rejected, and Coin stays 0.
    ++_found;
    if (!ReadValue(*it, into)) {
      if (!_rejected.empty()) _rejected += ", ";
      _rejected += key;
    }
  }

  int Found() const { return _found; }
  const std::string& Rejected() const { return _rejected; }

 private:
  // Held by reference, so the parsed JSON must outlive the reader.
  const Json& _object;
  int _found = 0;
  std::string _rejected;
};

// The keys must match those SaveGameTextWriter writes: a member missing here would come back as a
// new save's value after each load. Members are looked up by name, so their order in the file does
// not matter, and each one's declared type picks its ReadValue.
void ReadMembers(MemberReader& reader, SaveGameData& d) {
  reader.Read("Version", d.Version);
  reader.Read("Score", d.Score);
  reader.Read("HighScore", d.HighScore);
  reader.Read("GamePlayCounter", d.GamePlayCounter);
  reader.Read("GameOverScoreList", d.GameOverScoreList);
  reader.Read("AlphaModifier", d.AlphaModifier);
  reader.Read("BackgroundMusicEnabled", d.BackgroundMusicEnabled);
  reader.Read("SoundEffectsEnabled", d.SoundEffectsEnabled);
  reader.Read("BackgroundMusicVolume", d.BackgroundMusicVolume);
  reader.Read("SoundEffectsVolume", d.SoundEffectsVolume);
  reader.Read("VibrateEnabled", d.VibrateEnabled);
  reader.Read("TutorialEnabled", d.TutorialEnabled);
  reader.Read("CrossPromotionUsedPidList", d.CrossPromotionUsedPidList);
  reader.Read("AgeRangeType", d.AgeRangeType);
  reader.Read("CCPAComplianceEnabled", d.CCPAComplianceEnabled);
  reader.Read("UIRateGameEnabled", d.UIRateGameEnabled);
  reader.Read("UIRateGameNextShowTime", d.UIRateGameNextShowTime);
  reader.Read("Coin", d.Coin);
  reader.Read("CurrentEquippedShopItem", d.CurrentEquippedShopItem);
  reader.Read("OwnShopItemArray", d.OwnShopItemArray);
  reader.Read("AdAction", d.AdAction);
  reader.Read("HashOfContents", d.HashOfContents);
}

// The shop, the beekeeper's basket and the equip step index the owned items by shop
// item, so a file from a shop of another size is brought to this one's fifty items,
// keeping what it owns.
void MendShopItems(SaveGameData& d) {
  const size_t count = d.OwnShopItemArray.size();
  if (count != SaveGameData::ShopItemCount) {
    Debug::LogWarning("SaveGameController - the save file holds " + std::to_string(count) +
                      " owned-item flags instead of " + std::to_string(SaveGameData::ShopItemCount) +
                      "; they are mended to that many, keeping the items owned.");
    // New entries go on the end as not owned: 48 flags gain two false ones, and entries 0 to 47
    // keep their index.
    d.OwnShopItemArray.resize(SaveGameData::ShopItemCount, false);
  }
  // Must follow the resize, since an empty list from the file has no entry 0 before it.
  d.OwnShopItemArray[0] = true;  // the default basket is always the player's
  // Valid indexes run from 0 to 49: 49 stays, while -1 and 50 become 0.
  if (d.CurrentEquippedShopItem < 0 || d.CurrentEquippedShopItem >= SaveGameData::ShopItemCount) {
    Debug::LogWarning("SaveGameController - the save file's equipped item " +
                      std::to_string(d.CurrentEquippedShopItem) + " is no shop item; the default basket is equipped.");
    d.CurrentEquippedShopItem = 0;
  }
}

// Notes each member brought into its range, as "Coin -500 to 0", for one log line.
class RangeMender {
 public:
  // T is deduced from the value and both bounds, so a float member needs float bounds such as
  // 0.0f.
  template <class T>
  void Clamp(const char* key, T& value, T low, T high) {
    if (value >= low && value <= high) return;
    const T mended = value < low ? low : high;
    // Noted before the assignment, while value still holds the old number.
    Note(std::string(key) + " " + Text(value) + " to " + Text(mended));
    value = mended;
  }
  // The list gets one note however many entries change: [-5, 3, -1] becomes [0, 3, 0].
  void ClampList(const char* key, std::vector<int>& values, int low) {
    bool any = false;
    for (int& value : values)
      if (value < low) {
        value = low;
        any = true;
      }
    if (any) Note(std::string(key) + " entries below " + std::to_string(low) + " to " + std::to_string(low));
  }
  const std::string& Notes() const { return _notes; }

 private:
  static std::string Text(int value) { return std::to_string(value); }
  static std::string Text(float value) {
    char digits[32];
    // Gives the shortest digits that read back as the same float: 1.2 is logged as 1.2, where
    // to_string would give 1.200000. No terminator is written, so the string is built up to end.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::to_string(value);
  }
  void Note(const std::string& note) { _notes += (_notes.empty() ? "" : ", ") + note; }

  std::string _notes;
};

// Coins and scores are never negative, volumes and the alpha modifier are fractions of
// one: a sealed file that says otherwise (an edit resealed, an old game's fault) would
// show "-500" coins or play at a volume no slider can give.
void MendRanges(SaveGameData& d) {
  RangeMender mender;
  // The largest int as upper bound leaves only the lower one with any effect.
  const int most = std::numeric_limits<int>::max();
  mender.Clamp("Score", d.Score, 0, most);
  mender.Clamp("HighScore", d.HighScore, 0, most);
  mender.ClampList("GameOverScoreList", d.GameOverScoreList, 0);
  mender.Clamp("Coin", d.Coin, 0, most);
  mender.Clamp("AlphaModifier", d.AlphaModifier, 0.0f, 1.0f);
  mender.Clamp("BackgroundMusicVolume", d.BackgroundMusicVolume, 0.0f, 1.0f);
  mender.Clamp("SoundEffectsVolume", d.SoundEffectsVolume, 0.0f, 1.0f);
  if (!mender.Notes().empty())
    Debug::LogWarning(
        "SaveGameController - the save file holds values out of their range, brought to the nearest one: " +
        mender.Notes() + ".");
}

}  // namespace

std::string SaveGameSerializer::Serialize(const SaveGameData& record) {
  // Write returns a view into the buffer of a temporary writer, so the text is copied before the
  // statement ends.
  return std::string(SaveGameTextWriter().Write(record));
}

std::optional<SaveGameData> SaveGameSerializer::Deserialize(std::string_view text) {
  // The last argument turns parse exceptions off: broken text gives a discarded value, which the
  // next line tests.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  SaveGameData record;
  MemberReader reader(json);
  ReadMembers(reader, record);
  if (reader.Found() == 0) return std::nullopt;
  if (!reader.Rejected().empty())
    Debug::LogWarning("SaveGameController - the save file's " + reader.Rejected() +
                      " did not hold a value of the right kind; a new save's value is used instead.");
  MendShopItems(record);
  MendRanges(record);
  return record;
}

}  // namespace game
