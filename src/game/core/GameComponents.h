#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers every component class of the game that designer files may use. A new
// class declares its fields beside itself (HF_DESIGNER_FIELDS) and is added here.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
