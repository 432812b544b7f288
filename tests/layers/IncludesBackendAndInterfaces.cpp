// The control of the backend root: a backend and the interfaces it fills are found.
#include "platform/render/Renderer.h"
#include "platform/render/sdl/SdlRenderDevice.h"
