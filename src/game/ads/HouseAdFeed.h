#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/net/LocalHostAddress.h"
#include "platform/scene/EnumNames.h"

namespace game {

// The one request of a run to the house-ad feed: the machine's address is looked up
// (only when it may be sent), the address of the request is built from the data object,
// and the request goes out; Poll, once a frame, moves each step on without waiting.
class HouseAdFeed {
 public:
  enum class State { None, Sending, Answered, Refused, Failed, TimedOut };
  HF_DESCRIBE_NESTED_ENUM(State, None, Sending, Answered, Refused, Failed, TimedOut)

  struct Request {
    std::string feedBaseURL;
    std::string aesKey;
    std::string aesIvBase64;
    int serverId = 0;
    std::string productName;
    std::string deviceModel;
    std::string deviceIdentifier;
    // The address and the identifier go out only when this is true.
    bool mayIdentifyDevice = false;
    engine::HttpClient::Limits limits;
  };
  using Answered = std::function<void(const engine::HttpClient::Response&)>;

  HouseAdFeed() = default;
  // A copy (of a cloned controller) has sent nothing and hears nothing.
  HouseAdFeed(const HouseAdFeed&) {}
  HouseAdFeed& operator=(const HouseAdFeed&) = delete;

  // Starts the request (once: a second call is ignored). `answered` hears how it ended,
  // whatever the end.
  void Start(Request request, std::shared_ptr<engine::HttpClient> client, Answered answered);
  void Poll();

  State GetState() const { return _state; }
  long Status() const { return _status; }
  // The filled request address (empty until it is built).
  const std::string& FeedURL() const { return _feedURL; }
  engine::HttpClient* Client() const { return _client.get(); }

 private:
  void Send(const std::string& localAddress);
  void Finish(const engine::HttpClient::Response& response);

  Request _request;
  std::shared_ptr<engine::HttpClient> _client;
  Answered _answered;
  engine::LocalHostAddress _address;
  bool _lookingUpAddress = false;
  State _state = State::None;
  long _status = 0;
  std::string _feedURL;
};

}  // namespace game
