#include "app/SpritePreload.h"

#include <algorithm>

#include "platform/core/Engine.h"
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
  // Each picture is parsed when it is first drawn (a parse made now would be let go
  // before then); here the art is only read through, so a broken file is named now.
  for (; _next < end; ++_next)
    if (!renderer->Sprites().CheckWellFormed(_files[_next])) ++_broken;
  return _files.empty() ? 1.0f : static_cast<float>(_next) / static_cast<float>(_files.size());
}

}  // namespace app
