#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

class Camera;
class RenderDevice;

// The garden's scenery (sky, trees, ground, fence) does not move, yet it covers the
// screen several times over. The renderer keeps the still drawables at the bottom of the
// sorting order in one picture of the screen's size, drawn once, and each frame copies
// that picture and draws only what comes after it, so the order stays exactly as drawn
// without the cache: the cache holds a run from the very first drawable up to the first
// one that moves, and nothing drawn later can end up behind it.
//
// A drawable joins the run once its look (WorldDrawable::StillLook) has held for
// kSettleFrames drawn frames; one that changes leaves it at once, and the picture is
// drawn again from the drawables still before it. A new camera view, screen size, bar
// colour or a device that lost its drawing targets draws it again too.
class WorldLayerCache {
 public:
  static constexpr int kSettleFrames = 30;
  // How many drawables past the cached run are watched for joining it.
  static constexpr std::size_t kMaxWatched = 64;
  // Pictures larger than the tallest phone's screen (1440 x 3200) are not cached: on a
  // screen that large the picture's memory would cost more than drawing saves.
  static constexpr long kMaxCachedPixels = 1440L * 3200L;

  WorldLayerCache();
  ~WorldLayerCache();
  WorldLayerCache(const WorldLayerCache&) = delete;
  WorldLayerCache& operator=(const WorldLayerCache&) = delete;

  struct View {
    const Camera* camera = nullptr;
    Affine2D worldToPicture;
    Rect picture;  // the camera's rectangle in picture pixels (top-left origin)
    Color background;
    Color bars;
    int screenWidth = 0;
    int screenHeight = 0;
    std::uint64_t deviceResets = 0;
  };

  // Brings the cache up to date for this frame's drawables (sorted as drawn) and, when
  // it holds any, puts its picture on the screen in place of the camera's background
  // and those drawables. Returns how many of the first drawables it drew: the renderer
  // draws the rest, and fills the background itself when it returns 0.
  std::size_t Draw(RenderDevice& device, const View& view, std::span<WorldDrawable* const> sorted);
  // Lets the picture go (a new device: its targets belong to the old one).
  void Drop();

  std::size_t CachedCount() const { return _cached.size(); }
  // How many times the picture was drawn again since the cache was made.
  int Redraws() const { return _redraws; }
  // Bytes of the picture the cache holds (four per pixel).
  std::size_t TextureBytes() const;

 private:
  struct Entry {
    WorldDrawable* drawable = nullptr;
    WorldDrawable::Look look;
    int stillFrames = 0;
  };

  bool SameView(const View& view) const;
  std::size_t ValidRun(std::span<WorldDrawable* const> sorted) const;
  void Watch(std::span<WorldDrawable* const> sorted);
  std::size_t SettledWatched() const;
  bool Redraw(RenderDevice& device, std::span<WorldDrawable* const> sorted, std::size_t count);

  View _view;
  int _viewStillFrames = 0;
  std::vector<Entry> _cached;
  std::vector<Entry> _watched;
  std::shared_ptr<Texture> _picture;
  bool _unsupported = false;
  int _redraws = 0;
};

}  // namespace engine
