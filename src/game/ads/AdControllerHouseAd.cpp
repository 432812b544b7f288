// The house ad's part of the banners. The house-ad feed fills these: it prepares its
// web view at set-up, loads and checks the body, and sets CustomAdInitialized and
// DisplayAdmobBannerAd as the feed's answer allows.
#include "game/ads/AdController.h"
#include "game/ads/AgeGate.h"
#include "game/save/SaveGameController.h"
#include "platform/core/GameObject.h"

namespace game {

// The web view and the feed's request start here.
void AdController::SetupHouseAd() {}

void AdController::ShowHouseAdBanner() {
  if (engine::GameObject* house = _customBannerAdvertisementGameObject.Get()) house->SetActive(true);
  _customAdDisplaying = true;
}

void AdController::HideHouseAdBanner() {
  if (engine::GameObject* house = _customBannerAdvertisementGameObject.Get()) house->SetActive(false);
  _customAdDisplaying = false;
}

void AdController::CustomBannerPrivacyCheck() {
  const AgeRangeType range = AgeGate::Current() ? AgeGate::Current()->AgeRange() : AgeRangeType::None;
  const SaveGameController* save = SaveGameController::Instance();
  const bool optedOut = save && save->GetSaveGameData().CCPAComplianceEnabled;
  if (range == AgeRangeType::YoungerThanThirteen || range == AgeRangeType::ThirteenToSeventeen || optedOut)
    _customAdInitialized = false;
}

}  // namespace game
