#pragma once

#include "platform/render/Curve.h"
#include "platform/render/Gradient.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace engine {

// A curve as its keys: [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}].
template <>
struct FieldCodec<Curve> : PlainValueCodec {
  static void Read(const SceneJson& j, Curve& v, ReadContext& c, const FieldOptions& o) {
    std::vector<Curve::Key> keys;
    FieldCodec<std::vector<Curve::Key>>::Read(j, keys, c, o);
    Curve curve;
    for (const Curve::Key& key : keys) curve.AddKey(key);
    v = std::move(curve);
  }
  static SceneJson Write(const Curve& v, WriteContext& c) {
    return FieldCodec<std::vector<Curve::Key>>::Write(v.Keys(), c);
  }
};

// A gradient as its keys: [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#FFFFFF00"}].
template <>
struct FieldCodec<Gradient> : PlainValueCodec {
  static void Read(const SceneJson& j, Gradient& v, ReadContext& c, const FieldOptions& o) {
    std::vector<Gradient::ColorKey> keys;
    FieldCodec<std::vector<Gradient::ColorKey>>::Read(j, keys, c, o);
    v.SetKeys(std::move(keys));
  }
  static SceneJson Write(const Gradient& v, WriteContext& c) {
    return FieldCodec<std::vector<Gradient::ColorKey>>::Write(v.Keys(), c);
  }
};

// A range of a particle effect: one number, or [min, max] for a value drawn between.
template <>
struct FieldCodec<ParticleSystem::Range> : PlainValueCodec {
  static void Read(const SceneJson& j, ParticleSystem::Range& v, ReadContext& c, const FieldOptions& o) {
    if (j.is_number()) {
      if (scene_detail::InRange(c, j.get<double>(), o)) v = {j.get<float>()};
      return;
    }
    Vector2 pair;
    FieldCodec<Vector2>::Read(j, pair, c, o);
    v = {pair.x, pair.y};
  }
  static SceneJson Write(const ParticleSystem::Range& v, WriteContext&) {
    if (v.min == v.max) return v.min;
    return SceneJson::array({v.min, v.max});
  }
};

}  // namespace engine
