#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/EnumNames.h"

namespace engine {

// Web requests for the game (the house-ad feed and its pictures). Requests run while the
// game plays: Poll, once a frame on the main thread, moves them on without waiting and
// calls each one's Done there when it ends. Nothing blocks a frame and no thread of the
// game's own is started.
//
// Only https addresses are fetched, with the peer's certificate and host name always
// checked, and http to the machine itself (127.0.0.0/8, ::1, localhost), which tests
// use; anything else is refused with one log line. A redirect may only lead to https.
class HttpClient {
 public:
  enum class Outcome { Answered, Refused, Failed, TimedOut, TooLarge };
  HF_DESCRIBE_NESTED_ENUM(Outcome, Answered, Refused, Failed, TimedOut, TooLarge)

  struct Limits {
    // Milliseconds to reach the server, and for the whole request.
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    // The answer's body beyond this many bytes ends the request as TooLarge.
    size_t maxBodyBytes = 256 * 1024;
    // A PEM file of certificates trusted besides the system's own; empty for none.
    std::string extraCaFile;
  };

  struct Response {
    Outcome outcome = Outcome::Failed;
    // The server's status code; 0 when none arrived.
    long status = 0;
    std::string body;
    // Why it failed, for the log.
    std::string error;
  };
  using Done = std::function<void(const Response&)>;
  using RequestId = uint64_t;

  virtual ~HttpClient() = default;

  // Starts a GET request. A refused address answers through `done` at the next Poll, so
  // a caller sees one path for every end.
  virtual RequestId Get(const std::string& url, const Limits& limits, Done done) = 0;
  // Ends a request without calling its Done.
  virtual void Cancel(RequestId id) = 0;
  // Moves every request on; calls Done for those that ended.
  virtual void Poll() = 0;
  virtual size_t ActiveCount() const = 0;
};

}  // namespace engine
