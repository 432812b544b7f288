#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;

// The garden's shape in small: still scenery under a bee that moves every frame, and a
// still bush in front of the bee.
class WorldLayerCacheTest : public render_test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    _renderer->SetDrawEveryFrame(true);
    _scenery = GameObject::Create("Scenery");
    _sky = Square("Sky", {0, 0, 0}, {0.3f, 0.6f, 0.9f, 1}, -10, 20.0f);
    _hill = Square("Hill", {-1, -1, 0}, {0.2f, 0.7f, 0.2f, 0.6f}, -9, 3.0f);
    _tree = Half("Tree", {1, 1, 0}, {1, 1, 1, 0.8f}, -8);
    _bee = Square("Bee", {0, 0, 0}, {1, 0.8f, 0.1f, 1}, 0, 1.0f);
    _bush = Square("Bush", {0, -2, 0}, {0.1f, 0.4f, 0.1f, 0.9f}, 5, 2.0f);
  }

  SpriteRenderer* Square(const std::string& name, engine::Vector3 at, Color tint, int order, float size) {
    return Place(name, "square.svg", at, tint, order, size);
  }
  SpriteRenderer* Half(const std::string& name, engine::Vector3 at, Color tint, int order) {
    return Place(name, "half.svg", at, tint, order, 1.5f);
  }
  SpriteRenderer* Place(const std::string& name, const char* file, engine::Vector3 at, Color tint, int order,
                        float size) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(_scenery->GetTransform());
    auto* renderer = object->AddComponent<SpriteRenderer>(Sprite(file), order);
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetLocalScale({size, size, 1});
    renderer->SetColor(tint);
    return renderer;
  }

  // Frames of play: the bee moves in each.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++_beeStep;
      _bee->GetTransform()->SetPosition({-2.0f + 0.05f * static_cast<float>(_beeStep % 80), 0.5f, 0});
      Step();
    }
  }

  // The frame drawn with the cache against the same frame drawn whole: the largest
  // difference of any channel of any pixel, in levels.
  int LargestDifferenceFromDrawingWhole() {
    SDL_Surface* cached = Capture();
    _renderer->SetLayerCaching(false);
    SDL_Surface* whole = Capture();
    _renderer->SetLayerCaching(true);
    int largest = 0;
    for (int y = 0; y < whole->h; ++y)
      for (int x = 0; x < whole->w * 3; ++x) {
        const int a = static_cast<const Uint8*>(cached->pixels)[y * cached->pitch + x];
        const int b = static_cast<const Uint8*>(whole->pixels)[y * whole->pitch + x];
        largest = std::max(largest, std::abs(a - b));
      }
    SDL_FreeSurface(cached);
    SDL_FreeSurface(whole);
    return largest;
  }

  const engine::WorldLayerCache& Cache() const { return _renderer->LayerCache(); }

  GameObject* _scenery = nullptr;
  SpriteRenderer* _sky = nullptr;
  SpriteRenderer* _hill = nullptr;
  SpriteRenderer* _tree = nullptr;
  SpriteRenderer* _bee = nullptr;
  SpriteRenderer* _bush = nullptr;
  int _beeStep = 0;
};

TEST_F(WorldLayerCacheTest, StillSceneryUnderWhatMovesIsDrawnOnceAndLooksTheSame) {
  Play(2);
  EXPECT_EQ(0u, Cache().CachedCount()) << "nothing is cached before it has held still";
  Play(engine::WorldLayerCache::kSettleFrames + 5);
  // Sky, hill and tree; the bush is in front of the bee, so it is drawn live.
  EXPECT_EQ(3u, Cache().CachedCount());
  const int redraws = Cache().Redraws();
  Play(20);
  EXPECT_EQ(redraws, Cache().Redraws()) << "a bee moving over the scenery must not redraw it";
  EXPECT_LE(LargestDifferenceFromDrawingWhole(), 2);
}

// Whatever changes in the cached scenery or its view shows in the very next frame.
TEST_F(WorldLayerCacheTest, EveryChangeToTheCachedSceneryShowsAtOnce) {
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"a colour",
       [&] {
         _hill->SetColor({0.9f, 0.1f, 0.1f, 0.6f});
       }},
      {"a picture", [&] { _hill->SetSprite(Sprite("half.svg")); }},
      {"a mirroring", [&] { _tree->SetFlipX(true); }},
      {"a sorting order (in front of the bee)", [&] { _tree->SetSortingOrder(3); }},
      {"a place",
       [&] {
         _tree->GetTransform()->SetPosition({-1.5f, 2, 0});
       }},
      {"a parent's place",
       [&] {
         _scenery->GetTransform()->SetPosition({0.5f, 0, 0});
       }},
      {"a scale",
       [&] {
         _hill->GetTransform()->SetLocalScale({2, 2, 1});
       }},
      {"an object switched off", [&] { _hill->GetGameObject()->SetActive(false); }},
      {"a renderer switched off", [&] { _tree->SetEnabled(false); }},
      {"a new object among them",
       [&] {
         Square("Cloud", {1, 3, 0}, {1, 1, 1, 0.7f}, -9, 1.5f);
       }},
      {"the camera moving",
       [&] {
         engine::Camera::Main()->GetTransform()->SetPosition({0.3f, 0, -10});
       }},
      {"the camera's zoom", [&] { engine::Camera::Main()->SetOrthographicSize(4); }},
      {"the sky colour",
       [&] {
         engine::Camera::Main()->SetBackgroundColor({0.9f, 0.9f, 0.2f, 1});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Play(engine::WorldLayerCache::kSettleFrames + 5);
    ASSERT_GT(Cache().CachedCount(), 0u);
    c.make();
    Play(1);
    EXPECT_LE(LargestDifferenceFromDrawingWhole(), 2);
  }
}

// The sky colour, two full-screen layers, the bee and the bush: drawn whole, a little
// over three screens of pixels; from the cache, one copy of the screen and what is live.
// (The camera fills the picture with an opaque sky, so the picture is not cleared first.)
TEST_F(WorldLayerCacheTest, TheCacheCutsThePixelsFilledPerFrame) {
  _hill->GetTransform()->SetLocalScale({20, 20, 1});
  _renderer->SetLayerCaching(false);
  Play(engine::WorldLayerCache::kSettleFrames + 5);
  const double whole = _renderer->FillRatio();
  _renderer->SetLayerCaching(true);
  Play(engine::WorldLayerCache::kSettleFrames + 5);
  const double cached = _renderer->FillRatio();
  EXPECT_GT(whole, 3.0);
  EXPECT_LT(whole, 3.5);
  EXPECT_GT(cached, 1.0) << "the copy covers the screen";
  EXPECT_LT(cached, 1.5);
}

// A see-through sky shows the picture's clear colour through it: the picture is cleared
// first, and the cached copy holds the same blend.
TEST_F(WorldLayerCacheTest, ASeeThroughSkyIsDrawnOverTheClearedPicture) {
  engine::Camera::Main()->SetBackgroundColor({0.2f, 0.4f, 0.6f, 0.5f});
  _renderer->SetBarColor({0.5f, 0, 0.5f, 1});
  Play(engine::WorldLayerCache::kSettleFrames + 5);
  ASSERT_GT(Cache().CachedCount(), 0u);
  EXPECT_GT(_renderer->FillRatio(), 2.0) << "the clear and the copy each cover the screen";
  EXPECT_LT(_renderer->FillRatio(), 2.5);
  EXPECT_LE(LargestDifferenceFromDrawingWhole(), 2);
}

TEST_F(WorldLayerCacheTest, ThePictureIsLetGoWithTheDevice) {
  Play(engine::WorldLayerCache::kSettleFrames + 5);
  EXPECT_EQ(450u * 800u * 4u, Cache().TextureBytes());
  _renderer->SetDevice(nullptr);
  EXPECT_EQ(0u, Cache().TextureBytes());
  EXPECT_EQ(0u, Cache().CachedCount());
}

}  // namespace
