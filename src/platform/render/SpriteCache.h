#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

namespace engine {

class RenderDevice;
class SvgImage;

// Sprite art: SVG files under assets/sprites, rasterised once per pixel size into device
// textures. A file is read only when it is first needed: for its size, only its root
// element (the whole file when the root does not tell it in pixels); for a texture, the
// whole picture. Its parsed document is let go once the picture has been rasterised, so
// the cache holds textures and sizes, not documents. A missing or broken file is reported once,
// naming the file, and draws as a magenta box so it shows on screen instead of crashing.
// Looking up a texture that was made before asks nothing of the heap.
class SpriteCache {
 public:
  // Textures larger than this on a side are made smaller, keeping their shape (a
  // runaway scale, a huge window); drawing stretches them to the size they are shown.
  static constexpr int kMaxTextureSide = 4096;

  SpriteCache();
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The device textures are made on; changing it drops every texture.
  void SetDevice(RenderDevice* device);
  RenderDevice* Device() const { return _device; }
  // Grows whenever the textures handed out so far stop being valid (a new device), so
  // a drawer that keeps one knows when to ask again.
  std::uint64_t Generation() const { return _generation; }

  // Tells whether the file is there, logging an error naming it when it is missing or
  // not inside assets/sprites; the file is not read.
  bool Exists(std::string_view file);
  // Reads the whole file if it has not been (logging an error naming it when it is
  // missing or broken) and tells whether it is usable.
  bool Check(std::string_view file);
  // Check at a fraction of the cost, for a run that may never draw the picture: the
  // file is read through as XML, not parsed as a picture, and its size taken from its
  // root; a file that does not read cleanly, or whose root does not tell its size, is
  // checked in full, which names a broken one as Check does.
  bool CheckWellFormed(std::string_view file);
  // Every SVG under assets/sprites, as file names relative to it, sorted.
  static std::vector<std::string> AllFiles();
  // Checks every SVG under assets/sprites; returns how many are broken.
  int CheckAll();
  // Size of the picture in SVG units; (100, 100) for a missing or broken file (a file
  // broken past its root element is found, and named, when it is first drawn).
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
  int TextureCount() const;
  // Bytes of the textures the cache holds (four per pixel).
  std::size_t TextureBytes() const;
  // How many parsed documents the cache holds right now (at most one: the file read
  // last, kept for the rasterisation that usually follows).
  int ParsedCount() const { return _parsed ? 1 : 0; }

 private:
  struct Document;

  Document& Find(std::string_view file);
  static bool IsUnparsed(const Document& document);
  // Takes the size the file's root declares (reading the whole file through, or only as
  // far as the root); false when it declares none.
  static bool TakeDeclaredSize(std::string_view file, Document& document, bool wholeFile);
  void Read(std::string_view file, Document& document);
  std::unique_ptr<SvgImage> TakeParsed(std::string_view file, Document& document);
  void MarkBroken(std::string_view file, Document& document, std::string_view reason);
  std::shared_ptr<Texture> Fallback();

  RenderDevice* _device = nullptr;
  std::uint64_t _generation = 0;
  std::map<std::string, std::unique_ptr<Document>, std::less<>> _documents;
  // The document read last and not yet rasterised, and its file.
  std::unique_ptr<SvgImage> _parsed;
  const Document* _parsedFor = nullptr;
  std::shared_ptr<Texture> _white;
  std::shared_ptr<Texture> _softCircle;
  std::shared_ptr<Texture> _fallback;
};

}  // namespace engine
