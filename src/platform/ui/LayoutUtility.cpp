/*
 * Settles which of an object's components decides its layout sizes. Each query runs Resolve with a
 * different reader, so minimum, preferred and flexible sizes may come from different components.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// Example: a text of priority 0 gives 80 and a LayoutElement of priority 1 gives 50, so the result
// is 50. If the element holds -1 it is skipped and 80 stands. With no source at all, the fallback
// is returned.
template <class Read>
float Resolve(const RectTransform& rect, float fallback, Read read) {
  float best = fallback;
  int bestPriority = -1000000;
  for (const auto& component : rect.GetGameObject()->Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source) continue;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->Enabled())
      continue;
    const float value = read(*source);
    // Must come before the priority check, or an unset high-priority value would hide the lower
    // ones.
    if (value < 0) continue;
    const int priority = source->LayoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      best = value;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
  return Resolve(rect, 0.0f, [axis](const LayoutSource& s) { return s.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
  const float preferred = Resolve(rect, 0.0f, [axis](const LayoutSource& s) { return s.PreferredSize(axis); });
  // A preferred size is never below the minimum, even when they come from different sources.
  return std::max(MinSize(rect, axis), preferred);
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
  return Resolve(rect, 0.0f, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
}

// A disabled LayoutElement does not take its object out of the layout.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  const auto* element = rect.GetGameObject()->GetComponent<LayoutElement>();
  return element && element->Enabled() && element->IgnoreLayout();
}

}  // namespace engine
