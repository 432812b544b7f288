#pragma once

#include <functional>

#include "app/RunOptions.h"

namespace app {

// The honeyflick command line: options to run the game, and the designer tools.
// Returns the exit code.
int RunCommandLine(int argc, char** argv);

}  // namespace app
