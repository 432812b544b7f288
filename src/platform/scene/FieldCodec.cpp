/*
 * Turns colours, physics layers, sprites and sounds into JSON and back, and words the problems
 * that the codecs report. A value of the wrong kind goes to the ReadContext as a problem and
 * leaves the target as it was, so reading can go on and collect further problems. Each write form
 * is chosen so that the matching reader accepts it: a layer without a name becomes its number, and
 * an opaque colour drops its alpha.
 */
#include "platform/scene/FieldCodec.h"

#include "platform/physics/LayerMask.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace scene_detail {

std::string Shown(const SceneJson& value) {
  std::string text = value.dump();
  // 57 characters plus the three dots make 60, so a cut text is as long as the longest uncut one.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

void Expected(ReadContext& context, const char* what, const SceneJson& value) {
  context.Problem(std::string("should be ") + what + ", not " + Shown(value));
}

// Both bounds are inclusive and optional; with neither set, every value passes.
bool InRange(ReadContext& context, double value, const FieldOptions& options) {
  const bool below = options.min && value < *options.min;
  const bool above = options.max && value > *options.max;
  if (!below && !above) return true;
  auto shown = [](double d) {
    // Whole numbers print without a fraction, 5 rather than 5.0. The 1e15 limit keeps the cast
    // within long long.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return SceneJson(d).dump();
  };
  // One bound was broken to get here, so at least one is set and the last branch can rely on max.
  std::string range;
  if (options.min && options.max)
    range = "from " + shown(*options.min) + " to " + shown(*options.max);
  else if (options.min)
    range = "at least " + shown(*options.min);
  else
    range = "at most " + shown(*options.max);
  context.Problem("the value " + shown(value) + " is out of range: it must be " + range);
  return false;
}

std::optional<Color> ParseHexColour(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Checked before std::stoi, which throws on a pair without digits and would accept a sign, as in
  // "+F".
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  // Alpha starts at 1, so "#RRGGBB" is opaque.
  float channels[4] = {1, 1, 1, 1};
  // i runs over 1, 3, 5 (and 7), and i / 2 gives channels 0 to 3. "#FF8000" becomes 1, 128/255, 0
  // and alpha 1.
  for (size_t i = 1; i < text.size(); i += 2)
    channels[i / 2] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColour(const Color& colour) {
  auto byte = [](float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, written as 80. Truncation alone could
    // lower a channel by one on each read and write.
    return static_cast<unsigned>(clamped * 255.0f + 0.5f);
  };
  // Room for "#RRGGBBAA", nine characters, and the closing null.
  char text[10];
  if (byte(colour.a) == 255)
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
  else
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b),
                  byte(colour.a));
  return text;
}

bool IsNumberArray(const SceneJson& value, size_t min, size_t max) {
  if (!value.is_array() || value.size() < min || value.size() > max) return false;
  for (const auto& e : value)
    if (!e.is_number()) return false;
  return true;
}

// Without `mask`, `bits` receives the layer's index; with it, one bit per listed layer. Layers 0
// and 3 give 1 | 8 = 9, and an empty list gives 0.
bool ReadLayers(const SceneJson& value, bool mask, int& bits, ReadContext& context) {
  auto layerOf = [&](const SceneJson& name) -> int {
    // A number needs no named layer behind it, so the numbers WriteLayers falls back to can be
    // read again.
    if (name.is_number_integer() && name.get<int>() >= 0 && name.get<int>() < 32) return name.get<int>();
    if (name.is_string()) {
      const int layer = LayerMask::NameToLayer(name.get<std::string>());
      if (layer >= 0) return layer;
    }
    std::string names;
    for (int i = 0; i < 32; ++i)
      if (const std::string n = LayerMask::LayerToName(i); !n.empty()) names += (names.empty() ? "" : ", ") + n;
    context.Problem(Shown(name) + " is not a physics layer; the layers are " + names);
    return -1;
  };
  if (!mask) {
    const int layer = layerOf(value);
    if (layer < 0) return false;
    bits = layer;
    return true;
  }
  if (!value.is_array()) {
    Expected(context, "a list of physics layer names", value);
    return false;
  }
  bits = 0;
  bool ok = true;
  // A bad entry doesn't end the loop, so each one is reported at its own index. `bits` then holds
  // only the good entries, and the false result tells the caller to drop it.
  for (size_t i = 0; i < value.size(); ++i) {
    PlaceGuard at(context, i);
    const int layer = layerOf(value[i]);
    if (layer < 0)
      ok = false;
    else
      bits |= 1 << layer;
  }
  return ok;
}

SceneJson WriteLayers(int bits, bool mask) {
  auto nameOf = [](int layer) {
    const std::string name = LayerMask::LayerToName(layer);
    return name.empty() ? SceneJson(layer) : SceneJson(name);
  };
  if (!mask) return nameOf(bits);
  SceneJson names = SceneJson::array();
  // Names come out from the lowest bit up, whatever order the designer listed them in.
  for (int layer = 0; layer < 32; ++layer)
    if (bits & (1 << layer)) names.push_back(nameOf(layer));
  return names;
}

}  // namespace scene_detail

void FieldCodec<Sprite>::Read(const SceneJson& j, Sprite& v, ReadContext& c, const FieldOptions&) {
  const SceneJson* file = nullptr;
  if (j.is_string())
    file = &j;
  else if (j.is_object() && j.contains("file") && j["file"].is_string())
    file = &j["file"];
  if (!file) return scene_detail::Expected(c, "a sprite file such as \"garden/hive.svg\"", j);
  const std::string name = file->get<std::string>();
  // An empty name clears the field; in the object form the other members are then not looked at.
  if (name.empty()) {
    v = Sprite();
    return;
  }
  std::string problem;
  // The overrides below change this local copy, and `v` is assigned only at the end.
  std::optional<Sprite> sprite = c.Assets().FindSprite(name, problem);
  if (!sprite) return c.Problem(problem);
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      PlaceGuard at(c, key);
      if (key == "file") continue;
      // A known key with a bad value falls through to the same problem as an unknown key. The
      // sprite is still stored, without that override.
      if (key == "pixelsPerUnit" && value.is_number() && value.get<double>() > 0.0)
        sprite->pixelsPerUnit = value.get<float>();
      else if (key == "pivot" && scene_detail::IsNumberArray(value, 2, 2))
        sprite->pivot = {value[0].get<float>(), value[1].get<float>()};
      else
        c.Problem("a sprite has \"file\", \"pixelsPerUnit\" (above 0) and \"pivot\" [x, y]; not " +
                  scene_detail::Shown(value));
    }
  }
  v = *sprite;
}

SceneJson FieldCodec<Sprite>::Write(const Sprite& v, WriteContext& c) {
  if (!v.IsSet() || c.Assets().IsPlainSprite(v)) return v.file;
  return SceneJson{{"file", v.file}, {"pixelsPerUnit", v.pixelsPerUnit}, {"pivot", {v.pivot.x, v.pivot.y}}};
}

void FieldCodec<std::shared_ptr<AudioClip>>::Read(const SceneJson& j, std::shared_ptr<AudioClip>& v, ReadContext& c,
                                                  const FieldOptions&) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  if (!j.is_string()) return scene_detail::Expected(c, "a sound name such as \"ButtonClick\", or null", j);
  std::string problem;
  std::shared_ptr<AudioClip> clip = c.Assets().FindAudioClip(j.get<std::string>(), problem);
  // The problem text decides, not the pointer: a null clip that comes without a problem is stored.
  if (!problem.empty()) return c.Problem(problem);
  v = std::move(clip);
}

SceneJson FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& v, WriteContext&) {
  if (!v) return nullptr;
  return v->Name();
}

}  // namespace engine
