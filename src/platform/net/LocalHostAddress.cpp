/*
 * Asks the system's asynchronous resolver for the IPv4 addresses of the machine's own host name.
 * Start fills a request and hands it over; Poll checks its status and turns the finished list into
 * text. _answer is set once the resolver is done or could not begin, and the destructor goes by it
 * to know whether it must wait.
 */
#include "platform/net/LocalHostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/LogStream.h"

namespace engine {

// The request points into hostName and hints, so all three stay together on the heap while the
// resolver works.
struct LocalHostAddress::Lookup {
  char hostName[256] = {};
  addrinfo hints{};
  gaicb request{};
};

LocalHostAddress::LocalHostAddress() = default;

LocalHostAddress::~LocalHostAddress() {
  if (_lookup && !_answer) {
    // The resolver still holds the request's memory: wait for it to let go.
    gai_cancel(&_lookup->request);
    // Cancelling can fail for a lookup already being worked on, and gai_suspend can return early,
    // so the status is asked again each time.
    const gaicb* list[] = {&_lookup->request};
    while (gai_error(&_lookup->request) == EAI_INPROGRESS) gai_suspend(list, 1, nullptr);
  }
  if (_lookup && _lookup->request.ar_result) freeaddrinfo(_lookup->request.ar_result);
}

bool LocalHostAddress::Start() {
  _answer.reset();
  _lookup = std::make_unique<Lookup>();
  // One byte short, so a name cut to 255 characters still ends in a zero.
  if (gethostname(_lookup->hostName, sizeof _lookup->hostName - 1) != 0) {
    LogStream::Emit(LogType::Warning, "The machine's host name is unknown; its address is sent empty");
    _answer = "";
    return false;
  }
  _lookup->hints.ai_family = AF_INET;
  _lookup->hints.ai_socktype = SOCK_STREAM;
  _lookup->request.ar_name = _lookup->hostName;
  _lookup->request.ar_request = &_lookup->hints;
  gaicb* list[] = {&_lookup->request};
  if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
    LogStream::Emit(LogType::Warning, "The machine's address could not be looked up; it is sent empty");
    _answer = "";
    return false;
  }
  return true;
}

std::optional<std::string> LocalHostAddress::Poll() {
  if (_answer || !_lookup) return _answer;
  const int status = gai_error(&_lookup->request);
  if (status == EAI_INPROGRESS) return std::nullopt;
  std::string last;
  if (status == 0) {
    for (const addrinfo* info = _lookup->request.ar_result; info; info = info->ai_next) {
      if (info->ai_family != AF_INET) continue;
      char text[INET_ADDRSTRLEN] = {};
      const auto* address = reinterpret_cast<const sockaddr_in*>(info->ai_addr);
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) last = text;
    }
  }
  _answer = last;
  return _answer;
}

}  // namespace engine
