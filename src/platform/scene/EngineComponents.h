#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own component classes (cameras, sprites, colliders, widgets...).
// The global registry does this when it is first used.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
