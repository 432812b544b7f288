// The control of the game root: the game and the platform's interfaces are found.
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
