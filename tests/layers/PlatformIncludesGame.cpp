// Compiled by the layer check with the engine layer's own include root: it must fail,
// because platform code cannot see the game.
#include "game/world/WorldController.h"
#include "platform/core/Engine.h"
