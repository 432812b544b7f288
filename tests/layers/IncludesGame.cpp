// A layer check: the game, seen from a root that must not hold it.
#include "game/world/WorldController.h"
