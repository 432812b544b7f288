#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/AgeRangeType.h"

namespace game {

// The house-ad feed's request address: a description of the game and the device (the
// data object), encrypted with the server's key, in Base64, escaped into the address.
class HouseAdRequest {
 public:
  // The five fields of the data object, in their order.
  struct Fields {
    int serverId = 0;
    std::string productName;
    std::string localAddress;
    std::string deviceModel;
    std::string deviceIdentifier;
  };

  // Who the device is stays at home for a child, for a player whose age is not known yet
  // and for one who refused the use of their data: the address and the identifier are
  // then sent empty (the server reads the same five fields).
  static bool MaySendWhoTheDeviceIs(AgeRangeType storedAgeRange, bool ccpaComplianceEnabled) {
    return storedAgeRange == AgeRangeType::EighteenAndOlder && !ccpaComplianceEnabled;
  }
  static Fields Withheld(Fields fields, AgeRangeType storedAgeRange, bool ccpaComplianceEnabled);

  // "42|my game|10.0.0.5|Pixel 7|abc": the product name lower-cased, joined with bars.
  static std::string GetQueryStringParameter(const Fields& fields);
  // The text encrypted (256-bit key and block, CBC, zero padding) as Base64. nullopt, with
  // `error`, when the key is not 32 bytes or the vector not 32 bytes of Base64.
  static std::optional<std::string> EncryptAes(std::string_view text, std::string_view key, std::string_view ivBase64,
                                               std::string& error);
  // The template with "{dataobject}" replaced by the escaped, encrypted data object.
  static std::optional<std::string> GetFeedURL(std::string_view feedBaseURL, const Fields& fields, std::string_view key,
                                               std::string_view ivBase64, std::string& error);
};

}  // namespace game
