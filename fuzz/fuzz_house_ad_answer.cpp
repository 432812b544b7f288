// The house-ad feed's answer: any bytes as the body of an answer, with the player's age
// range, the data-use switch, how the request ended and its status taken from the first
// bytes; read and decided. What the decision promises is checked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/ads/CustomAdData.h"
#include "game/ads/HouseAdAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto ageRange = static_cast<game::AgeRangeType>(data[0] % 4);
  const bool ccpa = (data[0] >> 2) & 1;
  engine::HttpClient::Response response;
  response.outcome = static_cast<engine::HttpClient::Outcome>((data[0] >> 3) % 5);
  response.status = (data[1] & 1) ? 200 : 200 + data[1];
  response.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);

  const game::HouseAdAnswer answer = game::HouseAdAnswer::Decide(response, ageRange, ccpa);
  const bool accepted = ageRange != game::AgeRangeType::YoungerThanThirteen &&
                        ageRange != game::AgeRangeType::ThirteenToSeventeen && !ccpa &&
                        response.outcome == engine::HttpClient::Outcome::Answered && response.status == 200;
  if (!accepted && (answer.kind != game::HouseAdAnswer::Kind::Discarded || answer.adAction)) __builtin_trap();
  if (answer.kind == game::HouseAdAnswer::Kind::HouseAd && answer.body.empty()) __builtin_trap();
  if (answer.kind == game::HouseAdAnswer::Kind::AdNetworkBanner && answer.adAction != "admob") __builtin_trap();

  // The key rewrite never loses text: the rewritten answer is as long as the original.
  if (game::CustomAdData::WithCapitalKeys(response.body).size() != response.body.size()) __builtin_trap();
  return 0;
}
