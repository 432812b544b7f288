/*
 * Fills a registry with the engine's component classes, so designer files can use them by type
 * name. Each call builds a ComponentType from the class's own declarations, unless the class is
 * already registered.
 */
#include "platform/scene/EngineComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/PersistentObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIParticleRenderer.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WebView.h"

namespace engine {

// Uses only the registry passed in: Global() calls this while its static is still being built, so
// calling Global() from here would re-enter that initialisation.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // A class listed here must derive from Component, be default-constructible and supply
  // DesignerTypeName and DeclareFields. NameList follows the sorted map, not this order.
  registry.Register<AudioListener>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<Animator>();
  registry.Register<Camera>();
  registry.Register<ParticleSystem>();
  registry.Register<Canvas>();
  registry.Register<Slider>();
  registry.Register<SpriteRenderer>();
  registry.Register<Image>();
  registry.Register<WebView>();
  registry.Register<Text>();
  registry.Register<Button>();
  registry.Register<CanvasScaler>();
  registry.Register<ContentSizeFitter>();
  registry.Register<Dropdown>();
  registry.Register<InputField>();
  registry.Register<Toggle>();
  registry.Register<UIParticleRenderer>();
  registry.Register<RectMask2D>();
  registry.Register<ScrollRect>();
  registry.Register<PersistentObject>();
  // TypeOf matches a component's exact class, not a base, so each layout group needs its own
  // entry.
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
}

}  // namespace engine
