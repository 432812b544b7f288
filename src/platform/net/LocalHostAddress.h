#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// The machine's own IPv4 address as its host name resolves: the last IPv4 address of
// the list, in dotted-decimal form. The lookup runs beside the frames (the system's
// asynchronous resolver); Poll, once a frame, tells when it is done.
class LocalHostAddress {
 public:
  LocalHostAddress();
  ~LocalHostAddress();
  LocalHostAddress(const LocalHostAddress&) = delete;
  LocalHostAddress& operator=(const LocalHostAddress&) = delete;

  // Starts the lookup; false (and the answer is empty at once) when it cannot start.
  bool Start();
  // nullopt while the lookup runs; then the address, empty when the name has none.
  std::optional<std::string> Poll();

 private:
  struct Lookup;
  std::unique_ptr<Lookup> _lookup;
  std::optional<std::string> _answer;
};

}  // namespace engine
