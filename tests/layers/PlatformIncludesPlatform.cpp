// The control of the layer check: with the same flags, platform headers are found.
#include "platform/core/Engine.h"
