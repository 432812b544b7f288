// Every benchmark program runs the game's settings without a display: the null system
// services and, unless a benchmark picks another, the null sound output, installed
// before main.
#include "app/AppSettings.h"
#include "app/PlatformBackends.h"

namespace {

const bool kInstalled = [] {
  app::AppSettings::Apply();
  app::PlatformBackends::Install(true);
  return true;
}();

}  // namespace
