#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Registers the scene "Widgets": every interface widget of the engine on one screen,
// live — buttons (one not interactable), labels with coloured rich text, a slider, a
// toggle, a closed and an open dropdown, an input field holding a year, a paging
// scroll view, timer-bar fills and a debug-style fitted panel. Started with
// `honeyflick --scene Widgets`.
void RegisterWidgetShowcase(engine::SceneManager& scenes);

}  // namespace app
