#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/WorldDrawable.h"
#include "platform/render/WorldLayerCache.h"

namespace engine {

class Engine;
class ParticleSystem;
class Scene;

// The engine's drawing module. At the Render stage it advances the particle systems (on
// game time, or real time for those that ask), then, when there is a device and
// something to draw for, clears the picture, draws every enabled sprite renderer and
// particle system through the main camera in sorting order, then the overlay layers
// (UI, debug) in their order, writes requested screenshots and presents. The still
// scenery at the bottom of the world's order is drawn from a cached picture (see
// WorldLayerCache); textures no object holds any more are let go when the screen size
// or the active scene changes.
//
//   auto& renderer = engine.Module<Renderer>();
//   renderer.SetDevice(SdlRenderDevice::Open(settings));
class Renderer final : public EngineModule, public FrameSystem {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the running engine (made on first use), or null with no engine.
  static Renderer* Find();

  // Takes the window or offscreen picture; null leaves the renderer without one (it
  // then only advances particles, and Screen keeps its fixed headless numbers).
  void SetDevice(std::unique_ptr<RenderDevice> device);
  RenderDevice* Device() const { return _device.get(); }
  SpriteCache& Sprites() { return _sprites; }

  // Overlays drawn after the world in ascending Order(). A layer removes itself before
  // it is destroyed.
  void AddLayer(RenderLayer* layer);
  void RemoveLayer(RenderLayer* layer);

  // Offscreen pictures are drawn only on frames that write a screenshot unless this is
  // on; a window draws every frame.
  void SetDrawEveryFrame(bool drawEveryFrame) { _drawEveryFrame = drawEveryFrame; }
  // Writes the picture drawn at the next Render stage to a PNG file (this frame's, when
  // asked before it is drawn). Requests of one frame all get the same picture.
  void RequestScreenshot(std::string path);
  // Draws the frame as things stand and writes it to a PNG file at once (the picture
  // after a run's last frame). False, with a log line, without a device.
  bool CaptureNow(const std::string& path);
  // Every screenshot asked for that could not be written, in order.
  const std::vector<std::string>& FailedScreenshots() const { return _failedScreenshots; }
  // Draws the frame now (clear, world, layers) without presenting it.
  void DrawFrame();
  int FramesDrawn() const { return _framesDrawn; }
  // Drawn where no camera draws (letterbox bars) and when no camera exists.
  void SetBarColor(const Color& color) { _barColor = color; }
  // On by default; off draws every drawable every frame (to compare the two), and the
  // layers that keep pictures of their own (the canvases) draw live too.
  void SetLayerCaching(bool caching);
  bool LayerCaching() const { return _cacheLayers; }
  const WorldLayerCache& LayerCache() const { return _layerCache; }
  // Bytes of the textures the renderer holds: sprite pictures, the cached layer and the
  // overlay layers' own pictures.
  std::size_t TextureBytes() const;
  // The last presented frame's drawing calls' area over the picture's area (1: every
  // pixel drawn once); 0 before the first frame.
  double FillRatio() const;

  void RunStage(FrameStage stage) override;

  // Component side.
  void AddDrawable(WorldDrawable* drawable);
  void RemoveDrawable(WorldDrawable* drawable);
  void AddParticleSystem(ParticleSystem* system);
  void RemoveParticleSystem(ParticleSystem* system);

 private:
  void RefreshScreen();
  void TrimAfterSceneChange();
  bool CameraCoversThePicture() const;
  bool ShouldDraw() const;
  void StepParticles();
  void DrawWorld();
  void DrawLayers();
  void WriteScreenshots();

  Engine& _engine;
  std::unique_ptr<RenderDevice> _device;
  SpriteCache _sprites;
  struct LayerEntry {
    RenderLayer* layer;
    std::uint64_t added;
  };
  std::vector<LayerEntry> _layers;
  std::uint64_t _layersAdded = 0;
  std::vector<WorldDrawable*> _drawables;
  std::vector<ParticleSystem*> _particleSystems;
  std::vector<std::string> _screenshotRequests;
  std::vector<std::string> _failedScreenshots;
  bool _drawEveryFrame = false;
  WorldLayerCache _layerCache;
  bool _cacheLayers = true;
  const Scene* _trimmedFor = nullptr;
  int _framesDrawn = 0;
  Color _barColor = Color::Black();
};

}  // namespace engine
