// The control of the engine root: the interfaces of the engine and its devices are found.
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
