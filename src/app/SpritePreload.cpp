#include "app/SpritePreload.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"

namespace app {

float SpritePreload::operator()() {
  engine::Renderer* renderer =
      engine::Engine::Exists() ? engine::Engine::Current().FindModule<engine::Renderer>() : nullptr;
  if (renderer == nullptr) return 1.0f;  // nothing draws, so nothing to read ahead
  if (!_listed) {
    _files = engine::SpriteCache::AllFiles();
    _listed = true;
  }
  const size_t end = std::min(_files.size(), _next + _filesPerFrame);
  // An offscreen picture is drawn only for a screenshot, which reads each picture it
  // draws: a headless run checks that the art reads cleanly and parses none of it.
  const bool offscreen = renderer->Device() != nullptr && renderer->Device()->IsOffscreen();
  engine::SpriteCache& sprites = renderer->Sprites();
  for (; _next < end; ++_next)
    if (!(offscreen ? sprites.CheckWellFormed(_files[_next]) : sprites.Check(_files[_next]))) ++_broken;
  return _files.empty() ? 1.0f : static_cast<float>(_next) / static_cast<float>(_files.size());
}

}  // namespace app
