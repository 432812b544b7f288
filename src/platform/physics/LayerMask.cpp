/*
 * Static front for the layer names held by the current engine's PhysicsWorld, so each call needs a
 * current engine and sees that engine's names.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

LayerNames& Names() { return Engine::Current().Module<PhysicsWorld>().Layers(); }

template <class Names>
int MaskOf(const Names& names) {
  int mask = 0;
  // An unknown name gives -1, for which LayerBit returns 0. Layers 8 and 9 give 256 | 512 = 768.
  for (const auto& name : names) mask |= Physics2D::LayerBit(LayerMask::NameToLayer(name));
  return mask;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Names().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Names().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

int LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

bool LayerMask::SetLayerName(int layer, std::string_view name) { return Names().SetName(layer, name); }

}  // namespace engine
