#pragma once

#include <optional>
#include <string>

#include "game/save/AgeRangeType.h"
#include "platform/net/HttpClient.h"

namespace game {

// What the feed's answer means for the banner slot, decided from the answer and the
// player's privacy choices alone (the controller carries it out).
struct HouseAdAnswer {
  enum class Kind {
    // Not for this player, or no good answer came: no house ad, and the stored action
    // stays as it was.
    Discarded,
    // An answer that disables the house ad (an unknown action, or no body).
    NoHouseAd,
    // The body goes into the web view.
    HouseAd,
    // The ad network may fill the slot.
    AdNetworkBanner,
  };

  Kind kind = Kind::Discarded;
  // The action to store in the save, when the answer was read.
  std::optional<std::string> adAction;
  std::string body;
  // For the log: why the answer was discarded or unreadable; empty otherwise.
  std::string reason;

  // A player under eighteen or who refused the use of their data gets nothing from the
  // answer; a range still unknown (the age gate is open) is accepted.
  static HouseAdAnswer Decide(const engine::HttpClient::Response& response, AgeRangeType ageRange,
                              bool ccpaComplianceEnabled);
};

}  // namespace game
