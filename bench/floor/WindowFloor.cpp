// The least a frame of the game can cost in a window on this machine's graphics: clear,
// draw one opaque texture over the whole window, present, paced to the game's frame
// rate. The game's own frame is measured against it, in the same window size and the
// same way (whole process, over the same frames), so what the game adds shows apart from
// what the graphics driver costs anyway.
//
//   window_floor --frames 1200 --width 450 --height 800 [--blended | --premultiplied]
//
// --blended draws the texture with alpha blending, as a layer of sprites would be drawn;
// --premultiplied blends it as a picture with premultiplied alpha (one a layer drawn in
// advance would be), where the graphics driver allows it.
// It prints the process's CPU time per frame over frames 600 to the last.

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
  int frames = 1200;
  int width = 450;
  int height = 800;
  int frameRate = 60;
  bool blended = false;
  bool premultiplied = false;
};

bool ReadInt(const char* text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value <= 0 || value > 100000) return false;
  out = static_cast<int>(value);
  return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--blended" || name == "--premultiplied") {
      (name == "--blended" ? options.blended : options.premultiplied) = true;
      continue;
    }
    int* target = name == "--frames"       ? &options.frames
                  : name == "--width"      ? &options.width
                  : name == "--height"     ? &options.height
                  : name == "--frame-rate" ? &options.frameRate
                                           : nullptr;
    if (target == nullptr || i + 1 >= argc || !ReadInt(argv[i + 1], *target)) {
      std::fprintf(stderr, "window_floor: bad option %s (see the comment at the top of WindowFloor.cpp)\n",
                   name.c_str());
      return false;
    }
    ++i;
  }
  return true;
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A picture with some detail in it, so the driver cannot treat it as one colour.
std::vector<Uint32> Picture(int width, int height) {
  std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          0xff000000u | static_cast<Uint32>((x * 255 / width) << 16) | static_cast<Uint32>((y * 255 / height) << 8) |
          0x40u;
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: cannot start SDL video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                        options.height, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "window_floor: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  const std::vector<Uint32> pixels = Picture(width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const SDL_BlendMode mode = options.premultiplied ? premultiplied
                             : options.blended     ? SDL_BLENDMODE_BLEND
                                                   : SDL_BLENDMODE_NONE;
  if (SDL_SetTextureBlendMode(texture, mode) != 0) {
    std::fprintf(stderr, "window_floor: the renderer cannot blend that way: %s\n", SDL_GetError());
    return 1;
  }

  const Uint64 ticksPerFrame = SDL_GetPerformanceFrequency() / static_cast<Uint64>(options.frameRate);
  const int firstMeasured = options.frames > 600 ? 600 : 0;
  double cpuAtFirst = 0;
  Uint64 next = SDL_GetPerformanceCounter();
  for (int frame = 0; frame < options.frames; ++frame) {
    if (frame == firstMeasured) cpuAtFirst = ProcessCpuSeconds();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) options.frames = frame + 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    next += ticksPerFrame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
  }
  const int measured = options.frames - firstMeasured;
  std::printf("window_floor: %d x %d pixels, %s, %.3f ms CPU per frame over frames %d-%d\n", width, height,
              options.premultiplied ? "premultiplied"
              : options.blended     ? "blended"
                                    : "opaque",
              (ProcessCpuSeconds() - cpuAtFirst) * 1000.0 / measured, firstMeasured, options.frames);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
