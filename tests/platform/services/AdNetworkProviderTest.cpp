/*
 * Checks how the game gets an ad network from an installed maker function, and what it gets when
 * none is installed. Install and Make are static, so the maker is state shared between tests, and
 * the fixture puts a known one back after each. With no maker, Make must still return a usable
 * object: it logs one error, its banner takes calls, and its loads answer with a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogStream.h"
#include "platform/services/AdNetworkProvider.h"
#include "platform/services/null/NullAdNetwork.h"

namespace {

using engine::AdNetwork;
using engine::AdNetworkProvider;

class AdNetworkProviderTest : public ::testing::Test {
 protected:
  // The maker in the first test holds a local counter by reference, so it must not stay installed
  // once that test's body has returned.
  void TearDown() override {
    AdNetworkProvider::Install([] { return std::make_shared<engine::NullAdNetwork>(); });
  }
};

TEST_F(AdNetworkProviderTest, EachControllerGetsItsOwnNetworkFromTheInstalledMaker) {
  int made = 0;
  AdNetworkProvider::Install([&made] {
    ++made;
    return std::make_shared<engine::NullAdNetwork>();
  });
  const std::shared_ptr<AdNetwork> first = AdNetworkProvider::Make(), second = AdNetworkProvider::Make();
  EXPECT_EQ(made, 2);
  EXPECT_NE(first, second) << "a new game's requests start from none";
  ASSERT_NE(dynamic_cast<engine::NullAdNetwork*>(first.get()), nullptr);
}

TEST_F(AdNetworkProviderTest, WithoutAnInstalledNetworkEveryLoadFailsAndSaysWhy) {
  std::vector<std::string> errors;
  // Listens across Install and Make only and stops before the loads below, so the count of one
  // error covers just those two calls.
  const int token = engine::LogStream::Subscribe([&](engine::LogType type, std::string_view message, std::string_view) {
    if (type == engine::LogType::Error) errors.emplace_back(message);
  });
  AdNetworkProvider::Install(nullptr);
  const std::shared_ptr<AdNetwork> network = AdNetworkProvider::Make();
  engine::LogStream::Unsubscribe(token);
  ASSERT_NE(network, nullptr) << "the game's calls land somewhere";
  EXPECT_EQ(errors.size(), 1u) << "named once, when the game asks for its network";

  std::vector<AdNetwork::LoadResult> results;
  const std::shared_ptr<engine::BannerAd> banner = network->CreateBanner("banner", AdNetwork::BannerPosition::Bottom);
  ASSERT_NE(banner, nullptr);
  banner->Load();
  banner->Show();
  // No frame or delivery runs between these loads and the size check, so both callbacks must have
  // been called before the load calls return.
  network->LoadInterstitial("interstitial", [&](const AdNetwork::LoadResult& r) { results.push_back(r); });
  network->LoadRewarded("rewarded", [&](const AdNetwork::LoadResult& r) { results.push_back(r); });
  ASSERT_EQ(results.size(), 2u);
  for (const AdNetwork::LoadResult& result : results) {
    EXPECT_FALSE(result.Loaded());
    EXPECT_NE(result.error.find("installed no ad network"), std::string::npos) << result.error;
  }
}

}  // namespace
