/*
 * Supplies colour tags and the currency word for dialog texts, reading the game controller afresh
 * at each call so that changed settings show in the next text. Without a controller the tags fall
 * back to white.
 */
#include "game/ui/UIDialogWords.h"

#include <algorithm>
#include <cctype>

#include "game/util/ColorExtension.h"
#include "game/world/GameController.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
std::string Tag(const engine::Color& colour) { return "<#" + ColorExtension::ColorToHex(colour) + ">"; }
}  // namespace

std::string UIDialogWords::WarningColorTag() {
  const GameController* game = GameController::Instance();
  return Tag(game ? game->WarningColor() : engine::Color::White());
}

std::string UIDialogWords::RewardColorTag() {
  const GameController* game = GameController::Instance();
  return Tag(game ? game->RewardColor() : engine::Color::White());
}

std::string UIDialogWords::CurrencyColorTag() {
  const GameController* game = GameController::Instance();
  if (!game) return Tag(engine::Color::White());
  // The colour is either a fixed setting or taken from a label, so the tag follows whatever colour
  // that label has now.
  if (game->CurrentCurrencyColorType() == GameController::CurrencyColorType::SetToColor)
    return Tag(game->CurrencyColor());
  const engine::Text* label = game->CurrencyColorText();
  return Tag(label ? label->GetColor() : engine::Color::White());
}

std::string UIDialogWords::CurrencyWord() {
  const GameController* game = GameController::Instance();
  std::string word = game ? game->CurrencyName() : std::string();
  // The unsigned char matters, as tolower is undefined for negative values. A name of Coin ends up
  // as coins.
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word + "s";
}

}  // namespace game
