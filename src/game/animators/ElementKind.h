#pragma once

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// How a log line names a component an animator looks for on its object ("needs an image
// on its object"). Specialised for each kind of component the animators tween.
template <class Component>
constexpr const char* ElementKind = "its component";
template <>
inline constexpr const char* ElementKind<engine::Image> = "an image";
template <>
inline constexpr const char* ElementKind<engine::Text> = "a text label";

}  // namespace game
