/*
 * Decides what one feed response means for the banner slot. Refusals come first and leave the
 * default kind, with no action to store; a response that passes is parsed, and its action picks
 * the house ad, the ad network's banner or nothing. No state is changed here, so saving and
 * loading are left to the caller.
 */
#include "game/ads/HouseAdAnswer.h"

#include "game/ads/CustomAdData.h"
#include "platform/scene/EnumNames.h"

namespace game {

namespace {

bool IsHouseAdAction(const std::string& action) {
  return action == "normal" || action == "backfill" || action == "error";
}

// An empty result means the response is accepted. Privacy is tested before the outcome, so for a
// minor the reason names the age even if the request failed.
std::string RefusalOf(const engine::HttpClient::Response& response, AgeRangeType ageRange, bool ccpa) {
  if (ageRange == AgeRangeType::YoungerThanThirteen || ageRange == AgeRangeType::ThirteenToSeventeen)
    return "the player is under eighteen";
  if (ccpa) return "the player refused the use of their data";
  if (response.outcome != engine::HttpClient::Outcome::Answered)
    return std::string(engine::EnumName(response.outcome)) + (response.error.empty() ? "" : ": " + response.error);
  if (response.status != 200) return "the status is " + std::to_string(response.status);
  return {};
}

}  // namespace

HouseAdAnswer HouseAdAnswer::Decide(const engine::HttpClient::Response& response, AgeRangeType ageRange,
                                    bool ccpaComplianceEnabled) {
  HouseAdAnswer answer;
  answer.reason = RefusalOf(response, ageRange, ccpaComplianceEnabled);
  if (!answer.reason.empty()) return answer;

  std::string error;
  const std::optional<CustomAdData> data = CustomAdData::Read(response.body, error);
  if (!data) {
    answer.kind = Kind::NoHouseAd;
    answer.reason = "the answer is unreadable: " + error;
    return answer;
  }
  answer.adAction = data->Action;
  if (IsHouseAdAction(data->Action)) {
    // Action "normal" with an empty body gives NoHouseAd, yet "normal" is still handed back for
    // storing.
    answer.kind = data->Body.empty() ? Kind::NoHouseAd : Kind::HouseAd;
    answer.body = data->Body;
    if (data->Body.empty()) answer.reason = "the answer has no body";
  } else if (data->Action == "admob") {
    answer.kind = Kind::AdNetworkBanner;
  } else {
    answer.kind = Kind::NoHouseAd;
    answer.reason = "the action is \"" + data->Action + "\"";
  }
  return answer;
}

}  // namespace game
