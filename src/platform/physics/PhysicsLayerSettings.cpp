/*
 * Reads layer names and ignored pairs from designer data and installs them in the current engine's
 * PhysicsWorld. Apply parses everything into locals before it touches the world, so a throw while
 * reading leaves the old settings whole. LayerAt and MaskAt then resolve names in other data
 * against what is installed, which is why Apply has to come first.
 */
#include "platform/physics/PhysicsLayerSettings.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerNames.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/DesignerData.h"

namespace engine {

namespace {

// Path() goes before the key, so callers pass keys relative to the data they were given.
[[noreturn]] void Fail(const DesignerData& data, const std::string& key, const std::string& problem) {
  throw DesignerDataError("Designer data " + data.FileName() + ": key '" + data.Path() + key + "' " + problem);
}

// Looks in the engine's installed names, unlike ReadIgnoredPairs, which uses the set just read.
int KnownLayer(const DesignerData& data, const std::string& key, const std::string& name) {
  const int layer = LayerMask::NameToLayer(name);
  if (layer < 0) Fail(data, key, "names \"" + name + "\", which is not a named physics layer");
  return layer;
}

LayerNames ReadLayerNames(const DesignerData& data) {
  const DesignerData layers = data.Section("layers");
  LayerNames names;
  // A new LayerNames already calls layer 0 "Default"; left there, a file giving 0 to another name
  // would be refused as taken.
  names.Clear();
  for (const auto& [name, _] : layers.Json().items()) {
    const std::string key = "layers." + name;
    const int layer = layers.Int(name);
    if (name.empty()) Fail(data, key, "is an empty name; a layer needs a name");
    if (!LayerCollisionMatrix::IsLayer(layer)) Fail(data, key, "is " + std::to_string(layer) + "; layers are 0 to 31");
    const std::string& taken = names.LayerToName(layer);
    // SetName would silently replace the earlier name, so two names for one number are caught
    // first.
    if (!taken.empty())
      Fail(data, key, "is " + std::to_string(layer) + ", which is already the layer \"" + taken + "\"");
    names.SetName(layer, name);
  }
  return names;
}

std::vector<std::pair<int, int>> ReadIgnoredPairs(const DesignerData& data, const LayerNames& names) {
  std::vector<std::pair<int, int>> pairs;
  if (!data.Has("ignoreCollisions")) return pairs;
  const std::vector<DesignerData> list = data.List("ignoreCollisions");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string key = "ignoreCollisions[" + std::to_string(i) + "]";
    const auto& pair = list[i].Json();
    // Checks the shape before indexing and converting, so a wrong entry is reported with its key
    // and content.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      Fail(data, key, "should be a pair of layer names [\"A\", \"B\"] but is " + pair.dump());
    int layers[2];
    for (size_t side = 0; side < 2; ++side) {
      const std::string name = pair[side].get<std::string>();
      // These names are not installed yet, so the lookup uses the set from the same file.
      layers[side] = names.NameToLayer(name);
      if (layers[side] < 0) Fail(data, key, "names \"" + name + "\", which is not one of 'layers'");
    }
    pairs.emplace_back(layers[0], layers[1]);
  }
  return pairs;
}

}  // namespace

void PhysicsLayerSettings::Apply(const DesignerData& data) {
  LayerNames names = ReadLayerNames(data);
  const std::vector<std::pair<int, int>> ignored = ReadIgnoredPairs(data, names);

  PhysicsWorld& world = Engine::Current().Module<PhysicsWorld>();
  world.Layers() = std::move(names);
  // Clears the pairs ignored earlier; the calls below only add to the matrix.
  world.ResetLayerCollisions();
  for (const auto& [a, b] : ignored) world.IgnoreLayerCollision(a, b, true);
}

int PhysicsLayerSettings::LayerAt(const DesignerData& data, std::string_view key) {
  return KnownLayer(data, std::string(key), data.String(key));
}

// Ors one bit per name: names on layers 8 and 9 give 768, and an empty list gives 0. Errors name
// the single element, such as layers[1].
int PhysicsLayerSettings::MaskAt(const DesignerData& data, std::string_view key) {
  int mask = 0;
  const std::vector<DesignerData> names = data.List(key);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string element = std::string(key) + "[" + std::to_string(i) + "]";
    if (!names[i].Json().is_string()) Fail(data, element, "should be a layer name but is " + names[i].Json().dump());
    mask |= Physics2D::LayerBit(KnownLayer(data, element, names[i].Json().get<std::string>()));
  }
  return mask;
}

}  // namespace engine
