#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/LogStream.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SvgImage.h"
#include "platform/services/AssetPaths.h"

namespace engine {

namespace {

constexpr float kFallbackSize = 100.0f;
// Textures larger than this on a side are clamped (a runaway scale or a huge window).
constexpr int kMaxTextureSide = 4096;

// Sprite files are relative paths inside assets/sprites; anything else is refused so
// a name from data can never read a file outside that folder.
bool IsInsideSpriteFolder(std::string_view file) {
  const std::filesystem::path path(file);
  if (file.empty() || path.is_absolute() || path.has_root_name()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

void LogBroken(std::string_view file, std::string_view reason) {
  LogStream::Emit(LogType::Error, "Sprite file \"assets/sprites/" + std::string(file) + "\" cannot be used (" +
                                      std::string(reason) + "); it draws as a magenta box");
}

std::vector<std::uint8_t> SolidPixels(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = 255;
  }
  return pixels;
}

}  // namespace

struct SpriteCache::Document {
  std::unique_ptr<SvgImage> image;  // null when the file is missing or broken
};

SpriteCache::SpriteCache() = default;
SpriteCache::~SpriteCache() = default;

void SpriteCache::SetDevice(RenderDevice* device) {
  if (device == _device) return;
  _textures.clear();
  _white.reset();
  _softCircle.reset();
  _fallback.reset();
  _device = device;
}

SpriteCache::Document* SpriteCache::FindOrLoad(std::string_view file) {
  if (auto it = _documents.find(file); it != _documents.end()) return it->second.get();
  auto document = std::make_unique<Document>();
  std::string error;
  if (!IsInsideSpriteFolder(file))
    error = "not a path inside assets/sprites";
  else
    document->image = SvgImage::Load(AssetPaths::Resolve("sprites") / std::filesystem::path(file), error);
  if (!document->image) LogBroken(file, error);
  return _documents.emplace(std::string(file), std::move(document)).first->second.get();
}

bool SpriteCache::Check(std::string_view file) { return FindOrLoad(file)->image != nullptr; }

std::vector<std::string> SpriteCache::AllFiles() {
  const std::filesystem::path root = AssetPaths::Resolve("sprites");
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    LogStream::Emit(LogType::Error, "Sprite folder \"" + root.string() + "\" is missing");
    return {};
  }
  std::vector<std::string> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    files.push_back(std::filesystem::relative(it->path(), root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

int SpriteCache::CheckAll() {
  int broken = 0;
  for (const std::string& file : AllFiles())
    if (!Check(file)) ++broken;
  return broken;
}

Vector2 SpriteCache::NaturalSize(std::string_view file) {
  const Document* document = FindOrLoad(file);
  return document->image ? document->image->Size() : Vector2{kFallbackSize, kFallbackSize};
}

std::shared_ptr<Texture> SpriteCache::Get(std::string_view file, int pixelWidth, int pixelHeight) {
  if (_device == nullptr) return nullptr;
  pixelWidth = std::clamp(pixelWidth, 1, kMaxTextureSide);
  pixelHeight = std::clamp(pixelHeight, 1, kMaxTextureSide);
  Document* document = FindOrLoad(file);
  if (!document->image) return Fallback();

  TextureKey key{std::string(file), {pixelWidth, pixelHeight}};
  if (auto it = _textures.find(key); it != _textures.end()) return it->second;
  std::string error;
  const std::vector<std::uint8_t> pixels = document->image->Rasterise(pixelWidth, pixelHeight, error);
  if (pixels.empty()) {
    LogBroken(file, error);
    document->image.reset();
    return Fallback();
  }
  auto texture = _device->CreateTexture(pixelWidth, pixelHeight, pixels.data(), pixelWidth * 4);
  if (texture) _textures.emplace(std::move(key), texture);
  return texture;
}

std::shared_ptr<Texture> SpriteCache::Fallback() {
  if (!_fallback && _device) {
    // Magenta with a dark cross, so a missing picture is plain to see in the game.
    constexpr int size = 32;
    std::vector<std::uint8_t> pixels = SolidPixels(size, size, 255, 0, 255);
    for (int i = 0; i < size; ++i)
      for (int j : {i, size - 1 - i}) {
        std::uint8_t* p = &pixels[(static_cast<size_t>(i) * size + j) * 4];
        p[0] = 40;
        p[1] = 0;
        p[2] = 40;
      }
    _fallback = _device->CreateTexture(size, size, pixels.data(), size * 4);
  }
  return _fallback;
}

std::shared_ptr<Texture> SpriteCache::White() {
  if (!_white && _device) {
    const std::vector<std::uint8_t> pixels = SolidPixels(4, 4, 255, 255, 255);
    _white = _device->CreateTexture(4, 4, pixels.data(), 16);
  }
  return _white;
}

std::shared_ptr<Texture> SpriteCache::SoftCircle() {
  if (!_softCircle && _device) {
    constexpr int size = 64;
    std::vector<std::uint8_t> pixels = SolidPixels(size, size, 255, 255, 255);
    const float centre = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float distance = std::hypot(x - centre, y - centre) / (size * 0.5f);
        // Solid core, smooth fall-off to the rim.
        const float alpha = std::clamp((1.0f - distance) / 0.45f, 0.0f, 1.0f);
        pixels[(static_cast<size_t>(y) * size + x) * 4 + 3] =
            static_cast<std::uint8_t>(std::lround(alpha * alpha * (3.0f - 2.0f * alpha) * 255.0f));
      }
    _softCircle = _device->CreateTexture(size, size, pixels.data(), size * 4);
  }
  return _softCircle;
}

void SpriteCache::Trim() {
  for (auto it = _textures.begin(); it != _textures.end();)
    it = it->second.use_count() == 1 ? _textures.erase(it) : std::next(it);
}

}  // namespace engine
