#pragma once

#include <string_view>

#include "platform/render/RenderDevice.h"

struct SDL_Renderer;

namespace engine {

// What an SDL renderer's graphics device tells about itself. For OpenGL renderers the
// driver's own strings are read from the context the renderer made (so call it right
// after making the renderer); the software renderer names itself and SDL's version and
// tells no shader level or memory.
RenderDevice::GraphicsFacts ReadSdlGraphicsFacts(SDL_Renderer* renderer);

// "4.50", "4.60 NVIDIA", "OpenGL ES GLSL ES 3.20" -> 45, 46, 32: the first "major.minor"
// in the text as tens and units. 0 when the text holds none.
int ShaderLevelFromShadingLanguageVersion(std::string_view version);

}  // namespace engine
