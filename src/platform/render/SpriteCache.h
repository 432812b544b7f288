#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

namespace engine {

class RenderDevice;

// Sprite art: SVG files under assets/sprites, parsed once and rasterised once per
// pixel size into device textures. A missing or broken file is reported once, naming
// the file, and draws as a magenta box so it shows on screen instead of crashing.
class SpriteCache {
 public:
  SpriteCache();
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The device textures are made on; changing it drops every texture.
  void SetDevice(RenderDevice* device);
  RenderDevice* Device() const { return _device; }

  // Parses the file if it has not been (logging an error naming it when it is missing
  // or broken) and tells whether it is usable.
  bool Check(std::string_view file);
  // Every SVG under assets/sprites, as file names relative to it, sorted.
  static std::vector<std::string> AllFiles();
  // Checks every SVG under assets/sprites; returns how many are broken.
  int CheckAll();
  // Size of the picture in SVG units; (100, 100) for a missing or broken file.
  Vector2 NaturalSize(std::string_view file);

  // The picture rasterised to exactly width x height pixels, made on first use and
  // shared after; the magenta fallback for a broken file; null without a device.
  std::shared_ptr<Texture> Get(std::string_view file, int pixelWidth, int pixelHeight);
  // A white texture for plain coloured quads and tints.
  std::shared_ptr<Texture> White();
  // A round, soft-edged white dot (particles).
  std::shared_ptr<Texture> SoftCircle();

  // Drops textures that nobody holds any more (after the window changed size).
  void Trim();
  int TextureCount() const { return static_cast<int>(_textures.size()); }

 private:
  struct Document;
  using TextureKey = std::pair<std::string, std::pair<int, int>>;

  Document* FindOrLoad(std::string_view file);
  std::shared_ptr<Texture> Fallback();

  RenderDevice* _device = nullptr;
  std::map<std::string, std::unique_ptr<Document>, std::less<>> _documents;
  std::map<TextureKey, std::shared_ptr<Texture>> _textures;
  std::shared_ptr<Texture> _white;
  std::shared_ptr<Texture> _softCircle;
  std::shared_ptr<Texture> _fallback;
};

}  // namespace engine
