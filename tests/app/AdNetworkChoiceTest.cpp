/*
 * Checks from a table how the ad fill follows from what was asked for and the build type. The
 * cases show the precedence: a request wins over the build, debug and QA builds otherwise get test
 * ads, and a published or unknown build gets none.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/AdNetworkChoice.h"

namespace {

using app::AdNetworkChoice;
using Fill = AdNetworkChoice::Fill;
using Build = AdNetworkChoice::BuildType;

// A published build never shows a test ad unless --ads test asks for one.
TEST(AdNetworkChoiceTest, TestAdsOnlyInTestingBuildsOrWhenAskedFor) {
  struct Case {
    // Empty when nothing was asked for, which is different from asking for NoFill.
    std::optional<Fill> asked;
    std::optional<Build> build;
    Fill fill;
  };
  const Case cases[] = {
      {std::nullopt, Build::DebugBuild, Fill::TestAds},    {std::nullopt, Build::QABuild, Fill::TestAds},
      {std::nullopt, Build::PublishBuild, Fill::NoFill},   {std::nullopt, std::nullopt, Fill::NoFill},
      {Fill::TestAds, Build::PublishBuild, Fill::TestAds}, {Fill::NoFill, Build::DebugBuild, Fill::NoFill},
  };
  // The cases share one expectation, so the message names the build and the request that failed.
  for (const Case& test : cases)
    EXPECT_EQ(AdNetworkChoice::FillFor(test.asked, test.build), test.fill)
        << (test.build ? engine::EnumName(*test.build) : "no build") << ", asked "
        << (test.asked ? engine::EnumName(*test.asked) : "nothing");
}

}  // namespace
