#include "game/save/SaveGameTextWriter.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The double nearest the float's shortest decimal form, so that a volume of 0.7 is
// written as 0.7 rather than as every digit of the float's binary value. Read back as a
// float it is the same float.
double Decimal(float value) {
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits - 1, value);
  if (error != std::errc()) return value;
  *end = '\0';
  return std::strtod(digits, nullptr);
}

// The library writes through this into the text being made.
class AppendToText final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  explicit AppendToText(std::string& text) : _text(text) {}
  void write_character(char c) override { _text += c; }
  void write_characters(const char* s, std::size_t length) override { _text.append(s, length); }

 private:
  std::string& _text;
};

}  // namespace

// The library's value writer (numbers, and strings escaped as the file has always had
// them), made once; a kept string value carries each text member to it.
class SaveGameTextWriter::ValueWriter {
 public:
  explicit ValueWriter(std::string& text)
      : _writer(std::make_shared<AppendToText>(text), ' ', Json::error_handler_t::replace),
        _string(Json::value_t::string) {}

  void Write(const Json& value) { _writer.dump(value, false, false, 0); }
  // Text that is not UTF-8 (a server's odd answer kept in AdAction) is written with
  // replacement characters rather than failing the save.
  void Write(const std::string& text) {
    _string.get_ref<std::string&>().assign(text);
    Write(_string);
  }

 private:
  nlohmann::detail::serializer<Json> _writer;
  Json _string;
};

SaveGameTextWriter::SaveGameTextWriter() : _values(std::make_unique<ValueWriter>(_text)) {}

SaveGameTextWriter::~SaveGameTextWriter() = default;

std::string_view SaveGameTextWriter::Write(const SaveGameData& d) {
  _text.clear();
  _text += "{\n";
  Member("Version", d.Version);
  Member("Score", d.Score);
  Member("HighScore", d.HighScore);
  Member("GamePlayCounter", d.GamePlayCounter);
  ListMember("GameOverScoreList", d.GameOverScoreList);
  Member("AlphaModifier", d.AlphaModifier);
  Member("BackgroundMusicEnabled", d.BackgroundMusicEnabled);
  Member("SoundEffectsEnabled", d.SoundEffectsEnabled);
  Member("BackgroundMusicVolume", d.BackgroundMusicVolume);
  Member("SoundEffectsVolume", d.SoundEffectsVolume);
  Member("VibrateEnabled", d.VibrateEnabled);
  Member("TutorialEnabled", d.TutorialEnabled);
  ListMember("CrossPromotionUsedPidList", d.CrossPromotionUsedPidList);
  Member("AgeRangeType", static_cast<int>(d.AgeRangeType));
  Member("CCPAComplianceEnabled", d.CCPAComplianceEnabled);
  Member("UIRateGameEnabled", d.UIRateGameEnabled);
  Member("UIRateGameNextShowTime", d.UIRateGameNextShowTime);
  Member("Coin", d.Coin);
  Member("CurrentEquippedShopItem", d.CurrentEquippedShopItem);
  ListMember("OwnShopItemArray", d.OwnShopItemArray);
  Member("AdAction", d.AdAction);
  Member("HashOfContents", d.HashOfContents);
  // The digest is the last member: no comma after it.
  _text.resize(_text.size() - 2);
  _text += "\n}\n";
  return _text;
}

void SaveGameTextWriter::Open(std::string_view key) {
  _text += "  \"";
  _text += key;
  _text += "\": ";
}

void SaveGameTextWriter::Member(std::string_view key, int value) {
  Open(key);
  _values->Write(Json(value));
  _text += ",\n";
}

void SaveGameTextWriter::Member(std::string_view key, int64_t value) {
  Open(key);
  _values->Write(Json(value));
  _text += ",\n";
}

void SaveGameTextWriter::Member(std::string_view key, bool value) {
  Open(key);
  _text += value ? "true" : "false";
  _text += ",\n";
}

void SaveGameTextWriter::Member(std::string_view key, float value) {
  Open(key);
  _values->Write(Json(Decimal(value)));
  _text += ",\n";
}

void SaveGameTextWriter::Member(std::string_view key, const std::string& value) {
  Open(key);
  _values->Write(value);
  _text += ",\n";
}

// A list on one line, as the library writes one: "[]" or "[1,2,3]".
template <class List>
void SaveGameTextWriter::ListMember(std::string_view key, const List& values) {
  Open(key);
  _text += '[';
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) _text += ',';
    if constexpr (std::is_same_v<List, std::vector<bool>>)
      _text += values[i] ? "true" : "false";
    else
      _values->Write(Json(values[i]));
  }
  _text += "],\n";
}

}  // namespace game
