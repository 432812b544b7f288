/*
 * Fills one dialog with different notices. Each public notice passes its kind and texts to Tell,
 * which stores them through Setup and then asks the screen controller for the dialog. Display
 * later reads the stored kind to decide whether the player may close it. The dialog holds one
 * notice at a time, so a new one replaces the texts of the last.
 */
#include "game/ui/UIInfo.h"

#include <string>

#include "game/ui/UIDialogWords.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void UIInfo::DeclareFields(engine::Fields<UIInfo>& fields) {
  HF_FIELD(_titleText);
  HF_FIELD(_contentText);
  HF_FIELD(_okButton);
  fields.Action("VersionInfo", &UIInfo::VersionInfo);
  fields.Action("SentFeedback", &UIInfo::SentFeedback);
}

void UIInfo::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  const bool dismissable = _info != InfoType::Hacked;
  // Set on every showing, not just for Hacked, so that an ordinary notice after a Hacked one gets
  // its OK button back.
  if (engine::Button* ok = _okButton.Get()) ok->SetInteractable(dismissable);
  // The background button is a second way to act on the dialog, so its listeners go too.
  if (!dismissable)
    if (UIController* ui = UIController::Instance()) ui->RemoveUIBackgroundButtonListeners();
}

void UIInfo::Hide(bool hideUIBackground) { HideContract(hideUIBackground); }

void UIInfo::Setup(InfoType type, std::string_view titleText, std::string_view contentText) {
  _info = type;
  if (engine::Text* title = _titleText.Get()) title->SetText(titleText);
  if (engine::Text* content = _contentText.Get()) content->SetText(contentText);
}

void UIInfo::Tell(InfoType type, std::string_view titleText, std::string_view contentText) {
  // The kind has to be stored before the dialog is requested, since Display acts on it.
  Setup(type, titleText, contentText);
  if (UIController* ui = UIController::Instance()) ui->DisplayUIInfo();
}

// ---- the notices ---------------------------------------------------------------------

void UIInfo::Hacked() { Tell(InfoType::Hacked, "Hacked", "Change save file back to original data!"); }

void UIInfo::FailedInternetConnection() {
  Tell(InfoType::FailedInternetConnection, "Rewarded Ad", "Please check your internet connection and try again.");
}

void UIInfo::VersionInfo() {
  Tell(InfoType::VersionInfo, "Version", "v" + std::string(engine::Application::Version()));
}

void UIInfo::SentFeedback() {
  Tell(InfoType::SentFeedback, "Feedback", "Successfully sent. Thank you for the feedback!");
}

void UIInfo::FailedShopItemPurchase() {
  // With a currency named Coin the text ends in "not enough", the colour tag, "coins", the closing
  // tag and a full stop, so only the word is coloured.
  Tell(InfoType::FailedShopItemPurchase, "Purchase",
       "Purchase failed, not enough " + UIDialogWords::CurrencyColorTag() + UIDialogWords::CurrencyWord() +
           UIDialogWords::CloseTag + ".");
}

void UIInfo::FailedToLoadRewardBasedVideoAd() {
  Tell(InfoType::FailedToLoadRewardBasedVideoAd, "Rewarded Ad",
       "Rewarded ad is not available. Please try again later!");
}

}  // namespace game
