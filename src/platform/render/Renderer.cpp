/*
 * Advances the registered particle effects each frame and, when there is a device and a reason to
 * draw, paints the frame from back to front: bars, main camera's background, sorted drawables,
 * then the layers. Screenshots are taken after drawing and before the frame is presented.
 * Drawables, particle systems and layers are kept as plain pointers that the lists do not own, so
 * each must be removed before it is destroyed. The device is owned here, and the sprite and layer
 * caches are emptied before it is replaced or released.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/LogStream.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"

namespace engine {

Renderer::Renderer(Engine& engine) : _engine(engine) {
  _drawables.reserve(1024);
  _particleSystems.reserve(256);
  _layers.reserve(16);
  _screenshotRequests.reserve(4);
  Screen::Reset();
  _engine.AddSystem(FrameStage::Render, this);
}

Renderer::~Renderer() {
  _engine.RemoveSystem(this);
  _layerCache.Drop();
  _sprites.SetDevice(nullptr);  // textures go before the device that made them
  _device.reset();
  Screen::Reset();
}

Renderer* Renderer::Find() { return Engine::Exists() ? &Engine::Current().Module<Renderer>() : nullptr; }

// The old device is destroyed by the move assignment, so both caches must let go before it. A null
// device is allowed: the screen values are reset and frames go on without a picture.
void Renderer::SetDevice(std::unique_ptr<RenderDevice> device) {
  _layerCache.Drop();
  _sprites.SetDevice(nullptr);
  _device = std::move(device);
  _sprites.SetDevice(_device.get());
  if (_device)
    RefreshScreen();
  else
    Screen::Reset();
}

void Renderer::AddLayer(RenderLayer* layer) {
  if (layer == nullptr) return;
  for (const LayerEntry& entry : _layers)
    if (entry.layer == layer) return;
  // The running number is never reused, so a layer removed and added again is drawn after the
  // others of its order.
  _layers.push_back({layer, _layersAdded++});
}

void Renderer::RemoveLayer(RenderLayer* layer) {
  std::erase_if(_layers, [layer](const LayerEntry& entry) { return entry.layer == layer; });
}

void Renderer::AddDrawable(WorldDrawable* drawable) {
  if (std::find(_drawables.begin(), _drawables.end(), drawable) == _drawables.end()) _drawables.push_back(drawable);
}

void Renderer::RemoveDrawable(WorldDrawable* drawable) { std::erase(_drawables, drawable); }

void Renderer::AddParticleSystem(ParticleSystem* system) {
  if (std::find(_particleSystems.begin(), _particleSystems.end(), system) == _particleSystems.end())
    _particleSystems.push_back(system);
}

void Renderer::RemoveParticleSystem(ParticleSystem* system) { std::erase(_particleSystems, system); }

// With caching off, DrawWorld draws each drawable directly, starting from the first.
void Renderer::SetLayerCaching(bool caching) {
  _cacheLayers = caching;
  if (!caching) _layerCache.Drop();
}

std::size_t Renderer::TextureBytes() const {
  std::size_t bytes = _sprites.TextureBytes() + _layerCache.TextureBytes();
  for (const LayerEntry& entry : _layers) bytes += entry.layer->TextureBytes();
  return bytes;
}

// Average number of times a pixel was covered in the last presented frame: 1,250,000 pixels filled
// on a 1000 x 500 picture give 2.5. Without a device or with an empty picture it is 0.
double Renderer::FillRatio() const {
  if (!_device) return 0;
  const double area = static_cast<double>(_device->PixelWidth()) * static_cast<double>(_device->PixelHeight());
  return area > 0 ? _device->PixelsFilledLastFrame() / area : 0;
}

// Only queues the path; the next Render stage writes it. A waiting request also makes an offscreen
// device draw that frame.
void Renderer::RequestScreenshot(std::string path) { _screenshotRequests.push_back(std::move(path)); }

// ---- the frame ----------------------------------------------------------------

void Renderer::RunStage(FrameStage stage) {
  if (stage != FrameStage::Render) return;
  // Comes before the device check and ShouldDraw, so effects age and end even in frames that are
  // not drawn.
  StepParticles();
  if (!_device) {
    for (const std::string& path : _screenshotRequests) {
      LogStream::Emit(LogType::Error, "Screenshot \"" + path + "\" not written: the game runs without a picture");
      _failedScreenshots.push_back(path);
    }
    _screenshotRequests.clear();
    return;
  }
  if (!ShouldDraw()) return;
  DrawFrame();
  WriteScreenshots();
  _device->Present();
}

// Reads _device unchecked, so the caller must have ruled out a null device first.
bool Renderer::ShouldDraw() const { return !_device->IsOffscreen() || _drawEveryFrame || !_screenshotRequests.empty(); }

void Renderer::StepParticles() {
  // Going by index keeps the loop valid if a Simulate call adds a system and the vector
  // reallocates.
  for (size_t i = 0; i < _particleSystems.size(); ++i) _particleSystems[i]->Simulate();
}

void Renderer::RefreshScreen() {
  const int width = _device->PixelWidth(), height = _device->PixelHeight();
  // Must run before Screen::Set below, which overwrites the old size compared here.
  if (width != Screen::Width() || height != Screen::Height()) _sprites.Trim();
  const RenderDevice::DisplayMode display = _device->CurrentDisplayMode();
  Screen::Set(width, height, _device->Dpi(), Screen::Resolution{display.width, display.height, display.refreshRate});
}

// The objects of a scene that is gone have let go of their textures by now.
void Renderer::TrimAfterSceneChange() {
  const Scene* active = &_engine.Scenes().ActiveScene();
  if (active == _trimmedFor) return;
  _trimmedFor = active;
  _sprites.Trim();
}

void Renderer::DrawFrame() {
  if (!_device) return;
  RefreshScreen();
  TrimAfterSceneChange();
  _device->SetClipRect(std::nullopt);
  // A camera that fills the whole picture with an opaque sky leaves nothing of the
  // bars to see: clearing would only fill every pixel once more.
  if (!CameraCoversThePicture()) _device->Clear(_barColor);
  DrawWorld();
  // Lifts the camera's rectangle so that layers can also draw over the bars.
  _device->SetClipRect(std::nullopt);
  DrawLayers();
  ++_framesDrawn;
}

bool Renderer::CameraCoversThePicture() const {
  const Camera* camera = Camera::Main();
  // A background with alpha below 1 lets the bar colour show through, so the clear is still
  // needed.
  if (camera == nullptr || camera->BackgroundColor().a < 1.0f) return false;
  const Rect view = camera->PixelRect();
  return view.x <= 0 && view.y <= 0 && view.XMax() >= static_cast<float>(Screen::Width()) &&
         view.YMax() >= static_cast<float>(Screen::Height());
}

void Renderer::DrawWorld() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  // Screen rectangles have y upwards; the picture's go downwards.
  const Rect view = camera->PixelRect();
  // In a picture 1000 high, a view with y 50 and height 800 has its top at 850, so it starts 150
  // pixels down.
  const Rect picture{view.x, static_cast<float>(Screen::Height()) - view.YMax(), view.width, view.height};
  // Must come before the cache, whose result counts from the front of this order. CreationIndex
  // settles ties, as std::sort alone may swap equal elements.
  std::sort(_drawables.begin(), _drawables.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->CreationIndex() < b->CreationIndex();
  });
  size_t cached = 0;
  if (_cacheLayers) {
    const WorldLayerCache::View view{camera,           camera->WorldToPictureMatrix(),
                                     picture,          camera->BackgroundColor(),
                                     _barColor,        Screen::Width(),
                                     Screen::Height(), _device->TargetResets()};
    cached = _layerCache.Draw(*_device, view, _drawables);
  }
  // A count above 0 means the cache has already painted the first drawables, and filling now would
  // cover them. With 3 of 10 cached, the loop below starts at index 3.
  if (cached == 0) _device->FillRect(picture, camera->BackgroundColor());
  _device->SetClipRect(picture);
  for (size_t i = cached; i < _drawables.size(); ++i) _drawables[i]->DrawWorld(*_device, *camera);
}

void Renderer::DrawLayers() {
  std::sort(_layers.begin(), _layers.end(), [](const LayerEntry& a, const LayerEntry& b) {
    const int orderA = a.layer->Order(), orderB = b.layer->Order();
    return orderA != orderB ? orderA < orderB : a.added < b.added;
  });
  for (size_t i = 0; i < _layers.size(); ++i) _layers[i].layer->Draw(*_device);
}

// Draws and presents a frame at once, outside the Render stage: particles are not advanced,
// ShouldDraw is not asked and queued requests stay queued. The frame is presented even when saving
// fails.
bool Renderer::CaptureNow(const std::string& path) {
  if (!_device) {
    LogStream::Emit(LogType::Error, "Screenshot \"" + path + "\" not written: the game runs without a picture");
    _failedScreenshots.push_back(path);
    return false;
  }
  DrawFrame();
  const bool saved = _device->SaveScreenshot(path);
  if (!saved) _failedScreenshots.push_back(path);
  _device->Present();
  return saved;
}

void Renderer::WriteScreenshots() {
  for (const std::string& path : _screenshotRequests) {
    if (_device->SaveScreenshot(path))
      LogStream::Emit(LogType::Log, "Screenshot written to " + path);
    else
      _failedScreenshots.push_back(path);
  }
  // Failed paths are dropped from the queue too, so they are recorded but not tried again.
  _screenshotRequests.clear();
}

}  // namespace engine
