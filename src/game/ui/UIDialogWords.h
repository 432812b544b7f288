#pragma once

#include <string>

namespace game {

// The coloured words the confirm and info dialogs put into their texts, from the game
// controller's currency and colours: "<#RRGGBBAA>" opening tags and the currency word.
class UIDialogWords {
 public:
  static std::string WarningColorTag();
  static std::string RewardColorTag();
  // The currency's set colour, or the current colour of the label it is told to match.
  static std::string CurrencyColorTag();
  // The currency's name in lower case with an s after it: Coin gives coins.
  static std::string CurrencyWord();
  static constexpr const char* CloseTag = "</color>";
};

}  // namespace game
