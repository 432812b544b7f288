#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/AgeRangeType.h"

namespace game {

// Everything the player has earned and chosen. The members are the save file's keys, in
// file order; other parts of the game change them in place and save at once. A new
// record holds the values of a first launch.
struct SaveGameData {
  static constexpr int ShopItemCount = 50;

  std::string Version;
  int Score = 0;
  int HighScore = 0;
  int GamePlayCounter = 0;
  std::vector<int> GameOverScoreList;
  float AlphaModifier = 0.0f;
  bool BackgroundMusicEnabled = true;
  bool SoundEffectsEnabled = true;
  float BackgroundMusicVolume = 1.0f;
  float SoundEffectsVolume = 1.0f;
  bool VibrateEnabled = true;
  bool TutorialEnabled = true;
  std::vector<int> CrossPromotionUsedPidList;
  game::AgeRangeType AgeRangeType = game::AgeRangeType::None;
  bool CCPAComplianceEnabled = false;
  bool UIRateGameEnabled = true;
  int64_t UIRateGameNextShowTime = 0;
  int Coin = 0;
  int CurrentEquippedShopItem = 0;
  std::vector<bool> OwnShopItemArray = DefaultOwnedItems();
  std::string AdAction;
  // The digest of the file's text up to this member's name; always the last member.
  std::string HashOfContents;

  // Fifty items, the default basket (entry 0) owned.
  static std::vector<bool> DefaultOwnedItems();

  // Starts the player's progress and settings over. Kept: the version, the rating
  // prompt's state, the house ad's last action and the digest. Does not save; the
  // caller does.
  void ResetGame();

  bool operator==(const SaveGameData&) const = default;
};

}  // namespace game
