/*
 * Keeps one record per sprite file name and turns the files into device textures, one per pixel
 * size asked for. The public calls that take a file name reach its record through Find, then learn
 * about the file in steps: that it exists, its size, its parsed picture. Read puts the parsed
 * picture into a single slot shared by the whole cache, and Get takes it out again to rasterise
 * it. A file that fails to be found, loaded or rasterised ends in MarkBroken and is answered with
 * the fallback from then on. Checks and sizes work without a device, but Get returns null until
 * SetDevice has supplied one.
 */
#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/LogStream.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SvgImage.h"
#include "platform/render/SvgSize.h"
#include "platform/services/AssetPaths.h"

namespace engine {

namespace {

// Side of the square size reported for a broken file, so layout code still gets a size that is not
// zero.
constexpr float kFallbackSize = 100.0f;

// Sprite files are relative paths inside assets/sprites; anything else is refused so
// a name from data can never read a file outside that folder.
bool IsInsideSpriteFolder(std::string_view file) {
  const std::filesystem::path path(file);
  // The root name is tested separately because on Windows a path such as "C:bee.svg" has a drive
  // yet is not absolute.
  if (file.empty() || path.is_absolute() || path.has_root_name()) return false;
  // Any ".." part refuses the name, even in "garden/../bee.svg", which would end up inside the
  // folder again.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

void LogBroken(std::string_view file, std::string_view reason) {
  LogStream::Emit(LogType::Error, "Sprite file \"assets/sprites/" + std::string(file) + "\" cannot be used (" +
                                      std::string(reason) + "); it draws as a magenta box");
}

std::vector<std::uint8_t> SolidPixels(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // The cast comes first so that the whole product is computed as size_t rather than int.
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

// What is known about one file. Broken is final: no method moves a record out of it, so the file
// is not tried again and its error is not logged again.
struct SpriteCache::Document {
  // Sized: the size is known from the file's root element, the picture not yet parsed.
  enum class State { Unread, Present, Sized, Usable, Broken };
  struct Sized {
    int width = 0, height = 0;
    std::shared_ptr<Texture> texture;
  };
  State state = State::Unread;
  Vector2 size{kFallbackSize, kFallbackSize};
  // Each size the picture was rasterised at; a sprite is drawn at a few sizes at most.
  std::vector<Sized> textures;
};

SpriteCache::SpriteCache() = default;
// Defined here, where Document and SvgImage are complete types, because the unique_ptr members
// cannot delete them from the header's forward declarations.
SpriteCache::~SpriteCache() = default;

void SpriteCache::SetDevice(RenderDevice* device) {
  if (device == _device) return;
  // Only textures belong to the device. States and sizes stay, so files already checked are not
  // checked again after a change of device.
  for (auto& [file, document] : _documents) document->textures.clear();
  _white.reset();
  _softCircle.reset();
  _fallback.reset();
  _device = device;
  // Holders such as SpriteRenderer compare this number with the one they stored and ask Get again
  // when it differs.
  ++_generation;
}

SpriteCache::Document& SpriteCache::Find(std::string_view file) {
  if (auto it = _documents.find(file); it != _documents.end()) return *it->second;
  // Records live on the heap and are never erased, so the returned reference, and the address kept
  // in _parsedFor, stay good while the map grows.
  Document& document = *_documents.emplace(std::string(file), std::make_unique<Document>()).first->second;
  if (!IsInsideSpriteFolder(file)) MarkBroken(file, document, "not a path inside assets/sprites");
  return document;
}

void SpriteCache::MarkBroken(std::string_view file, Document& document, std::string_view reason) {
  document.state = Document::State::Broken;
  document.size = {kFallbackSize, kFallbackSize};
  document.textures.clear();
  // The slot may hold another file's picture, which must survive this file's failure.
  if (_parsedFor == &document) {
    _parsed.reset();
    _parsedFor = nullptr;
  }
  LogBroken(file, reason);
}

bool SpriteCache::Exists(std::string_view file) {
  Document& document = Find(file);
  if (document.state == Document::State::Unread) {
    std::error_code ec;
    // The error_code form reports trouble on disk as false instead of throwing, so an unreadable
    // path counts as not found, as does a folder.
    if (std::filesystem::is_regular_file(AssetPaths::Resolve("sprites") / std::filesystem::path(file), ec))
      document.state = Document::State::Present;
    else
      MarkBroken(file, document, "file not found");
  }
  return document.state != Document::State::Broken;
}

bool SpriteCache::IsUnparsed(const Document& document) {
  return document.state == Document::State::Unread || document.state == Document::State::Present ||
         document.state == Document::State::Sized;
}

void SpriteCache::Read(std::string_view file, Document& document) {
  if (!IsUnparsed(document)) return;
  std::string error;
  std::unique_ptr<SvgImage> image = SvgImage::Load(AssetPaths::Resolve("sprites") / std::filesystem::path(file), error);
  if (!image) {
    MarkBroken(file, document, error);
    return;
  }
  document.state = Document::State::Usable;
  document.size = image->Size();
  // Replaces a picture still waiting for another file. That file stays Usable, and TakeParsed
  // loads it again when it is needed.
  _parsed = std::move(image);
  _parsedFor = &document;
}

// Hands over the parsed picture and leaves the slot empty. Returns null only after marking the
// file broken, so the caller has just the fallback left to return.
std::unique_ptr<SvgImage> SpriteCache::TakeParsed(std::string_view file, Document& document) {
  if (_parsedFor == &document) {
    _parsedFor = nullptr;
    return std::move(_parsed);
  }
  // Read before and let go after its last rasterisation: read it again.
  std::string error;
  std::unique_ptr<SvgImage> image = SvgImage::Load(AssetPaths::Resolve("sprites") / std::filesystem::path(file), error);
  if (!image) MarkBroken(file, document, error);
  return image;
}

bool SpriteCache::Check(std::string_view file) {
  Document& document = Find(file);
  // Noted before Read changes the state, so that only a picture parsed by this very call is
  // dropped below, not one an earlier call left waiting for Get.
  const bool readNow = IsUnparsed(document);
  Read(file, document);
  // A check reads ahead of any drawing: keep nothing parsed for it.
  if (readNow && _parsedFor == &document) {
    _parsed.reset();
    _parsedFor = nullptr;
  }
  return document.state == Document::State::Usable;
}

bool SpriteCache::TakeDeclaredSize(std::string_view file, Document& document, bool wholeFile) {
  const std::filesystem::path path = AssetPaths::Resolve("sprites") / std::filesystem::path(file);
  const std::optional<Vector2> declared = wholeFile ? SvgSize::ReadThroughDeclared(path) : SvgSize::ReadDeclared(path);
  // The record is left untouched here, so the caller can go on to a full read.
  if (!declared) return false;
  document.state = Document::State::Sized;
  document.size = *declared;
  return true;
}

bool SpriteCache::CheckWellFormed(std::string_view file) {
  Document& document = Find(file);
  // A file sized from its root alone is read through now.
  if (IsUnparsed(document) && TakeDeclaredSize(file, document, true)) return true;
  return Check(file);
}

std::vector<std::string> SpriteCache::AllFiles() {
  const std::filesystem::path root = AssetPaths::Resolve("sprites");
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    LogStream::Emit(LogType::Error, "Sprite folder \"" + root.string() + "\" is missing");
    return {};
  }
  std::vector<std::string> files;
  // Stepping with increment(ec) ends the walk on an error instead of throwing; the files found up
  // to then are still returned.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    // generic_string writes forward slashes on every platform, so the names match those used in
    // sprites, such as "garden/bee.svg".
    files.push_back(std::filesystem::relative(it->path(), root).generic_string());
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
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
  Document& document = Find(file);
  // Laying out needs only the size: the picture is parsed when it is first drawn.
  const bool unread = document.state == Document::State::Unread || document.state == Document::State::Present;
  if (unread && TakeDeclaredSize(file, document, false)) return document.size;
  Read(file, document);
  return document.size;
}

std::shared_ptr<Texture> SpriteCache::Get(std::string_view file, int pixelWidth, int pixelHeight) {
  if (_device == nullptr) return nullptr;
  pixelWidth = std::clamp(pixelWidth, 1, kMaxTextureSide);
  pixelHeight = std::clamp(pixelHeight, 1, kMaxTextureSide);
  Document& document = Find(file);
  Read(file, document);
  if (document.state != Document::State::Usable) return Fallback();
  for (const Document::Sized& made : document.textures)
    if (made.width == pixelWidth && made.height == pixelHeight) return made.texture;

  // Each new size needs the parsed picture again: after 64 x 64 has been made, asking for 128 x
  // 128 loads the file a second time. The picture is freed when this call returns.
  const std::unique_ptr<SvgImage> image = TakeParsed(file, document);
  if (!image) return Fallback();
  std::string error;
  const std::vector<std::uint8_t> pixels = image->Rasterise(pixelWidth, pixelHeight, error);
  if (pixels.empty()) {
    // Also drops the sizes made earlier, so every later Get for this file returns the fallback.
    MarkBroken(file, document, error);
    return Fallback();
  }
  auto texture = _device->CreateTexture(pixelWidth, pixelHeight, pixels.data(), pixelWidth * 4);
  // A texture the device failed to make is not recorded, so the next Get for this size tries
  // again.
  if (texture) document.textures.push_back({pixelWidth, pixelHeight, texture});
  return texture;
}

std::shared_ptr<Texture> SpriteCache::Fallback() {
  if (!_fallback && _device) {
    // Magenta with a dark cross, so a missing picture is plain to see in the game.
    constexpr int size = 32;
    std::vector<std::uint8_t> pixels = SolidPixels(size, size, 255, 0, 255);
    for (int i = 0; i < size; ++i)
      for (int j : {i, size - 1 - i}) {
        // Row i gets a dark pixel on each diagonal: row 1 has columns 1 and 30, and column 30
        // starts at byte (1 * 32 + 30) * 4 = 248. Alpha stays 255.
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
    // Pixel indices run from 0 to 63, so the middle lies between two pixels, at 31.5.
    const float centre = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float distance = std::hypot(x - centre, y - centre) / (size * 0.5f);
        // Solid core, smooth fall-off to the rim.
        const float alpha = std::clamp((1.0f - distance) / 0.45f, 0.0f, 1.0f);
        // Only alpha varies; the colour stays white out to the corners. The curve is flat at both
        // ends, which hides the start of the fade: alpha 0.25 gives 0.0625 * 2.5 = 0.156, stored
        // as 40. The core is solid up to distance 0.55, about 17.6 pixels from the centre.
        pixels[(static_cast<size_t>(y) * size + x) * 4 + 3] =
            static_cast<std::uint8_t>(std::lround(alpha * alpha * (3.0f - 2.0f * alpha) * 255.0f));
      }
    _softCircle = _device->CreateTexture(size, size, pixels.data(), size * 4);
  }
  return _softCircle;
}

// A count of one means the cache is the last holder. A texture kept by a SpriteRenderer survives
// even while it is not being drawn. The record stays Usable, so a dropped size can be made again
// by Get.
void SpriteCache::Trim() {
  for (auto& [file, document] : _documents)
    std::erase_if(document->textures, [](const Document::Sized& made) { return made.texture.use_count() == 1; });
}

std::size_t SpriteCache::TextureBytes() const {
  auto bytes = [](const Texture* texture) {
    return texture ? static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4 : 0;
  };
  std::size_t total = bytes(_white.get()) + bytes(_softCircle.get()) + bytes(_fallback.get());
  for (const auto& [file, document] : _documents)
    for (const Document::Sized& made : document->textures) total += bytes(made.texture.get());
  return total;
}

// Counts the textures made from files; unlike TextureBytes, it leaves out the white, soft circle
// and fallback textures.
int SpriteCache::TextureCount() const {
  size_t count = 0;
  for (const auto& [file, document] : _documents) count += document->textures.size();
  return static_cast<int>(count);
}

}  // namespace engine
