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
  // An offscreen picture is drawn only for a screenshot, and each picture is read when it
  // is first drawn: a run that takes none parses no art.
  if (renderer->Device() != nullptr && renderer->Device()->IsOffscreen()) return 1.0f;
  if (!_listed) {
    _files = engine::SpriteCache::AllFiles();
    _listed = true;
  }
  const size_t end = std::min(_files.size(), _next + _filesPerFrame);
  for (; _next < end; ++_next)
    if (!renderer->Sprites().Check(_files[_next])) ++_broken;
  return _files.empty() ? 1.0f : static_cast<float>(_next) / static_cast<float>(_files.size());
}

}  // namespace app
