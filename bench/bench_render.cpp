// One rendered frame of 200 sprites through the engine (main camera, sorting order,
// sprite cache, render device) against a plain SDL loop that draws the same 200
// textures at the same places with SDL_RenderCopyEx. Both draw with SDL's software
// renderer into a 450 x 800 picture, as headless runs and screenshots do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgImage.h"
#include "platform/render/sdl/SdlRenderDevice.h"
#include "platform/services/AssetPaths.h"
#include "support/FrameMeter.h"

namespace {

using namespace engine;

constexpr int kSprites = 200;
constexpr float kPixelsPerUnit = 80.0f;  // the camera's: 800 pixels for 10 world units
// Both scenes pick file i % kFileCount, and PlainScene keeps its textures and sizes in this same
// order.
const char* const kFiles[] = {"demo/flower.svg",  "demo/sun.svg",    "demo/arrow.svg", "demo/ladybird.svg",
                              "demo/warning.svg", "demo/bubble.svg", "demo/star.svg",  "demo/ladybird-step.svg"};
constexpr int kFileCount = sizeof(kFiles) / sizeof(kFiles[0]);

// Where sprite i sits: spread over the screen, turned a little, some mirrored.
struct Placement {
  const char* file;
  Vector3 position;
  float degrees;
  bool mirrored;
  int order;
};

// Both scenes take their layout from here, so they draw the same picture. The multipliers scatter
// neighbours without a random generator: sprite 1 lands at x = -2.5 + 5 * 0.37 = -0.65 and y =
// -4.5 + 9 * 0.61 = 0.99, turned by 23 - 30 = -7 degrees, in order 1. Positions repeat after 100
// sprites, so i and i + 100 lie on top of each other with different files.
Placement PlacementOf(int i) {
  return {kFiles[i % kFileCount],
          {-2.5f + 5.0f * static_cast<float>((i * 37) % 100) / 100.0f,
           -4.5f + 9.0f * static_cast<float>((i * 61) % 100) / 100.0f, 0},
          static_cast<float>((i * 23) % 60 - 30),
          i % 5 == 0,
          i % 7};
}

RenderDevice::Settings Offscreen() {
  RenderDevice::Settings settings;
  settings.mode = RenderDevice::Settings::Mode::Offscreen;
  return settings;
}

// ---- the engine's frame ---------------------------------------------------------

struct EngineScene {
  Engine engine;
  // Points to the module inside `engine`, which owns it.
  Renderer* renderer = nullptr;

  EngineScene() {
    renderer = &engine.Module<Renderer>();
    renderer->SetDevice(SdlRenderDevice::Open(Offscreen()));
    // Nothing in the sprite scene moves, so the benchmark asks for a drawing in every frame
    // instead of relying on a change to cause one.
    renderer->SetDrawEveryFrame(true);
    engine.Scenes().Register("Bench", {nullptr, [](Scene&) {
                                         GameObject* camera = GameObject::Create("Main Camera");
                                         camera->SetTag("MainCamera");
                                         camera->GetTransform()->SetPosition({0, 0, -10});
                                         camera->AddComponent<Camera>();
                                         for (int i = 0; i < kSprites; ++i) {
                                           const Placement p = PlacementOf(i);
                                           // The 100 pixels per unit given here must match the 100
                                           // that PlainScene divides by, or the two would draw
                                           // different sizes.
                                           auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>(
                                               Sprite(p.file, 100.0f), p.order);
                                           sprite->GetTransform()->SetPosition(p.position);
                                           sprite->GetTransform()->SetLocalEulerAngles({0, 0, p.degrees});
                                           // A negative x scale mirrors the sprite; the plain loop
                                           // does the same with SDL_FLIP_HORIZONTAL.
                                           if (p.mirrored) sprite->GetTransform()->SetLocalScale({-1, 1, 1});
                                         }
                                       }});
    engine.Scenes().ActivateNow("Bench");
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);  // textures made, steady state
  }
};

// ---- the plain SDL loop ---------------------------------------------------------

struct PlainScene {
  // The surface is the picture that the renderer draws into, and the textures belong to that
  // renderer; all are raw handles freed in the destructor.
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;  // one per file
  // One finished draw call. Everything is worked out in the constructor, so Frame spends its time
  // on SDL calls alone. The texture is borrowed from `textures`.
  struct Draw {
    SDL_Texture* texture;
    SDL_FRect rect;
    double degrees;
    SDL_RendererFlip flip;
    int order;
  };
  std::vector<Draw> draws;

  PlainScene() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<Vector2> sizes;
    for (const char* file : kFiles) {
      std::string error;
      auto image = SvgImage::Load(AssetPaths::Resolve("sprites") / file, error);
      // From image pixels to screen pixels: an image 100 wide is one world unit and covers 80
      // pixels.
      const Vector2 size = image->Size() / 100.0f * kPixelsPerUnit;
      // A texture needs whole pixels, so its size is rounded up, while `size` keeps the fraction
      // for the drawn rectangle: 80.4 gives a texture 81 wide, drawn 80.4 wide.
      const int w = static_cast<int>(std::ceil(size.x)), h = static_cast<int>(std::ceil(size.y));
      const std::vector<std::uint8_t> pixels = image->Rasterise(w, h, error);
      SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as the engine's textures
      // The last argument is the length of a row in bytes, four for each pixel.
      SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
      textures.push_back(texture);
      sizes.push_back(size);
    }
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = PlacementOf(i);
      const Vector2 size = sizes[static_cast<size_t>(i % kFileCount)];
      // World (0, 0) is the middle of the picture, (225, 400), and y is subtracted because SDL
      // counts it downwards. Sprite 1 at (-0.65, 0.99) comes to (173, 320.8).
      const float cx = 225.0f + p.position.x * kPixelsPerUnit, cy = 400.0f - p.position.y * kPixelsPerUnit;
      // SDL wants the top left corner, hence half the size off the centre. It also turns clockwise
      // for positive angles, so the sign is reversed to match the engine's.
      draws.push_back({textures[static_cast<size_t>(i % kFileCount)],
                       {cx - size.x / 2, cy - size.y / 2, size.x, size.y},
                       -p.degrees,
                       p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                       p.order});
    }
    // The engine draws in sorting order; so does this loop.
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.order < b.order; });
  }
  // The order matters: destroying a renderer also frees its textures, so they go first, and the
  // surface must outlast the renderer that draws into it.
  ~PlainScene() {
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void Frame() {
    SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
    SDL_RenderClear(renderer);
    // The first nullptr takes the whole texture, the second turns it about the middle of its
    // rectangle.
    for (const Draw& d : draws) SDL_RenderCopyExF(renderer, d.texture, nullptr, &d.rect, d.degrees, nullptr, d.flip);
    // SDL may hold draw calls back until the picture is presented, so this call keeps their cost
    // inside the timed frame.
    SDL_RenderPresent(renderer);
  }
};

void BM_EngineFrame200Sprites(benchmark::State& state) {
  // Built before measuring starts, so loading the files and the first frames are not in the
  // result.
  EngineScene scene;
  bench::MeasureFrames(state, scene.engine);
}
BENCHMARK(BM_EngineFrame200Sprites)->Unit(benchmark::kMicrosecond);

void BM_PlainSdlFrame200Textures(benchmark::State& state) {
  PlainScene scene;
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_PlainSdlFrame200Textures)->Unit(benchmark::kMicrosecond);

// Both, frame after frame, so the ratio is measured under the same conditions.
void BM_EngineOverPlainRatio(benchmark::State& state) {
  EngineScene engineScene;
  PlainScene plainScene;
  std::chrono::nanoseconds engineTime{0}, plainTime{0};
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    engineScene.engine.Frame(1.0 / 60.0);
    // One reading ends the engine's share and begins the plain loop's, so no time falls between
    // the two.
    auto middle = std::chrono::steady_clock::now();
    plainScene.Frame();
    auto end = std::chrono::steady_clock::now();
    engineTime += middle - begin;
    plainTime += end - middle;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["engine_us"] = std::chrono::duration<double, std::micro>(engineTime).count() / frames;
  state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / frames;
  // A ratio of the two totals, not a mean of ratios per frame: 3,000 us against 1,500 us gives 2,
  // the engine taking twice as long.
  state.counters["ratio"] = static_cast<double>(engineTime.count()) / static_cast<double>(plainTime.count());
}
BENCHMARK(BM_EngineOverPlainRatio)->Unit(benchmark::kMicrosecond);

// Twelve looping effects (bursts and streams, about 1,000 live particles) advanced and
// drawn every frame: the pools must keep steady play free of heap allocations.
void BM_EngineFrameParticles(benchmark::State& state) {
  // EngineScene is used for its device and renderer settings; its sprite scene comes up first, and
  // the particle scene is then loaded on the same engine.
  EngineScene scene;
  scene.engine.Scenes().Register("Particles",
                                 {nullptr, [](Scene&) {
                                    GameObject* camera = GameObject::Create("Main Camera");
                                    camera->SetTag("MainCamera");
                                    camera->GetTransform()->SetPosition({0, 0, -10});
                                    camera->AddComponent<Camera>();
                                    for (int i = 0; i < 12; ++i) {
                                      ParticleSystem::Settings s;
                                      s.looping = true;
                                      s.duration = 1.0f;
                                      // With the burst of 40 in each one-second cycle and 40 more
                                      // streamed in, 80 particles start per second. They live
                                      // about a second, so some 80 are alive per effect and 960 in
                                      // all twelve, under the limit of 120 each.
                                      s.bursts = {{0.0f, 40}};
                                      s.rateOverTime = 40.0f;
                                      s.startSize = {0.1f, 0.3f};
                                      s.startLifetime = {0.8f, 1.2f};
                                      s.gravityModifier = 0.2f;
                                      s.colorOverLifetime = {{Color::White(), 0}, {Color::White().WithAlpha(0), 1}};
                                      // Odd effects draw the star and even ones a default Sprite,
                                      // so both kinds are in the measured frame.
                                      s.sprite = i % 2 ? Sprite("demo/star.svg", 64) : Sprite();
                                      s.maxParticles = 120;
                                      GameObject* effect = GameObject::Create("Effect");
                                      // The effects lie on a diagonal from (-2, -3) to (1.85,
                                      // 2.5), inside the view of about 5.6 by 10 units.
                                      effect->GetTransform()->SetPosition({-2.0f + 0.35f * i, -3.0f + 0.5f * i, 0});
                                      effect->AddComponent<ParticleSystem>(s);
                                    }
                                  }});
  scene.engine.Scenes().LoadScene("Particles");
  // 90 frames are 1.5 seconds, longer than the longest lifetime of 1.2, so the first particles
  // have already died and been replaced when measuring starts.
  for (int i = 0; i < 90; ++i) scene.engine.Frame(1.0 / 60.0);  // pools filled, steady state
  bench::MeasureFrames(state, scene.engine);
}
BENCHMARK(BM_EngineFrameParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
