#include "save/SaveGameController.h"

#include <openssl/sha.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/LogStream.h"

namespace game {

namespace {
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
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), length, digest);
  std::string hex;
  hex.reserve(2 * SHA256_DIGEST_LENGTH);
  char pair[3];
  for (unsigned char byte : digest) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    hex.append(pair, 2);
  }
  return hex;
}
}  // namespace

void SaveGameController::SaveGame() {
  if (_hacked) return;
  _saveGameData.Version = HF_VERSION;
  _saveGameData.HashOfContents = DigestOf(ToJson(_saveGameData).dump(2));
  const std::string text = ToJson(_saveGameData).dump(2);
  ++_saveCount;
  if (_saveFilePath.empty()) return;
  std::ofstream file(_saveFilePath, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file)
    engine::LogStream::Emit(engine::LogType::Error, "SaveGameController - could not write " + _saveFilePath.string());
}

}  // namespace game
