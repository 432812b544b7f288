/*
 * Drives the canvases from two places in a frame, the Input stage and Draw. Both start with
 * UpdateCanvases, which fits the root canvases and then rebuilds the layout, so pointer handling
 * and painting work on current rectangles. Canvases are held as plain pointers, so each has to be
 * removed before it is destroyed.
 */
#include "platform/ui/UiModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace engine {

UiModule::UiModule(Engine& engine) : _engine(engine) {
  _canvases.reserve(16);
  _drawOrder.reserve(16);
  // The input module must read the platform before the event system reads the pointer:
  // systems of one stage run in the order they were added.
  _engine.Module<InputModule>();
  _engine.AddSystem(FrameStage::Input, this);
  _engine.Module<Renderer>().AddLayer(this);
  _registeredWithRenderer = true;
}

UiModule::~UiModule() {
  _engine.RemoveSystem(this);
  // FindModule can return null, so a renderer that is already gone is simply skipped.
  if (_registeredWithRenderer)
    if (Renderer* renderer = _engine.FindModule<Renderer>()) renderer->RemoveLayer(this);
}

UiModule* UiModule::Find() { return Engine::Exists() ? Engine::Current().FindModule<UiModule>() : nullptr; }

void UiModule::AddCanvas(Canvas* canvas) {
  if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) _canvases.push_back(canvas);
}

void UiModule::RemoveCanvas(Canvas* canvas) { std::erase(_canvases, canvas); }

const std::vector<Canvas*>& UiModule::CanvasesInDrawOrder() {
  // The list is shared and refilled on each call, so a returned reference shows the latest call's
  // result.
  _drawOrder.clear();
  for (Canvas* canvas : _canvases)
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) _drawOrder.push_back(canvas);
  std::sort(_drawOrder.begin(), _drawOrder.end(), [](const Canvas* a, const Canvas* b) {
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    // Breaks ties, since std::sort does not keep equal elements in order: sorting orders 0, 5, 0
    // with creation indices 1, 2, 3 draw as 1, 3, 2.
    return a->CreationIndex() < b->CreationIndex();
  });
  return _drawOrder;
}

void UiModule::UpdateCanvases() {
  for (Canvas* canvas : CanvasesInDrawOrder()) canvas->FitToScreen();
  _layout.Rebuild();
}

void UiModule::RunStage(FrameStage stage) {
  if (stage != FrameStage::Input) return;
  UpdateCanvases();
  _events.Process();
}

void UiModule::Draw(RenderDevice& device) {
  UpdateCanvases();
  Renderer* renderer = _engine.FindModule<Renderer>();
  if (!renderer) return;
  const bool cached = renderer->LayerCaching() && _pictures.Serves(device);
  if (!renderer->LayerCaching()) _pictures.Drop();
  _painter.Begin(cached ? _pictures.Record(device) : device, device, renderer->Sprites(), _fonts);
  for (Canvas* canvas : CanvasesInDrawOrder()) _painter.DrawCanvas(*canvas);
  _painter.End();
  // Comes after End, because End still paints the deferred overlays into the recording.
  if (cached) _pictures.Draw(device);
}

}  // namespace engine
