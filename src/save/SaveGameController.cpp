/*
 * Writes the live save record to disk as indented JSON that carries a SHA-256 digest of its own
 * text. SaveGame stamps the version, hashes one dump of the record, stores the digest in it and
 * writes a second dump.
 */
#include "save/SaveGameController.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "debug/Debug.h"
#include "platform/services/Application.h"
#include "platform/services/Sha256.h"

namespace game {

namespace {
// An ordered_json keeps keys in the order they are added. HashOfContents must stay last, because
// DigestOf stops at that key and a field added after it would go unhashed.
nlohmann::ordered_json ToJson(const SaveGameData& d) {
  nlohmann::ordered_json j;
  j["Version"] = d.Version;
  j["Score"] = d.Score;
  j["HighScore"] = d.HighScore;
  j["GamePlayCounter"] = d.GamePlayCounter;
  j["GameOverScoreList"] = d.GameOverScoreList;
  j["AlphaModifier"] = d.AlphaModifier;
  j["BackgroundMusicEnabled"] = d.BackgroundMusicEnabled;
  j["SoundEffectsEnabled"] = d.SoundEffectsEnabled;
  j["BackgroundMusicVolume"] = d.BackgroundMusicVolume;
  j["SoundEffectsVolume"] = d.SoundEffectsVolume;
  j["VibrateEnabled"] = d.VibrateEnabled;
  j["TutorialEnabled"] = d.TutorialEnabled;
  j["CrossPromotionUsedPidList"] = d.CrossPromotionUsedPidList;
  j["AgeRangeType"] = d.AgeRangeType;
  j["CCPAComplianceEnabled"] = d.CCPAComplianceEnabled;
  j["UIRateGameEnabled"] = d.UIRateGameEnabled;
  j["UIRateGameNextShowTime"] = d.UIRateGameNextShowTime;
  j["Coin"] = d.Coin;
  j["CurrentEquippedShopItem"] = d.CurrentEquippedShopItem;
  j["OwnShopItemArray"] = d.OwnShopItemArray;
  j["AdAction"] = d.AdAction;
  j["HashOfContents"] = d.HashOfContents;
  return j;
}

// SHA-256 of the text up to and including the last "HashOfContents", as lower-case hex.
std::string DigestOf(const std::string& text) {
  static constexpr std::string_view Key = "HashOfContents";
  const size_t at = text.rfind(Key);
  const size_t length = (at == std::string::npos || at == 0) ? text.size() : at + Key.size();
  return engine::Sha256::Hex(std::string_view(text).substr(0, length));
}
}  // namespace

std::filesystem::path SaveGameController::SaveFilePath() const {
  if (!_saveFilePath.empty()) return _saveFilePath;
  const std::string& folder = engine::Application::PersistentDataPath();
  return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder + "/GameData.dat");
}

void SaveGameController::SaveGame() {
  if (_hacked) return;
  _saveGameData.Version = std::string(engine::Application::Version());
  // This dump still holds the previous digest, but that value lies past the hashed part, so the
  // final text below gives the same digest.
  _saveGameData.HashOfContents = DigestOf(ToJson(_saveGameData).dump(2));
  const std::string text = ToJson(_saveGameData).dump(2);
  ++_saveCount;
  const std::filesystem::path path = SaveFilePath();
  if (path.empty()) return;
  // Binary mode keeps line ends as dumped, so the file's bytes match the text that was hashed.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) Debug::LogError("SaveGameController - could not write " + path.string());
}

}  // namespace game
