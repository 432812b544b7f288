#include "game/ads/HouseAdFeed.h"

#include <utility>

#include "game/ads/HouseAdRequest.h"
#include "game/debug/Debug.h"
#include "platform/net/HttpAddress.h"

namespace game {

void HouseAdFeed::Start(Request request, std::shared_ptr<engine::HttpClient> client, Answered answered) {
  if (_state != State::None || !client) return;
  _request = std::move(request);
  _client = std::move(client);
  _answered = std::move(answered);
  _state = State::Sending;
  // An address the client will refuse needs no lookup of the machine's address first.
  std::string reason;
  const bool fetchable = engine::HttpAddress::IsFetchable(_request.feedBaseURL, reason);
  if (fetchable && _request.mayIdentifyDevice && _address.Start()) {
    _lookingUpAddress = true;
    return;
  }
  Send(_request.mayIdentifyDevice ? _address.Poll().value_or("") : "");
}

void HouseAdFeed::Poll() {
  if (_lookingUpAddress) {
    if (const std::optional<std::string> address = _address.Poll()) {
      _lookingUpAddress = false;
      Send(*address);
    }
  }
  if (_client) _client->Poll();
}

void HouseAdFeed::Send(const std::string& localAddress) {
  HouseAdRequest::Fields fields;
  fields.serverId = _request.serverId;
  fields.productName = _request.productName;
  fields.deviceModel = _request.deviceModel;
  if (_request.mayIdentifyDevice) {
    fields.localAddress = localAddress;
    fields.deviceIdentifier = _request.deviceIdentifier;
  }
  std::string error;
  const std::optional<std::string> url =
      HouseAdRequest::GetFeedURL(_request.feedBaseURL, fields, _request.aesKey, _request.aesIvBase64, error);
  if (!url) {
    Debug::LogError("AdController - the house-ad feed was not requested: " + error);
    Finish({engine::HttpClient::Outcome::Refused, 0, {}, error});
    return;
  }
  _feedURL = *url;
  _client->Get(_feedURL, _request.limits, [this](const engine::HttpClient::Response& response) { Finish(response); });
}

void HouseAdFeed::Finish(const engine::HttpClient::Response& response) {
  using Outcome = engine::HttpClient::Outcome;
  _status = response.status;
  switch (response.outcome) {
    case Outcome::Answered:
      _state = State::Answered;
      break;
    case Outcome::Refused:
      _state = State::Refused;
      break;
    case Outcome::TimedOut:
      _state = State::TimedOut;
      break;
    case Outcome::Failed:
    case Outcome::TooLarge:
      _state = State::Failed;
      break;
  }
  // A refused address was logged by the client already.
  if (response.outcome != Outcome::Answered && response.outcome != Outcome::Refused)
    Debug::Log("AdController - the house-ad feed gave no answer (" + std::string(engine::EnumName(_state)) +
               (response.error.empty() ? "" : ": " + response.error) + ")");
  if (_answered) _answered(response);
}

}  // namespace game
