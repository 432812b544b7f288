/*
 * Works out the sizes of an object from the layout sources among its components. ForEachSource
 * walks the components and hands each usable source to a callback, which offers its values to one
 * Resolved per size. Minimum, preferred and flexible size are settled separately, so different
 * components may decide each of them.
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
// One size: the highest priority that gives a value (>= 0) decides, the largest winning.
struct Resolved {
  float best = 0.0f;
  int bestPriority = -1000000;
  void Offer(float value, int priority) {
    // A negative value means no opinion and leaves the size to lower priorities: offers of 50 at
    // priority 0, 30 at 1 and -1 at 2 end in 30.
    if (value < 0) return;
    if (priority > bestPriority) {
      bestPriority = priority;
      best = value;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
};

// Calls `read` with each enabled layout source of the object.
template <class Read>
void ForEachSource(const RectTransform& rect, Read read) {
  for (const auto& component : rect.GetGameObject()->Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source) continue;
    // A source that is not a Behaviour has no enabled state to check and takes part.
    if (const auto* behaviour = component->AsBehaviour(); behaviour && !behaviour->Enabled()) continue;
    read(*source);
  }
}
}  // namespace

LayoutUtility::Sizes LayoutUtility::SizesOf(const RectTransform& rect, int axis) {
  Resolved min, preferred, flexible;
  ForEachSource(rect, [&](const LayoutSource& s) {
    const int priority = s.LayoutPriority();
    min.Offer(s.MinSize(axis), priority);
    preferred.Offer(s.PreferredSize(axis), priority);
    flexible.Offer(s.FlexibleSize(axis), priority);
  });
  // The preferred size is never below the minimum: 80 and 50 give 80.
  return {min.best, std::max(min.best, preferred.best), flexible.best};
}

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
  Resolved min;
  ForEachSource(rect, [&](const LayoutSource& s) { min.Offer(s.MinSize(axis), s.LayoutPriority()); });
  return min.best;
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
  // The minimum is read here too, to keep the same lower bound as SizesOf.
  Resolved min, preferred;
  ForEachSource(rect, [&](const LayoutSource& s) {
    min.Offer(s.MinSize(axis), s.LayoutPriority());
    preferred.Offer(s.PreferredSize(axis), s.LayoutPriority());
  });
  return std::max(min.best, preferred.best);
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
  Resolved flexible;
  ForEachSource(rect, [&](const LayoutSource& s) { flexible.Offer(s.FlexibleSize(axis), s.LayoutPriority()); });
  return flexible.best;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  const auto* element = rect.GetGameObject()->GetComponent<LayoutElement>();
  // A disabled LayoutElement does not take its object out of the layout.
  return element && element->Enabled() && element->IgnoreLayout();
}

}  // namespace engine
