#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/DrawingRecorder.h"

namespace engine {

class RenderDevice;
class Texture;

// The interface canvases cover much of the screen with blended pictures, yet on most
// frames most of what they show does not change. Each frame the canvases are painted into
// a recording (DrawingRecorder); the calls that have drawn the same for kSettleFrames
// frames in a row are drawn once into a see-through picture of the screen's size, and
// each frame lays that picture over the world and plays the other calls live after it.
// A still call joins the picture only when no call before it that is drawn live may
// touch its pixels, so every pixel still sees its calls in the order they were painted:
// a pulsing button leaves the panels around it in the picture, and a label over it live.
//
// A call that differs from the frame before (a moved panel, a new text, a colour, an
// object shown or hidden, another texture's pixels), or that a live call now reaches,
// leaves the picture at once and waits kSettleFrames again before it may come back; the
// picture is drawn again without it. A new screen size or a device that lost its drawing
// targets starts afresh. A part that changes every frame never joins, so it costs what it
// did, and a device without layer targets (the offscreen software picture) draws every
// call live.
class CanvasPictureCache {
 public:
  static constexpr int kSettleFrames = 30;
  static constexpr double kPaysOff = 1.5;
  // Laying the picture over the screen costs about a third of a blended screen's filling
  // on software GL however little of it is laid (a blend mode of its own), so it is laid
  // only when the calls it stands for fill at least half a screen more than it does.
  static constexpr double kLeastSavedScreens = 0.5;
  // Above the tallest phone's screen the picture's memory costs more than drawing saves.
  static constexpr long kMaxCachedPixels = 1440L * 3200L;

  CanvasPictureCache();
  ~CanvasPictureCache();
  CanvasPictureCache(const CanvasPictureCache&) = delete;
  CanvasPictureCache& operator=(const CanvasPictureCache&) = delete;

  // Whether the canvases are painted through the cache on this device.
  bool Serves(const RenderDevice& device) const;
  // The device to paint this frame's canvases on.
  RenderDevice& Record(RenderDevice& device);
  // Puts what was painted since Record onto the device.
  void Draw(RenderDevice& device);
  // Lets the picture go.
  void Drop();

  // How many of the last frame's calls came from the picture.
  std::size_t CachedCount() const;
  int Redraws() const { return _redraws; }
  std::size_t TextureBytes() const;

 private:
  struct View {
    const RenderDevice* device = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t deviceResets = 0;
    bool operator==(const View&) const = default;
  };

  void Follow(const View& view);
  void CountStillFrames();
  // Marks in _wanted the calls the picture should hold this frame; true when they
  // differ from those it holds.
  bool ChooseStillCalls();
  bool LiveCallBeforeTouches(std::size_t index) const;
  // Gathers the wanted calls into groups whose rectangles do not overlap and keeps only
  // the groups whose calls cover their rectangle kPaysOff times over or more (laying a
  // rectangle of the picture over the screen fills it once, so a lone label or button is
  // cheaper drawn live), and those only when together they save kLeastSavedScreens.
  void KeepGroupsThatPay();
  void AddToGroups(const Rect& pixels);
  bool Redraw(RenderDevice& device);
  bool MakePicture(RenderDevice& device);

  DrawingRecorder& Now() { return _recordings[_nowIndex]; }
  const DrawingRecorder& Now() const { return _recordings[_nowIndex]; }
  const DrawingRecorder& Before() const { return _recordings[1 - _nowIndex]; }

  // This frame's calls and the frame before's, taking turns (kept, so that recording
  // reuses their memory).
  DrawingRecorder _recordings[2];
  int _nowIndex = 0;
  bool _haveBefore = false;
  std::vector<int> _stillFrames;  // per call: frames in a row it drew the same
  std::vector<char> _pictured;    // per call: drawn from the picture
  std::vector<char> _wanted;
  View _view;
  int _viewStillFrames = 0;
  struct Group {
    Rect pixels;
    double covered = 0;  // the pixels its calls cover, counted once per call
  };
  std::vector<Group> _groups;       // of the wanted calls, while choosing
  std::vector<Rect> _pictureRects;  // the groups the picture holds, laid over the screen
  std::shared_ptr<Texture> _picture;
  bool _unsupported = false;
  int _redraws = 0;
};

}  // namespace engine
