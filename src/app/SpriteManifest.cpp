/*
 * Reads the sprite manifest into two maps, pictures by file and animations by name, and answers
 * lookups from them. Load fills the maps and the other methods are const, so the pointers and
 * references they give lead into the manifest and must not outlive it. Sprite and FindAnimation
 * throw on an unknown name, while Find returns null.
 */
#include "app/SpriteManifest.h"

#include <set>

#include "platform/services/DesignerData.h"

namespace app {

SpriteManifest SpriteManifest::Load() {
  const engine::DesignerData data = engine::DesignerData::Load("sprites/manifest.json");
  SpriteManifest manifest;
  for (const engine::DesignerData& entry : data.List("sprites")) {
    const engine::Vector2 pivot = entry.Has("pivot") ? entry.Vec2("pivot") : engine::Vector2{0.5f, 0.5f};
    const std::string file = entry.String("file");
    // emplace keeps what is there, so a file listed twice has the scale and pivot of its first
    // entry.
    manifest._sprites.emplace(file, engine::Sprite(file, entry.Float("pixelsPerUnit"), pivot));
  }
  const engine::DesignerData animations = data.Section("animations");
  for (const auto& [name, _] : animations.Json().items()) {
    const engine::DesignerData entry = animations.Section(name);
    Animation animation;
    animation.fps = entry.Float("fps");
    // A frame that is not a string becomes an empty name and keeps its place: ["a.svg", null,
    // "b.svg"] stays three frames long.
    for (const engine::DesignerData& frame : entry.List("frames"))
      animation.frames.push_back(frame.Json().is_string() ? frame.Json().get<std::string>() : std::string());
    manifest._animations.emplace(name, std::move(animation));
  }
  return manifest;
}

engine::Sprite SpriteManifest::Sprite(std::string_view file) const {
  auto it = _sprites.find(file);
  if (it == _sprites.end())
    throw engine::DesignerDataError("sprites/manifest.json: no picture \"" + std::string(file) + "\"");
  return it->second;
}

const engine::Sprite* SpriteManifest::Find(std::string_view file) const {
  auto it = _sprites.find(file);
  return it == _sprites.end() ? nullptr : &it->second;
}

const SpriteManifest::Animation& SpriteManifest::FindAnimation(std::string_view name) const {
  auto it = _animations.find(name);
  if (it == _animations.end())
    throw engine::DesignerDataError("sprites/manifest.json: no animation \"" + std::string(name) + "\"");
  return it->second;
}

std::vector<std::string> SpriteManifest::Files() const {
  // The set sorts the names and drops repeats, so a picture that is also a frame comes once.
  std::set<std::string> files;
  for (const auto& [file, sprite] : _sprites) files.insert(file);
  for (const auto& [name, animation] : _animations) files.insert(animation.frames.begin(), animation.frames.end());
  return {files.begin(), files.end()};
}

}  // namespace app
