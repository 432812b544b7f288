#include "platform/ui/CanvasPictureCache.h"

#include <algorithm>

#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace engine {

CanvasPictureCache::CanvasPictureCache() {
  _stillFrames.reserve(1024);
  _pictured.reserve(1024);
  _wanted.reserve(1024);
  _groups.reserve(64);
  _pictureRects.reserve(64);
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

namespace {
double Area(const Rect& r) { return static_cast<double>(r.width) * static_cast<double>(r.height); }
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.XMin(), b.XMin()), y0 = std::min(a.YMin(), b.YMin());
  return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}
}  // namespace

// Merges a call's pixels into the group it overlaps, and that group into every other
// one its grown rectangle then overlaps, so the groups' rectangles stay apart.
void CanvasPictureCache::AddToGroups(const Rect& pixels) {
  Group grown{pixels, Area(pixels)};
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t g = 0; g < _groups.size(); ++g) {
      if (!_groups[g].pixels.Overlaps(grown.pixels)) continue;
      grown.pixels = Union(grown.pixels, _groups[g].pixels);
      grown.covered += _groups[g].covered;
      _groups[g] = _groups.back();
      _groups.pop_back();
      merged = true;
      break;
    }
  }
  _groups.push_back(grown);
}

void CanvasPictureCache::KeepGroupsThatPay() {
  _groups.clear();
  for (std::size_t i = 0; i < _wanted.size(); ++i) {
    if (_wanted[i] == 0) continue;
    const Rect pixels = Now().PixelBounds(i);
    if (pixels.width > 0 && pixels.height > 0) AddToGroups(pixels);
  }
  std::erase_if(_groups, [](const Group& group) { return group.covered < kPaysOff * Area(group.pixels); });
  double saved = 0;
  for (const Group& group : _groups) saved += group.covered - Area(group.pixels);
  if (saved < kLeastSavedScreens * static_cast<double>(_view.width) * static_cast<double>(_view.height))
    _groups.clear();
  // Calls of the groups let go are drawn live; no call of another group touches them.
  for (std::size_t i = 0; i < _wanted.size(); ++i) {
    if (_wanted[i] == 0) continue;
    const Rect pixels = Now().PixelBounds(i);
    _wanted[i] = std::any_of(_groups.begin(), _groups.end(),
                             [&](const Group& group) { return pixels.width <= 0 || group.pixels.Overlaps(pixels); })
                     ? 1
                     : 0;
  }
}

bool CanvasPictureCache::ChooseStillCalls() {
  _wanted.assign(_stillFrames.size(), 0);
  for (std::size_t i = 0; i < _wanted.size(); ++i) {
    const bool settled = _viewStillFrames >= kSettleFrames && _stillFrames[i] >= kSettleFrames;
    _wanted[i] = settled && !LiveCallBeforeTouches(i) ? 1 : 0;
  }
  KeepGroupsThatPay();
  bool differs = false;
  for (std::size_t i = 0; i < _wanted.size(); ++i) {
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
  if (anyPictured)
    for (const Rect& pixels : _pictureRects) device.DrawLayer(*_picture, pixels);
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
  _pictureRects.clear();
  for (const Group& group : _groups) _pictureRects.push_back(group.pixels);
  ++_redraws;
  return true;
}

}  // namespace engine
