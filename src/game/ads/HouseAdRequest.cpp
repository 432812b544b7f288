#include "game/ads/HouseAdRequest.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/services/Base64.h"
#include "platform/services/Rijndael256.h"
#include "platform/services/Url.h"

namespace game {

HouseAdRequest::Fields HouseAdRequest::Withheld(Fields fields, AgeRangeType storedAgeRange,
                                                bool ccpaComplianceEnabled) {
  if (!MaySendWhoTheDeviceIs(storedAgeRange, ccpaComplianceEnabled)) {
    fields.localAddress.clear();
    fields.deviceIdentifier.clear();
  }
  return fields;
}

std::string HouseAdRequest::GetQueryStringParameter(const Fields& fields) {
  std::string product = fields.productName;
  std::transform(product.begin(), product.end(), product.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::to_string(fields.serverId) + "|" + product + "|" + fields.localAddress + "|" + fields.deviceModel + "|" +
         fields.deviceIdentifier;
}

std::optional<std::string> HouseAdRequest::EncryptAes(std::string_view text, std::string_view key,
                                                      std::string_view ivBase64, std::string& error) {
  engine::Rijndael256::Key keyBytes{};
  if (key.size() != keyBytes.size()) {
    error = "the key is " + std::to_string(key.size()) + " bytes, not 32";
    return std::nullopt;
  }
  std::memcpy(keyBytes.data(), key.data(), keyBytes.size());
  const auto iv = engine::Base64::Decode(ivBase64);
  engine::Rijndael256::Block ivBytes{};
  if (!iv || iv->size() != ivBytes.size()) {
    error = "the initialisation vector is not 32 bytes of Base64";
    return std::nullopt;
  }
  std::copy(iv->begin(), iv->end(), ivBytes.begin());
  return engine::Base64::Encode(engine::Rijndael256(keyBytes).EncryptCbcZeroPadded(ivBytes, text));
}

std::optional<std::string> HouseAdRequest::GetFeedURL(std::string_view feedBaseURL, const Fields& fields,
                                                      std::string_view key, std::string_view ivBase64,
                                                      std::string& error) {
  const std::optional<std::string> encrypted = EncryptAes(GetQueryStringParameter(fields), key, ivBase64, error);
  if (!encrypted) return std::nullopt;
  // Base64 holds letters, digits and "+/=": they become %2b, %2f and %3d.
  const std::string escaped = engine::Url::Escape(*encrypted);
  std::string url(feedBaseURL);
  static constexpr std::string_view kPlaceholder = "{dataobject}";
  for (size_t at = url.find(kPlaceholder); at != std::string::npos; at = url.find(kPlaceholder, at + escaped.size()))
    url.replace(at, kPlaceholder.size(), escaped);
  return url;
}

}  // namespace game
