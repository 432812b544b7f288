#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ReferenceMap.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/AssetResolver.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/FieldOptions.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/WriteContext.h"

namespace engine {

using SceneJson = nlohmann::ordered_json;

// How one C++ type is read from and written to a designer file. Each codec has
//   Read(json, value, context, options)  reads onto `value`, reporting problems;
//   Write(value, context) -> json         what Read turns back into `value`;
//   Remap(value, map)                     re-points references into a copied hierarchy.
// A type without a codec cannot be a designer field (the build says so).
template <class V>
struct FieldCodec;

// Codecs of plain values have nothing to re-point.
struct PlainValueCodec {
  template <class V>
  static void Remap(V&, const ReferenceMap&) {}
};

namespace scene_detail {
std::string Shown(const SceneJson& value);
// "should be a number, not "fast""
void Expected(ReadContext& context, const char* what, const SceneJson& value);
// Reports a number outside the field's range.
bool InRange(ReadContext& context, double value, const FieldOptions& options);
std::optional<Color> ParseHexColour(const std::string& text);
std::string HexColour(const Color& colour);
bool IsNumberArray(const SceneJson& value, size_t min, size_t max);
// A layer by name (or number), or a mask as a list of layer names; false after a problem.
bool ReadLayers(const SceneJson& value, bool mask, int& bits, ReadContext& context);
SceneJson WriteLayers(int bits, bool mask);
}  // namespace scene_detail

template <>
struct FieldCodec<bool> : PlainValueCodec {
  static void Read(const SceneJson& j, bool& v, ReadContext& c, const FieldOptions&) {
    if (!j.is_boolean()) return scene_detail::Expected(c, "true or false", j);
    v = j.get<bool>();
  }
  static SceneJson Write(const bool& v, WriteContext&) { return v; }
};

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) struct FieldCodec<V> : PlainValueCodec {
  static void Read(const SceneJson& j, V& v, ReadContext& c, const FieldOptions& o) {
    if (o.hint == FieldHint::Layer || o.hint == FieldHint::LayerMask) {
      int bits = 0;
      if (scene_detail::ReadLayers(j, o.hint == FieldHint::LayerMask, bits, c)) v = static_cast<V>(bits);
      return;
    }
    if (!j.is_number_integer()) return scene_detail::Expected(c, "a whole number", j);
    const double d = j.get<double>();
    if (d < static_cast<double>(std::numeric_limits<V>::min()) ||
        d > static_cast<double>(std::numeric_limits<V>::max()))
      return c.Problem("the number " + scene_detail::Shown(j) + " is too large for this field");
    if (!scene_detail::InRange(c, d, o)) return;
    v = j.get<V>();
  }
  static SceneJson Write(const V& v, WriteContext&) { return v; }
  static SceneJson Write(const V& v, WriteContext&, const FieldOptions& o) {
    if (o.hint == FieldHint::Layer || o.hint == FieldHint::LayerMask)
      return scene_detail::WriteLayers(static_cast<int>(v), o.hint == FieldHint::LayerMask);
    return v;
  }
};

template <std::floating_point V>
struct FieldCodec<V> : PlainValueCodec {
  static void Read(const SceneJson& j, V& v, ReadContext& c, const FieldOptions& o) {
    if (!j.is_number()) return scene_detail::Expected(c, "a number", j);
    const double d = j.get<double>();
    if (!scene_detail::InRange(c, d, o)) return;
    v = static_cast<V>(d);
  }
  static SceneJson Write(const V& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> : PlainValueCodec {
  static void Read(const SceneJson& j, std::string& v, ReadContext& c, const FieldOptions& o) {
    if (!j.is_string()) return scene_detail::Expected(c, "a text", j);
    std::string text = j.get<std::string>();
    if (o.hint == FieldHint::Font && !text.empty() && !c.Assets().FontExists(text))
      return c.Problem("no font file \"" + text + "\" under assets/");
    v = std::move(text);
  }
  static SceneJson Write(const std::string& v, WriteContext&) { return v; }
};

// An enumeration by the name of its value.
template <NamedEnum V>
requires(!FlagSet<V>) struct FieldCodec<V> : PlainValueCodec {
  static void Read(const SceneJson& j, V& v, ReadContext& c, const FieldOptions&) {
    if (!j.is_string()) return scene_detail::Expected(c, "a name", j);
    const std::string name = j.get<std::string>();
    if (!TryParseEnum(name, v)) c.Problem("\"" + name + "\" is not one of " + EnumNameList<V>());
  }
  static SceneJson Write(const V& v, WriteContext& c) {
    const std::string_view name = EnumName(v);
    if (name.empty()) c.Problem("the value " + std::to_string(static_cast<long long>(v)) + " has no name");
    return std::string(name);
  }
};

// A set of flags as the list of the names that are set: ["InvokeEvents", "DrawGizmos"].
template <FlagSet V>
struct FieldCodec<V> : PlainValueCodec {
  static void Read(const SceneJson& j, V& v, ReadContext& c, const FieldOptions&) {
    if (!j.is_array()) return scene_detail::Expected(c, "a list of flag names", j);
    using U = std::underlying_type_t<V>;
    U bits = 0;
    for (size_t i = 0; i < j.size(); ++i) {
      PlaceGuard at(c, i);
      V flag{};
      if (!j[i].is_string() || !TryParseEnum(j[i].get<std::string>(), flag)) {
        c.Problem(scene_detail::Shown(j[i]) + " is not one of " + EnumNameList<V>());
        continue;
      }
      bits |= static_cast<U>(flag);
    }
    v = static_cast<V>(bits);
  }
  static SceneJson Write(const V& v, WriteContext&) {
    SceneJson list = SceneJson::array();
    for (std::string_view name : FlagNames(v)) list.push_back(std::string(name));
    return list;
  }
};

template <>
struct FieldCodec<Vector2> : PlainValueCodec {
  static void Read(const SceneJson& j, Vector2& v, ReadContext& c, const FieldOptions& o) {
    if (!scene_detail::IsNumberArray(j, 2, 2)) return scene_detail::Expected(c, "[x, y]", j);
    if (!scene_detail::InRange(c, j[0].get<double>(), o) || !scene_detail::InRange(c, j[1].get<double>(), o)) return;
    v = {j[0].get<float>(), j[1].get<float>()};
  }
  static SceneJson Write(const Vector2& v, WriteContext&) { return SceneJson::array({v.x, v.y}); }
};

// [x, y] leaves z at 0.
template <>
struct FieldCodec<Vector3> : PlainValueCodec {
  static void Read(const SceneJson& j, Vector3& v, ReadContext& c, const FieldOptions& o) {
    if (!scene_detail::IsNumberArray(j, 2, 3)) return scene_detail::Expected(c, "[x, y] or [x, y, z]", j);
    for (const auto& e : j)
      if (!scene_detail::InRange(c, e.get<double>(), o)) return;
    v = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
  }
  static SceneJson Write(const Vector3& v, WriteContext&) {
    if (v.z == 0.0f) return SceneJson::array({v.x, v.y});
    return SceneJson::array({v.x, v.y, v.z});
  }
};

// "#RRGGBB" or "#RRGGBBAA".
template <>
struct FieldCodec<Color> : PlainValueCodec {
  static void Read(const SceneJson& j, Color& v, ReadContext& c, const FieldOptions&) {
    const std::optional<Color> colour =
        j.is_string() ? scene_detail::ParseHexColour(j.get<std::string>()) : std::nullopt;
    if (!colour) return scene_detail::Expected(c, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
    v = *colour;
  }
  static SceneJson Write(const Color& v, WriteContext&) { return scene_detail::HexColour(v); }
};

// A picture by its file under assets/sprites ("garden/hive.svg"; "" for none), or, when
// it differs from what the art says, {"file": ..., "pixelsPerUnit": ..., "pivot": [x, y]}.
template <>
struct FieldCodec<Sprite> : PlainValueCodec {
  static void Read(const SceneJson& j, Sprite& v, ReadContext& c, const FieldOptions&);
  static SceneJson Write(const Sprite& v, WriteContext& c);
};

// A sound under assets/audio by name ("ButtonClick"), or null for none.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> : PlainValueCodec {
  static void Read(const SceneJson& j, std::shared_ptr<AudioClip>& v, ReadContext& c, const FieldOptions&);
  static SceneJson Write(const std::shared_ptr<AudioClip>& v, WriteContext& c);
};

// ---- references ------------------------------------------------------------

template <class T>
concept SceneObjectType = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

namespace scene_detail {
// The part of a found object that a reference field holds: the object, its transform
// or one of its components. Null with `problem` set when the object has none.
template <class T>
T* PartOf(GameObject* found, std::string& problem) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return found;
  } else {
    T* part = nullptr;
    if constexpr (std::is_base_of_v<Transform, T>)
      part = dynamic_cast<T*>(found->GetTransform());
    else
      part = found->GetComponent<T>();
    if (!part) {
      if constexpr (requires { T::DesignerTypeName; })
        problem = "\"" + found->Name() + "\" has no " + std::string(T::DesignerTypeName);
      else
        problem = "\"" + found->Name() + "\" has no component of the kind this field holds";
    }
    return part;
  }
}

template <class T>
GameObject* ObjectOf(const T* part) {
  if constexpr (std::is_same_v<T, GameObject>)
    return const_cast<GameObject*>(part);
  else
    return part->GetGameObject();
}

// Reads a reference: null, a path of an object of the file, or (for a template field)
// the name of a template file. `set` stores what was found.
template <class T, class Set>
void ReadReference(const SceneJson& j, ReadContext& c, const FieldOptions& o, Set set) {
  if (j.is_null()) return set(nullptr);
  if (!j.is_string()) return Expected(c, "a path such as \"World/Timer\", or null", j);
  const std::string path = j.get<std::string>();
  if (o.hint == FieldHint::Template) {
    if constexpr (std::is_same_v<T, GameObject>) {
      if (GameObject* made = c.Template(path)) set(made);
    } else {
      c.Problem("only a scene-object field can name a template");
    }
    return;
  }
  c.DeferReference(path, [set](GameObject* found) {
    std::string problem;
    if (T* part = PartOf<T>(found, problem)) set(part);
    return problem;
  });
}

template <class T>
SceneJson WriteReference(const T* part, WriteContext& c) {
  if (!part) return nullptr;
  const GameObject* object = ObjectOf(part);
  const std::string templateName = c.TemplateNameOf(object);
  if (!templateName.empty()) return templateName;
  std::string path;
  if (c.PathOf(object, path)) return path;
  c.Problem("a reference to \"" + object->Name() + "\", which lies outside the file, is written as null");
  return nullptr;
}
}  // namespace scene_detail

template <SceneObjectType T>
struct FieldCodec<T*> {
  static void Read(const SceneJson& j, T*& v, ReadContext& c, const FieldOptions& o) {
    T** slot = &v;
    scene_detail::ReadReference<T>(j, c, o, [slot](T* found) { *slot = found; });
  }
  static SceneJson Write(T* const& v, WriteContext& c) { return scene_detail::WriteReference<T>(v, c); }
  static void Remap(T*& v, const ReferenceMap& map) { map.Remap(v); }
};

template <SceneObjectType T>
struct FieldCodec<Ref<T>> {
  static void Read(const SceneJson& j, Ref<T>& v, ReadContext& c, const FieldOptions& o) {
    Ref<T>* slot = &v;
    scene_detail::ReadReference<T>(j, c, o, [slot](T* found) { *slot = Ref<T>(found); });
  }
  static SceneJson Write(const Ref<T>& v, WriteContext& c) { return scene_detail::WriteReference<T>(v.Get(), c); }
  static void Remap(Ref<T>& v, const ReferenceMap& map) { map.Remap(v); }
};

// ---- containers ------------------------------------------------------------

// Every member of a struct (defined with the struct codec).
template <class S>
SceneJson StructInFull(const S& value, WriteContext& context);

// A list: replaces the whole list; each element starts from its type's default.
template <class V>
struct FieldCodec<std::vector<V>> {
  static_assert(!std::is_same_v<V, bool>, "use a list of a struct or of an enumeration instead of std::vector<bool>");
  static void Read(const SceneJson& j, std::vector<V>& v, ReadContext& c, const FieldOptions& o) {
    if (!j.is_array()) return scene_detail::Expected(c, "a list [...]", j);
    // Sized once: references into the elements are bound after the whole file is read.
    std::vector<V> list(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      PlaceGuard at(c, i);
      FieldCodec<V>::Read(j[i], list[i], c, o);
    }
    // A vector's move keeps its buffer, so references bound into the elements later
    // still find them.
    v = std::move(list);
  }
  static SceneJson Write(const std::vector<V>& v, WriteContext& c) {
    SceneJson list = SceneJson::array();
    for (const V& element : v) {
      SceneJson written = FieldCodec<V>::Write(element, c);
      // A struct at its defaults still says what it holds.
      if constexpr (requires { FieldCodec<V>::Merges; })
        if (written.empty()) written = StructInFull(element, c);
      list.push_back(std::move(written));
    }
    return list;
  }
  static void Remap(std::vector<V>& v, const ReferenceMap& map) {
    for (V& element : v) FieldCodec<V>::Remap(element, map);
  }
};

// A table keyed by an enumeration or a text: {"BeeSmall": {...}, "Honey": {...}}, in the
// designer's order. Replaces the whole table.
template <class K, class V>
requires(NamedEnum<K> || std::is_same_v<K, std::string>) struct FieldCodec<std::vector<std::pair<K, V>>> {
  static void Read(const SceneJson& j, std::vector<std::pair<K, V>>& v, ReadContext& c, const FieldOptions& o) {
    if (!j.is_object()) return scene_detail::Expected(c, "a table {\"name\": ...}", j);
    std::vector<std::pair<K, V>> table(j.size());
    size_t i = 0;
    for (const auto& [name, value] : j.items()) {
      PlaceGuard at(c, name);
      auto& entry = table[i++];
      if constexpr (NamedEnum<K>) {
        if (!TryParseEnum(name, entry.first)) {
          c.Problem("\"" + name + "\" is not one of " + EnumNameList<K>());
          continue;
        }
      } else {
        entry.first = name;
      }
      FieldCodec<V>::Read(value, entry.second, c, o);
    }
    v = std::move(table);
  }
  static SceneJson Write(const std::vector<std::pair<K, V>>& v, WriteContext& c) {
    SceneJson table = SceneJson::object();
    for (const auto& [key, value] : v) {
      if constexpr (NamedEnum<K>)
        table[std::string(EnumName(key))] = FieldCodec<V>::Write(value, c);
      else
        table[key] = FieldCodec<V>::Write(value, c);
    }
    return table;
  }
  static void Remap(std::vector<std::pair<K, V>>& v, const ReferenceMap& map) {
    for (auto& entry : v) FieldCodec<V>::Remap(entry.second, map);
  }
};

}  // namespace engine
