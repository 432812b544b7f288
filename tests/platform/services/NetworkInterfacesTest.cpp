/*
 * Checks how a list of network interfaces is turned into one answer on whether the internet can be
 * reached. InterfaceList builds the linked list that getifaddrs would return from a short table,
 * so machines of many kinds can be tried on any computer. Each case passes the list's head to
 * ReachabilityOf, and the last check asks the real machine.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string>
#include <vector>

#include "platform/services/null/NetworkInterfaces.h"

namespace {

using engine::NetworkInterfaces;
using Reachability = engine::SystemServices::NetworkReachability;

// One interface of a made-up machine: its state and one address.
struct Interface {
  const char* name;
  unsigned flags;
  const char* address;  // IPv4 or IPv6 text; nullptr for an interface without one
};

constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

// The machine's list as getifaddrs would give it, kept alive for the test.
class InterfaceList {
 public:
  // Both vectors get their full size before any pointer is taken, because the nodes point at each
  // other and into _addresses, and later growth would move them. Resizing also zeroes the entries,
  // so a node without an address keeps a null ifa_addr.
  explicit InterfaceList(const std::vector<Interface>& interfaces) {
    _nodes.resize(interfaces.size());
    _addresses.resize(interfaces.size());
    for (size_t i = 0; i < interfaces.size(); ++i) {
      ifaddrs& node = _nodes[i];
      node.ifa_name = const_cast<char*>(interfaces[i].name);
      node.ifa_flags = interfaces[i].flags;
      node.ifa_next = i + 1 < interfaces.size() ? &_nodes[i + 1] : nullptr;
      if (interfaces[i].address) node.ifa_addr = Fill(_addresses[i], interfaces[i].address);
    }
  }
  const ifaddrs* Head() const { return _nodes.empty() ? nullptr : &_nodes.front(); }

 private:
  // inet_pton returns 1 only for text it can read, so IPv4 is tried first, then IPv6. Text that is
  // neither, such as "link", becomes an entry with no internet address.
  static sockaddr* Fill(sockaddr_storage& storage, const char* text) {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, text, &v4->sin_addr) == 1)
      v4->sin_family = AF_INET;
    else if (inet_pton(AF_INET6, text, &v6->sin6_addr) == 1)
      v6->sin6_family = AF_INET6;
    else
      storage.ss_family = AF_PACKET;  // a link-layer entry, as Linux lists for each interface
    return reinterpret_cast<sockaddr*>(&storage);
  }

  std::vector<ifaddrs> _nodes;
  std::vector<sockaddr_storage> _addresses;
};

TEST(NetworkInterfacesTest, OnlyAnInterfaceThatIsUpWithAnAddressBeyondTheMachineReachesTheInternet) {
  struct Case {
    const char* machine;
    std::vector<Interface> interfaces;
    Reachability expected;
  };
  const Case cases[] = {
      {"no interfaces", {}, Reachability::NotReachable},
      {"only the loopback",
       {{"lo", kUp | IFF_LOOPBACK, "127.0.0.1"}, {"lo", kUp | IFF_LOOPBACK, "::1"}},
       Reachability::NotReachable},
      {"a cable plugged in",
       {{"lo", kUp | IFF_LOOPBACK, "127.0.0.1"}, {"eth0", kUp, "192.168.1.20"}},
       Reachability::ReachableViaLocalAreaNetwork},
      {"Wi-Fi with IPv6 only",
       {{"wlan0", kUp, "fe80::1"}, {"wlan0", kUp, "2001:db8::5"}},
       Reachability::ReachableViaLocalAreaNetwork},
      {"switched off", {{"eth0", IFF_UP, "10.0.0.2"}, {"wlan0", 0, "10.0.0.3"}}, Reachability::NotReachable},
      {"no network answered", {{"eth0", kUp, "169.254.10.1"}, {"eth0", kUp, "fe80::2"}}, Reachability::NotReachable},
      {"a link without an address", {{"eth0", kUp, nullptr}, {"eth0", kUp, "link"}}, Reachability::NotReachable},
      {"a loopback given a public address", {{"lo", kUp | IFF_LOOPBACK, "203.0.113.7"}}, Reachability::NotReachable},
  };
  for (const Case& c : cases) {
    const InterfaceList list(c.interfaces);
    EXPECT_EQ(NetworkInterfaces::ReachabilityOf(list.Head()), c.expected) << c.machine;
  }
  // The real answer depends on the computer running the test, so only the one impossible value is
  // ruled out.
  EXPECT_NE(NetworkInterfaces::Reachability(), Reachability::ReachableViaCarrierDataNetwork)
      << "a desktop has no carrier";
}

}  // namespace
