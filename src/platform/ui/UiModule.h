#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/FrameStage.h"
#include "platform/render/RenderLayer.h"
#include "platform/ui/CanvasPictureCache.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiPainter.h"

namespace engine {

class Canvas;
class Engine;

// The interface toolkit's engine module: keeps the canvases, and every frame
//   Input stage   fits screen-space canvases to the screen, lays out layout groups
//                 and sends the pointer to the widgets (EventSystem)
//   Render stage  draws the canvases over the world (a layer of the renderer), in a
//                 window from a kept picture of what did not change (CanvasPictureCache)
// It is made when the first canvas is enabled.
class UiModule final : public EngineModule, public FrameSystem, public RenderLayer {
 public:
  explicit UiModule(Engine& engine);
  ~UiModule() override;
  UiModule(const UiModule&) = delete;
  UiModule& operator=(const UiModule&) = delete;

  // The module of the running engine, if it has been made.
  static UiModule* Find();

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Enabled root canvases, in the order they are drawn (sorting order, then creation).
  const std::vector<Canvas*>& CanvasesInDrawOrder();

  // Canvas sizes, scale factors and layout groups brought up to date.
  void UpdateCanvases();

  EventSystem& Events() { return _events; }
  FontLibrary& Fonts() { return _fonts; }
  LayoutRebuilder& Layout() { return _layout; }
  // What the last drawn frame painted (graphics drawn).
  const UiPainter& Painter() const { return _painter; }
  // The picture the canvases are drawn from in a window while they hold still.
  const CanvasPictureCache& Pictures() const { return _pictures; }

  void RunStage(FrameStage stage) override;
  int Order() const override { return 0; }
  void Draw(RenderDevice& device) override;
  std::size_t TextureBytes() const override { return _pictures.TextureBytes(); }

 private:
  Engine& _engine;
  std::vector<Canvas*> _canvases;
  std::vector<Canvas*> _drawOrder;
  EventSystem _events;
  FontLibrary _fonts;
  LayoutRebuilder _layout;
  UiPainter _painter;
  CanvasPictureCache _pictures;
  bool _registeredWithRenderer = false;
};

}  // namespace engine
