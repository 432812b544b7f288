#include "platform/ui/CanvasPictureCache.h"

#include <algorithm>

#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace engine {

CanvasPictureCache::CanvasPictureCache() {
  _stillFrames.reserve(1024);
  _pictured.reserve(1024);
  _wanted.reserve(1024);
}

CanvasPictureCache::~CanvasPictureCache() = default;

void CanvasPictureCache::Drop() {
  _picture.reset();
  _stillFrames.clear();
  _pictured.clear();
  _haveBefore = false;
  _unsupported = false;
  _viewStillFrames = 0;
  _view = {};
}

std::size_t CanvasPictureCache::CachedCount() const {
  return static_cast<std::size_t>(std::count(_pictured.begin(), _pictured.end(), 1));
}

std::size_t CanvasPictureCache::TextureBytes() const {
  return _picture ? static_cast<std::size_t>(_picture->Width()) * static_cast<std::size_t>(_picture->Height()) * 4 : 0;
}

bool CanvasPictureCache::Serves(const RenderDevice& device) const {
  // Offscreen pictures keep to the software renderer's own drawing, call by call, so
  // that headless screenshots and replays stay the same to the byte.
  if (device.IsOffscreen()) return false;
  if (&device != _view.device) return true;  // a new device is tried afresh
  return !_unsupported;
}

RenderDevice& CanvasPictureCache::Record(RenderDevice& device) {
  Now().Begin(device);
  return Now();
}

void CanvasPictureCache::Follow(const View& view) {
  if (view == _view) {
    _viewStillFrames = std::min(_viewStillFrames + 1, kSettleFrames);
    return;
  }
  if (view.device != _view.device) {
    _picture.reset();
    _unsupported = false;
  }
  _view = view;
  _viewStillFrames = 0;
  _stillFrames.clear();
  _pictured.clear();
}

// Each call that drew the same in the frame before has held one frame more.
void CanvasPictureCache::CountStillFrames() {
  const DrawingRecorder& now = Now();
  const DrawingRecorder& before = Before();
  _stillFrames.resize(now.Count(), 0);
  _pictured.resize(now.Count(), 0);
  for (std::size_t i = 0; i < _stillFrames.size(); ++i) {
    const bool same = _haveBefore && i < before.Count() && now.SameCall(i, before, i);
    _stillFrames[i] = same ? std::min(_stillFrames[i] + 1, kSettleFrames) : 0;
  }
}

bool CanvasPictureCache::LiveCallBeforeTouches(std::size_t index) const {
  for (std::size_t i = 0; i < index; ++i)
    if (_wanted[i] == 0 && Now().Overlap(i, index)) return true;
  return false;
}

bool CanvasPictureCache::ChooseStillCalls() {
  _wanted.assign(_stillFrames.size(), 0);
  bool differs = false;
  for (std::size_t i = 0; i < _wanted.size(); ++i) {
    const bool settled = _viewStillFrames >= kSettleFrames && _stillFrames[i] >= kSettleFrames;
    _wanted[i] = settled && !LiveCallBeforeTouches(i) ? 1 : 0;
    // A call that leaves the picture settles afresh before it comes back, so that one
    // that comes and goes cannot have the picture drawn again every frame.
    if (_pictured[i] != 0 && _wanted[i] == 0) _stillFrames[i] = 0;
    differs = differs || _wanted[i] != _pictured[i];
  }
  return differs;
}

void CanvasPictureCache::Draw(RenderDevice& device) {
  Follow({&device, device.PixelWidth(), device.PixelHeight(), device.TargetResets()});
  CountStillFrames();
  const bool tooLarge = static_cast<long>(_view.width) * _view.height > kMaxCachedPixels;
  if (tooLarge) _picture.reset();
  if (!tooLarge && ChooseStillCalls()) {
    _pictured.swap(_wanted);
    if (std::find(_pictured.begin(), _pictured.end(), 1) != _pictured.end() && !Redraw(device))
      std::fill(_pictured.begin(), _pictured.end(), 0);
  }
  if (tooLarge) std::fill(_pictured.begin(), _pictured.end(), 0);
  const bool anyPictured = std::find(_pictured.begin(), _pictured.end(), 1) != _pictured.end();
  if (anyPictured) device.DrawLayer(*_picture, _pictureBounds);
  Now().Replay(device, _pictured, false);
  _nowIndex = 1 - _nowIndex;
  _haveBefore = true;
}

bool CanvasPictureCache::MakePicture(RenderDevice& device) {
  if (_picture && _picture->Width() == _view.width && _picture->Height() == _view.height) return true;
  _picture.reset();
  _picture = device.CreateLayerTarget(_view.width, _view.height);
  return _picture != nullptr;
}

bool CanvasPictureCache::Redraw(RenderDevice& device) {
  bool ready = MakePicture(device) && device.SetLayerTarget(_picture.get());
  if (!ready && _picture) {
    // A picture left from a device that is gone (a new one at the same address).
    _picture.reset();
    ready = MakePicture(device) && device.SetLayerTarget(_picture.get());
  }
  if (!ready) {
    // The device cannot keep a see-through picture: the canvases are drawn live.
    _unsupported = true;
    _picture.reset();
    return false;
  }
  Now().Replay(device, _pictured, true);
  device.SetLayerTarget(nullptr);
  _pictureBounds = Now().Bounds(_pictured);
  ++_redraws;
  return true;
}

}  // namespace engine
