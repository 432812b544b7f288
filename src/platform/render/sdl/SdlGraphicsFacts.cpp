/*
 * Asks a live SDL renderer which graphics API it uses and gathers the answers in one record. The
 * renderer's short name picks the path: the OpenGL family is asked through functions looked up at
 * run time, and any other renderer is described by its name and the linked SDL's version. A
 * question that gets no answer leaves its field empty or at its default, so the caller gets a
 * partial record instead of an error.
 */
#include "platform/render/sdl/SdlGraphicsFacts.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace engine {

namespace {

// The few OpenGL names needed, so no GL header is pulled in for them.
using GetStringFunction = const unsigned char* (*)(unsigned int);
using GetIntegerFunction = void (*)(unsigned int, int*);
constexpr unsigned int kGlRenderer = 0x1F01;
constexpr unsigned int kGlVersion = 0x1F02;
constexpr unsigned int kGlShadingLanguageVersion = 0x8B8C;
// GL_NVX_gpu_memory_info: the dedicated video memory in KB.
constexpr unsigned int kGlDedicatedVideoMemoryKb = 0x9047;

// The cast matters: isdigit is undefined for negative values, and bytes above 127 are negative
// where char is signed.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string ApiNameOf(std::string_view rendererName) {
  if (rendererName == "opengl") return "OpenGL";
  if (rendererName == "opengles2" || rendererName == "opengles") return "OpenGL ES";
  if (rendererName == "software") return "Software";
  return std::string(rendererName);
}

std::string GlString(GetStringFunction getString, unsigned int name) {
  const unsigned char* text = getString(name);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

void ReadOpenGlFacts(RenderDevice::GraphicsFacts& facts, bool desktopGl) {
  // Only the API name is filled in by now; without a current context the driver cannot be asked,
  // so the other fields keep their defaults.
  if (SDL_GL_GetCurrentContext() == nullptr) return;
  auto getString = reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return;
  facts.deviceName = GlString(getString, kGlRenderer);
  const std::string version = GlString(getString, kGlVersion);
  // Desktop drivers give the bare number ("4.5 (Core Profile) Mesa"); ES ones already
  // start with "OpenGL ES".
  facts.deviceVersion = desktopGl && !version.empty() ? "OpenGL " + version : version;
  facts.shaderLevel = ShaderLevelFromShadingLanguageVersion(GlString(getString, kGlShadingLanguageVersion));
  if (SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info") == SDL_TRUE) {
    auto getInteger = reinterpret_cast<GetIntegerFunction>(SDL_GL_GetProcAddress("glGetIntegerv"));
    int kilobytes = 0;
    if (getInteger != nullptr) getInteger(kGlDedicatedVideoMemoryKb, &kilobytes);
    // Stays 0 when glGetIntegerv was not found; 8388608 KB becomes 8192.
    facts.memoryMegabytes = kilobytes / 1024;
  }
}

}  // namespace

RenderDevice::GraphicsFacts ReadSdlGraphicsFacts(SDL_Renderer* renderer) {
  RenderDevice::GraphicsFacts facts;
  SDL_RendererInfo info{};
  if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return facts;
  const std::string_view name = info.name;
  facts.apiName = ApiNameOf(name);
  if (name == "opengl" || name.starts_with("opengles")) {
    ReadOpenGlFacts(facts, name == "opengl");
    return facts;
  }
  SDL_version linked{};
  SDL_GetVersion(&linked);
  facts.deviceName = "SDL " + facts.apiName + " renderer";
  facts.deviceVersion =
      "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." + std::to_string(linked.patch);
  return facts;
}

int ShaderLevelFromShadingLanguageVersion(std::string_view version) {
  for (std::size_t i = 0; i + 2 < version.size(); ++i) {
    // "4.50" matches at once and gives 4 x 10 + 5 = 45. The look behind rejects a major number of
    // two digits, so "14.5" gives 0 and not 45.
    if (IsDigit(version[i]) && version[i + 1] == '.' && IsDigit(version[i + 2]) && (i == 0 || !IsDigit(version[i - 1])))
      return (version[i] - '0') * 10 + (version[i + 2] - '0');
  }
  return 0;
}

}  // namespace engine
