#include "app/AdNetworkChoice.h"

#include <memory>
#include <string>

#include "platform/core/LogStream.h"
#include "platform/scene/EnumNames.h"
#include "platform/services/AdNetworkProvider.h"

namespace app {

AdNetworkChoice::Fill AdNetworkChoice::FillFor(std::optional<Fill> asked, std::optional<BuildType> build) {
  if (asked) return *asked;
  // Unknown counts as published: test ads only where a build says it is for testing.
  return build && *build != BuildType::PublishBuild ? Fill::TestAds : Fill::NoFill;
}

void AdNetworkChoice::Install(std::optional<Fill> asked, std::optional<BuildType> buildType) {
  // Captured by value, because the lambda runs after Install has returned.
  engine::AdNetworkProvider::Install([asked, buildType] {
    std::optional<BuildType> build = buildType;
    // A live controller's build type overrides the one passed in. With neither, build stays empty
    // and FillFor gives NoFill unless a fill was asked for.
    if (const game::GameController* game = game::GameController::Instance()) build = game->Build();
    const Fill fill = FillFor(asked, build);
    engine::LogStream::Emit(engine::LogType::Log,
                            "Ads come from the desktop stand-in: " + std::string(engine::EnumName(fill)));
    return std::make_shared<engine::DesktopAdNetwork>(fill);
  });
}

}  // namespace app
