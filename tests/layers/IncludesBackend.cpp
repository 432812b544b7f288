// A layer check: a device backend, seen from a root that must not hold it.
#include "platform/render/sdl/SdlRenderDevice.h"
