/*
 * Decides whether the desktop is online by walking the system's interface list until one entry has
 * both a working link and an address usable beyond the machine. Reachability fetches and frees the
 * list, while ReachabilityOf only reads it. Where the header for that list does not exist, a
 * second pair of definitions answers without looking.
 */
#include "platform/services/null/NetworkInterfaces.h"

#include <cstdint>

#if __has_include(<ifaddrs.h>)
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#define HF_HAS_IFADDRS 1
#endif

namespace engine {

#ifdef HF_HAS_IFADDRS

namespace {

// An address a packet could leave the machine from: not loopback and not link-local
// (169.254.x.x is what a machine gives itself when no network answered).
bool IsRoutableAddress(const sockaddr* address) {
  // getifaddrs leaves the address null for an interface that has none.
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const std::uint32_t v4 = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return (v4 >> 24) != 127 && (v4 >> 16) != 0xA9FE;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) && !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
  }
  return false;
}

// IFF_UP alone says the interface is switched on; IFF_RUNNING adds that it is operational, which
// an unplugged cable normally is not.
bool CarriesTraffic(const ifaddrs& interface) {
  const unsigned flags = interface.ifa_flags;
  return (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
}

}  // namespace

SystemServices::NetworkReachability NetworkInterfaces::ReachabilityOf(const ifaddrs* interfaces) {
  for (const ifaddrs* i = interfaces; i != nullptr; i = i->ifa_next)
    if (CarriesTraffic(*i) && IsRoutableAddress(i->ifa_addr))
      return SystemServices::NetworkReachability::ReachableViaLocalAreaNetwork;
  return SystemServices::NetworkReachability::NotReachable;
}

SystemServices::NetworkReachability NetworkInterfaces::Reachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return SystemServices::NetworkReachability::NotReachable;
  const SystemServices::NetworkReachability reachability = ReachabilityOf(interfaces);
  // getifaddrs allocates the list, so it is released here once the answer, a plain value, has been
  // taken from it.
  freeifaddrs(interfaces);
  return reachability;
}

#else

SystemServices::NetworkReachability NetworkInterfaces::ReachabilityOf(const ifaddrs*) {
  return SystemServices::NetworkReachability::ReachableViaLocalAreaNetwork;
}

SystemServices::NetworkReachability NetworkInterfaces::Reachability() { return ReachabilityOf(nullptr); }

#endif

}  // namespace engine
