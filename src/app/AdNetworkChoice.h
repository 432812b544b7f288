#pragma once

#include <optional>

#include "game/world/GameController.h"
#include "platform/services/null/DesktopAdNetwork.h"

namespace app {

// Which ads a desktop run gets from its stand-in network: what --ads asked for, else
// test ads in a debug or QA build and none (every load unfilled) in a published build,
// so a published build never shows a test ad unless asked to.
class AdNetworkChoice {
 public:
  using Fill = engine::DesktopAdNetwork::Fill;
  using BuildType = game::GameController::BuildType;

  static Fill FillFor(std::optional<Fill> asked, std::optional<BuildType> build);
  // Installs the stand-in: the fill is chosen when the game's ad controller asks for
  // its network, by the build type of the game controller then in charge (or
  // `buildType`, the run's own, when there is none yet).
  static void Install(std::optional<Fill> asked, std::optional<BuildType> buildType);
};

}  // namespace app
