// Every benchmark program runs without a display: the null system services and, unless
// a benchmark picks another, the null sound output, installed before main.
#include "app/PlatformBackends.h"

namespace {

const bool kInstalled = [] {
  app::PlatformBackends::Install(true);
  return true;
}();

}  // namespace
