/*
 * Keeps the leading run of drawables whose looks hold still in one off-screen picture, so a frame
 * can copy that picture instead of drawing them again. Each Draw compares the view, cuts the
 * cached run at the first changed look, watches the drawables after it, and moves those that have
 * settled into the run. The picture is redrawn only when the run changes. The run is always a
 * prefix of the sorted list, because whatever lies above it is drawn over the copy.
 */
#include "platform/render/WorldLayerCache.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"

namespace engine {

WorldLayerCache::WorldLayerCache() {
  _cached.reserve(kMaxWatched);
  _watched.reserve(kMaxWatched);
}

WorldLayerCache::~WorldLayerCache() = default;

// This alone clears _unsupported, so a device that once refused a render target is tried again
// only after a Drop.
void WorldLayerCache::Drop() {
  _cached.clear();
  _watched.clear();
  _picture.reset();
  _unsupported = false;
  _viewStillFrames = 0;
}

std::size_t WorldLayerCache::TextureBytes() const {
  // Four bytes a pixel, widened before multiplying: 1920 x 1080 gives 8294400.
  return _picture ? static_cast<std::size_t>(_picture->Width()) * static_cast<std::size_t>(_picture->Height()) * 4 : 0;
}

bool WorldLayerCache::SameView(const View& view) const {
  return view.camera == _view.camera && WorldDrawable::SamePlacement(view.worldToPicture, _view.worldToPicture) &&
         view.picture == _view.picture && view.background == _view.background && view.bars == _view.bars &&
         view.screenWidth == _view.screenWidth && view.screenHeight == _view.screenHeight &&
         view.deviceResets == _view.deviceResets;
}

// Stored pointers are only compared, never followed, so an entry may outlive its drawable. With A,
// B, C cached and B changed, the result is 1: C is still the same but lies above B.
std::size_t WorldLayerCache::ValidRun(std::span<WorldDrawable* const> sorted) const {
  std::size_t count = 0;
  while (count < _cached.size() && count < sorted.size() && sorted[count] == _cached[count].drawable) {
    const std::optional<WorldDrawable::Look> look = sorted[count]->StillLook();
    if (!look || !WorldDrawable::SameLook(*look, _cached[count].look)) break;
    ++count;
  }
  return count;
}

// The drawables right after the cached run, each with how long its look has held.
void WorldLayerCache::Watch(std::span<WorldDrawable* const> sorted) {
  std::size_t watched = 0;
  for (std::size_t index = _cached.size(); index < sorted.size() && watched < kMaxWatched; ++index, ++watched) {
    const std::optional<WorldDrawable::Look> look = sorted[index]->StillLook();
    if (!look) break;  // it never holds still (particles): nothing after it can join
    if (watched < _watched.size() && _watched[watched].drawable == sorted[index] &&
        WorldDrawable::SameLook(*look, _watched[watched].look)) {
      // Capped at the threshold, so the count cannot overflow in a long still scene.
      _watched[watched].stillFrames = std::min(_watched[watched].stillFrames + 1, kSettleFrames);
      continue;
    }
    const Entry entry{sorted[index], *look, 0};
    if (watched < _watched.size())
      _watched[watched] = entry;
    else
      _watched.push_back(entry);
  }
  _watched.resize(watched);
}

// Counts only the unbroken start: if the first two have settled and the third has not, the result
// is 2 even when the fourth has.
std::size_t WorldLayerCache::SettledWatched() const {
  std::size_t count = 0;
  while (count < _watched.size() && _watched[count].stillFrames >= kSettleFrames) ++count;
  return count;
}

// Returns how many leading entries of `sorted` the copied picture already shows; 0 means nothing
// was copied.
std::size_t WorldLayerCache::Draw(RenderDevice& device, const View& view, std::span<WorldDrawable* const> sorted) {
  if (!SameView(view)) {
    _view = view;
    _viewStillFrames = 0;
    _cached.clear();
    _watched.clear();
  } else {
    _viewStillFrames = std::min(_viewStillFrames + 1, kSettleFrames);
  }
  if (_unsupported) return 0;
  if (static_cast<long>(view.screenWidth) * view.screenHeight > kMaxCachedPixels) {
    _cached.clear();
    _watched.clear();
    _picture.reset();
    return 0;
  }

  bool redraw = false;
  if (const std::size_t valid = ValidRun(sorted); valid < _cached.size()) {
    _cached.resize(valid);  // a cached drawable changed or went: it is drawn live again
    // Watched entries are matched by position from the end of the run, which has just moved.
    _watched.clear();
    redraw = true;
  }
  Watch(sorted);
  if (const std::size_t settled = _viewStillFrames >= kSettleFrames ? SettledWatched() : 0; settled > 0) {
    _cached.insert(_cached.end(), _watched.begin(), _watched.begin() + static_cast<std::ptrdiff_t>(settled));
    // Erasing the moved entries keeps _watched[0] in step with sorted[_cached.size()] for the next
    // frame.
    _watched.erase(_watched.begin(), _watched.begin() + static_cast<std::ptrdiff_t>(settled));
    redraw = true;
  }
  if (_cached.empty()) return 0;
  if (redraw && !Redraw(device, sorted, _cached.size())) return 0;
  device.CopyOpaque(*_picture, view.picture);
  return _cached.size();
}

bool WorldLayerCache::Redraw(RenderDevice& device, std::span<WorldDrawable* const> sorted, std::size_t count) {
  if (!_picture || _picture->Width() != _view.screenWidth || _picture->Height() != _view.screenHeight) {
    // Released first, so the old and new pictures are never held together.
    _picture.reset();
    _picture = device.CreateRenderTarget(_view.screenWidth, _view.screenHeight);
  }
  if (!_picture || !device.SetRenderTarget(_picture.get())) {
    // The device cannot draw into a picture of its own: every frame is drawn whole.
    _unsupported = true;
    _cached.clear();
    _watched.clear();
    _picture.reset();
    return false;
  }
  // Drawn exactly as the screen would be, so the copy matches it pixel for pixel.
  device.SetClipRect(std::nullopt);
  device.Clear(_view.bars);
  device.FillRect(_view.picture, _view.background);
  device.SetClipRect(_view.picture);
  for (std::size_t i = 0; i < count; ++i) sorted[i]->DrawWorld(device, *_view.camera);
  // Drawables above the run are drawn after this, so the target and clip are put back.
  device.SetRenderTarget(nullptr);
  device.SetClipRect(_view.picture);
  ++_redraws;
  return true;
}

}  // namespace engine
