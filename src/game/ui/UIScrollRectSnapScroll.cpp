/*
 * Lays the children of a scroll view's content out as view-sized pages and glides the content to
 * one of them. Awake counts and places the pages and records for each the content position that
 * centres it; a button, a swipe or a call then picks an index, which LerpToPage or
 * SetPageNoAnimation turns into a position. A glide is only a target and the _lerp flag, which
 * Update works off frame by frame and a new drag cancels. _currentPage changes as soon as a page
 * is chosen, so it can be ahead of what the view shows.
 */
#include "game/ui/UIScrollRectSnapScroll.h"

#include <algorithm>
#include <cmath>

#include "game/audio/AudioController.h"
#include "game/debug/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
// Closer than half a canvas unit to the page, the snap lands on it.
constexpr float SnapFinishSqrDistance = 0.25f;
}  // namespace

void UIScrollRectSnapScroll::DeclareFields(engine::Fields<UIScrollRectSnapScroll>& fields) {
  using S = UIScrollRectSnapScroll;
  HF_FIELD(_startPage).Min(0);
  HF_FIELD(_fastSwipeThresholdTime).Min(0);
  HF_FIELD(_fastSwipeThresholdDistance).Min(0);
  HF_FIELD(_decelerationRate).Min(0);
  HF_FIELD(_previousPageButton);
  HF_FIELD(_nextPageButton);
  HF_FIELD(_childType);
  HF_FIELD(_previousPageButtonChildImage);
  HF_FIELD(_nextPageButtonChildImage);
  HF_FIELD(_previousPageButtonChildText);
  HF_FIELD(_nextPageButtonChildText);
  HF_FIELD(_childFadeAmount).Range(0, 1);
  fields.Action("NextPage", &S::NextPage);
  fields.Action("PreviousPage", &S::PreviousPage);
  fields.Action("SetPage", &S::SetPage);
  fields.Action("FirstPageNoAnimation", &S::FirstPageNoAnimation);
  fields.Action("LastPageNoAnimation", &S::LastPageNoAnimation);
}

void UIScrollRectSnapScroll::Awake() {
  engine::ScrollRect* scrollRect = GetComponent<engine::ScrollRect>();
  _scrollRect = scrollRect;
  _scrollRectRectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
  _containerRectTransform = scrollRect ? scrollRect->Content() : nullptr;
  // Leaving here keeps the page count at 0 and the position list empty, and that is what makes the
  // paging methods do nothing or refuse later.
  if (!scrollRect || !_containerRectTransform || !_scrollRectRectTransform) {
    Debug::LogError("UIScrollRectSnapScroll - \"" + GetGameObject()->Name() +
                    "\" needs a scroll view with its content on its own rectangle; it does not page");
    return;
  }
  _pageCount = static_cast<int>(_containerRectTransform->Children().size());

  _horizontal = scrollRect->Horizontal() && !scrollRect->Vertical();
  // Equality covers both cases without a single direction: both on and both off end up horizontal.
  if (scrollRect->Horizontal() == scrollRect->Vertical()) {
    Debug::Log("Do not set both horizontal and vertical direction, choose only one. Defaulting to horizontal.");
    _horizontal = true;
  }

  _lerp = false;
  // Positions come first: LerpToPage reads the list that LayoutPages fills and returns at once
  // while it is empty. It also clamps, so a start page of 9 with 3 pages opens on page 2.
  LayoutPages();
  if (_pageCount > 0) LerpToPage(_startPage);
  ButtonPageCheck();
}

// Pages of whole canvas units side by side, centred on the view; each page's snap target
// is the content position that brings it to the centre.
void UIScrollRectSnapScroll::LayoutPages() {
  engine::RectTransform* content = _containerRectTransform.Get();
  const engine::Vector2 viewSize = _scrollRectRectTransform->Size();
  // Sizes are cut to whole units, so a view 800.6 wide gives pages 800 wide.
  const int width = static_cast<int>(viewSize.x);
  const int height = static_cast<int>(viewSize.y);
  const int count = _pageCount;
  _pagePositionList.clear();
  _pagePositionList.reserve(static_cast<size_t>(count));

  if (_horizontal) {
    _fastSwipeThresholdMaxLimit = width;
    const int contentWidth = width * count;
    content->SetSizeDelta({static_cast<float>(contentWidth), 0.0f});
    content->SetAnchoredPosition({static_cast<float>(contentWidth / 2), 0.0f});
    for (int i = 0; i < count; ++i) {
      // For a width of 800 and 3 pages the content is 2400 wide and x runs -800, 0, 800. The
      // targets are the negatives, 800, 0, -800, since the content has to move against the page's
      // offset to centre it.
      const int x = width / 2 - contentWidth / 2 + i * width;
      // A child that is not a rectangle is left where it stands, but its target is still recorded,
      // so list index and child index stay equal.
      if (auto* page = dynamic_cast<engine::RectTransform*>(content->Children()[static_cast<size_t>(i)]))
        page->SetAnchoredPosition({static_cast<float>(x), 0.0f});
      _pagePositionList.push_back({static_cast<float>(-x), 0.0f});
    }
  } else {
    _fastSwipeThresholdMaxLimit = height;
    const int contentHeight = height * count;
    content->SetSizeDelta({0.0f, static_cast<float>(contentHeight)});
    content->SetAnchoredPosition({0.0f, static_cast<float>(contentHeight / 2)});
    for (int i = 0; i < count; ++i) {
      // Page 0 gets the largest y and later pages go down from it: at height 600 with 3 pages y
      // runs 600, 0, -600 and the targets -600, 0, 600.
      const int y = contentHeight / 2 - height / 2 - i * height;
      if (auto* page = dynamic_cast<engine::RectTransform*>(content->Children()[static_cast<size_t>(i)]))
        page->SetAnchoredPosition({0.0f, static_cast<float>(y)});
      _pagePositionList.push_back({0.0f, static_cast<float>(-y)});
    }
  }
}

void UIScrollRectSnapScroll::Update() {
  if (!_lerp) return;
  engine::RectTransform* content = _containerRectTransform.Get();
  if (!content) {
    _lerp = false;
    return;
  }
  // Each frame covers a share of the way left: at the default rate of 25 and a frame of 0.02 s t
  // is 0.5, so 800 units left become 400, then 200. From 0.04 s a frame the clamp makes it land in
  // one step.
  const float t = engine::Mathf::Clamp01(_decelerationRate * engine::Time::DeltaTime());
  const engine::Vector2 position = engine::Vector2::Lerp(content->AnchoredPosition(), _lerpTo, t);
  content->SetAnchoredPosition(position);
  if ((position - _lerpTo).SqrMagnitude() < SnapFinishSqrDistance) {
    // A share of the rest never quite arrives, so the end is set exactly. Clearing the velocity
    // keeps the scroll view from carrying the content off the page again.
    content->SetAnchoredPosition(_lerpTo);
    _lerp = false;
    if (engine::ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->SetVelocity(engine::Vector2::Zero());
  }
}

void UIScrollRectSnapScroll::LerpToPage(int index) {
  // Also keeps std::clamp from being given the range 0 to -1, which is undefined.
  if (_pagePositionList.empty()) return;
  index = std::clamp(index, 0, _pageCount - 1);
  _lerpTo = _pagePositionList[static_cast<size_t>(index)];
  _lerp = true;
  _currentPage = index;
}

void UIScrollRectSnapScroll::SetPage(int index) {
  PlayClick();
  LerpToPage(index);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::NextPage() {
  PlayClick();
  LerpToPage(_currentPage + 1);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::PreviousPage() {
  PlayClick();
  LerpToPage(_currentPage - 1);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::SetPageNoAnimation(int index) {
  if (index < 0 || index >= _pageCount) {
    // Callers keep within the pages; a page that is not there would be read past the list.
    Debug::LogError("UIScrollRectSnapScroll - \"" + GetGameObject()->Name() + "\" has no page " +
                    std::to_string(index) + "; it stays on page " + std::to_string(_currentPage));
    return;
  }
  _currentPage = index;
  if (engine::RectTransform* content = _containerRectTransform.Get())
    content->SetAnchoredPosition(_pagePositionList[static_cast<size_t>(index)]);
  // A glide still under way would pull the content back to its old target on the next Update.
  _lerp = false;
  if (engine::ScrollRect* scrollRect = _scrollRect.Get()) scrollRect->SetVelocity(engine::Vector2::Zero());
  ButtonPageCheck();
}

// On a pager without pages this asks for page 0 and LastPageNoAnimation for page -1; the range
// test turns both away with a log line.
void UIScrollRectSnapScroll::FirstPageNoAnimation() {
  SetPageNoAnimation(0);
  ButtonPageCheck();
}

void UIScrollRectSnapScroll::LastPageNoAnimation() {
  SetPageNoAnimation(_pageCount - 1);
  ButtonPageCheck();
}

engine::Vector2 UIScrollRectSnapScroll::ContentPosition() const {
  const engine::RectTransform* content = _containerRectTransform.Get();
  return content ? content->AnchoredPosition() : engine::Vector2::Zero();
}

void UIScrollRectSnapScroll::OnBeginDrag(engine::PointerEventData&) {
  _dragging = false;
  // Otherwise Update would go on pulling the content to the old target during the drag.
  _lerp = false;
}

void UIScrollRectSnapScroll::OnDrag(engine::PointerEventData&) {
  // Only the first move of a drag sets the start time and place that OnEndDrag measures from.
  if (_dragging) return;
  _dragging = true;
  _timeStamp = engine::Time::RealtimeSinceStartup();
  _startPosition = ContentPosition();
}

void UIScrollRectSnapScroll::OnEndDrag(engine::PointerEventData&) {
  // A drag that never moved the content has nothing to measure: it settles where it is.
  if (!_dragging) {
    LerpToPage(NearestPage());
    return;
  }
  const engine::Vector2 position = ContentPosition();
  // Positive means forwards on either axis. With the targets worked out in LayoutPages, content
  // going from 800 to 700 gives 100 across, and content going from -600 to -500 gives 100 upright.
  const float distance = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
  const double elapsed = engine::Time::RealtimeSinceStartup() - _timeStamp;
  // Both distance limits are exclusive: with the default of 3 and a view 800 wide, 100 units can
  // turn a page, while 3 or 800 settle on the nearest one. The turn counts from _currentPage, not
  // from where the content has got to.
  const bool fastSwipe = elapsed < _fastSwipeThresholdTime &&
                         std::fabs(distance) > static_cast<float>(_fastSwipeThresholdDistance) &&
                         std::fabs(distance) < static_cast<float>(_fastSwipeThresholdMaxLimit);
  if (fastSwipe) {
    if (distance > 0)
      NextPage();
    else
      PreviousPage();
  } else {
    LerpToPage(NearestPage());
  }
  _dragging = false;
}

int UIScrollRectSnapScroll::NearestPage() const {
  if (_pagePositionList.empty()) return _currentPage;
  const engine::Vector2 position = ContentPosition();
  int nearest = 0;
  float best = (_pagePositionList[0] - position).SqrMagnitude();
  for (size_t i = 1; i < _pagePositionList.size(); ++i) {
    const float distance = (_pagePositionList[i] - position).SqrMagnitude();
    // Strictly nearer, so a tie keeps the earlier page: content at 400 is equally far from the
    // targets 800 and 0 and stays with page 0.
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

void UIScrollRectSnapScroll::ButtonPageCheck() {
  engine::Button* previous = _previousPageButton.Get();
  engine::Button* next = _nextPageButton.Get();
  // The buttons are handled as a pair; with either one unset, neither is touched.
  if (!previous || !next) return;
  SetButtonState(previous, _previousPageButtonChildImage.Get(), _previousPageButtonChildText.Get(), _currentPage != 0);
  SetButtonState(next, _nextPageButtonChildImage.Get(), _nextPageButtonChildText.Get(), _currentPage + 1 != _pageCount);
}

void UIScrollRectSnapScroll::SetButtonState(engine::Button* button, engine::Image* childImage, engine::Text* childText,
                                            bool interactable) const {
  button->SetInteractable(interactable);
  const float alpha = interactable ? 1.0f : _childFadeAmount;
  engine::Graphic* child = nullptr;
  // Only the kind of child chosen by _childType is faded, and an unset one is skipped. The fade
  // has no duration, so the alpha jumps to 1 or to _childFadeAmount.
  if (_childType == ChildType::Text)
    child = childText;
  else
    child = childImage;
  if (child) engine::Tweens::Fade(child, alpha, 0.0f).SetUpdate(true);
}

void UIScrollRectSnapScroll::PlayClick() const {
  if (AudioController* audio = AudioController::Instance())
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
}

}  // namespace game
