#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/BitbucketAssetData.h"
#include "game/tools/BitbucketDevelopmentLogData.h"
#include "platform/scene/Fields.h"

namespace game {

// What the project's README is made from: the credits a designer enters (fonts, music,
// sound effects, art), the development log, and the store links of the game. The
// designer keeps it in assets/data/credits.json; `honeyflick readme` writes the page.
struct BitbucketAsset {
  HF_DESIGNER_STRUCT(BitbucketAsset);

  // The store links of the game controller, as the "Game" scene holds them.
  struct StoreLinks {
    std::string androidURL;
    std::string iOSURL;
    int appleID = 0;
  };

  static constexpr std::string_view Version = "v2.2.1";

  std::string DeveloperFullName;
  // Where the template's wiki lives; the version is appended to it.
  std::string WikiAddress;
  std::vector<BitbucketAssetData> FontAssetList;
  std::vector<BitbucketAssetData> BackgroundMusicAssetList;
  std::vector<BitbucketAssetData> SoundEffectsAssetList;
  std::vector<BitbucketAssetData> ArtAndGeneralAssetList;
  // Credits for sound clips of a known library, matched against the game's own clip
  // names: a clip that carries one of these names, as a whole word, gets its row.
  std::vector<BitbucketAssetData> SoundClipCreditList;
  std::vector<BitbucketDevelopmentLogData> DevelopmentLogList;

  // Filled by Setup.
  std::string FernlatticeVersion;
  std::string GameName;
  std::string AndroidURL;
  std::string IOSURL;

  // The version, the game's name from the project folder's ("my-bee-game" is "My Bee
  // Game") and, when there is a game controller, its store links; an Apple ID of 0 or
  // less has no iOS page ("N/A").
  void Setup(std::string_view projectFolderName, const std::optional<StoreLinks>& gameController);
  // The README's Markdown. `soundEffectClipNames` are the clips of the game's sound
  // table, in its order.
  std::string READMEText(const std::vector<std::string>& soundEffectClipNames) const;

  // The first credit whose name stands in `clipName` as a whole word, or null.
  const BitbucketAssetData* FindClipCredit(std::string_view clipName) const;
  static bool ContainsWholeWord(std::string_view text, std::string_view word);
  static std::string GameNameFromFolder(std::string_view folderName);
};

}  // namespace game
