#include "app/CommandLine.h"

#if defined(__ANDROID__) || defined(__APPLE__)
// On phones SDL starts the app and calls main (renamed SDL_main by this header).
#include <SDL_main.h>
#endif

int main(int argc, char** argv) { return app::RunCommandLine(argc, argv); }
