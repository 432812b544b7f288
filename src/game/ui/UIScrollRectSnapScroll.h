#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Fields.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

// Turns the scroll view on its own object into a pager. The children of the scroll
// view's content are pages exactly one view wide (or high); a drag that ends snaps to the
// nearest page, a quick short swipe turns one page, and the optional previous and next
// buttons stop working and fade at the ends. The page count and the page positions are
// fixed when the pager is created, so whoever fills the content with pages does it
// before (the shop copies its page in its own creation, which runs first as the parent).
//
// The snap runs on game time and so waits while the game is paused; a drag is timed on
// real time.
class UIScrollRectSnapScroll : public engine::Cloneable<UIScrollRectSnapScroll, engine::Behaviour>,
                               public engine::BeginDragHandler,
                               public engine::DragHandler,
                               public engine::EndDragHandler {
 public:
  HF_DESIGNER_FIELDS(UIScrollRectSnapScroll);

  // What inside a page button fades when the button cannot be used.
  enum class ChildType { Image, Text };
  HF_DESCRIBE_NESTED_ENUM(ChildType, Image, Text)

  void Awake() override;
  void Update() override;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  int CurrentPage() const { return _currentPage; }
  int PageCount() const { return _pageCount; }
  bool Horizontal() const { return _horizontal; }
  // Snapping is under way.
  bool Snapping() const { return _lerp; }
  // Where the content stands on each page; index = page.
  const std::vector<engine::Vector2>& PagePositions() const { return _pagePositionList; }
  int FastSwipeThresholdMaxLimit() const { return _fastSwipeThresholdMaxLimit; }

  // With the click; the animated ones keep within the pages.
  void SetPage(int index);
  void NextPage();
  void PreviousPage();
  // At once and silently; `index` must be a page (0 .. page count - 1).
  void SetPageNoAnimation(int index);
  void FirstPageNoAnimation();
  void LastPageNoAnimation();
  bool OnFirstPage() const { return _currentPage == 0; }
  bool OnLastPage() const { return _currentPage + 1 == _pageCount; }
  // The previous button works except on the first page, the next one except on the
  // last; a button that cannot be used has its child faded.
  void ButtonPageCheck();

 private:
  void LayoutPages();
  void LerpToPage(int index);
  int NearestPage() const;
  void PlayClick() const;
  void SetButtonState(engine::Button* button, engine::Image* childImage, engine::Text* childText,
                      bool interactable) const;
  engine::Vector2 ContentPosition() const;

  int _startPage = 0;
  float _fastSwipeThresholdTime = 20.0f;
  int _fastSwipeThresholdDistance = 3;
  float _decelerationRate = 25.0f;
  engine::Ref<engine::Button> _previousPageButton;
  engine::Ref<engine::Button> _nextPageButton;
  ChildType _childType = ChildType::Image;
  engine::Ref<engine::Image> _previousPageButtonChildImage;
  engine::Ref<engine::Image> _nextPageButtonChildImage;
  engine::Ref<engine::Text> _previousPageButtonChildText;
  engine::Ref<engine::Text> _nextPageButtonChildText;
  float _childFadeAmount = 0.6f;

  int _fastSwipeThresholdMaxLimit = 0;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _scrollRectRectTransform;
  engine::Ref<engine::RectTransform> _containerRectTransform;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  engine::Vector2 _lerpTo;
  std::vector<engine::Vector2> _pagePositionList;
  bool _dragging = false;
  double _timeStamp = 0.0;
  engine::Vector2 _startPosition;
};

}  // namespace game
