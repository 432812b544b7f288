#pragma once

#include "platform/services/SystemServices.h"

struct ifaddrs;

namespace engine {

// The desktop's network as its network interfaces show it (getifaddrs): the system
// backends of a desktop, with a window or without, answer reachability from it. A
// phone asks its own connectivity service instead.
class NetworkInterfaces {
 public:
  // Reachable (via the local-area network, as a phone on Wi-Fi) when an interface is up
  // and running and has an address a packet could leave the machine from. Not reachable
  // when the interfaces cannot be listed. A system without the list at all is taken to
  // be online, so the game does not go quiet where it cannot tell.
  static SystemServices::NetworkReachability Reachability();
  // The same answer for a list of interfaces as getifaddrs gives it.
  static SystemServices::NetworkReachability ReachabilityOf(const ifaddrs* interfaces);
};

}  // namespace engine
