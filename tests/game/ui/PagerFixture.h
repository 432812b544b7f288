/*
 * Sets up a paged scroll view for tests and gives them ways to drive it and read the outcome.
 * SetUp prepares the log, sound and canvas; a test then calls Build, which creates the view, its
 * pages and its buttons and passes them to ConfigurePager for wiring. Swipe plays a finger through
 * the event system, and Clicks, LogCount, ContentX and Page report what came of it. ContentX and
 * Page need Build to have run, because the content pointer is null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/audio/AssetController.h"
#include "game/audio/AudioController.h"
#include "game/debug/DebugFile.h"
#include "game/ui/UIScrollRectSnapScroll.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/DesignerFields.h"
#include "support/EngineFixture.h"

namespace ui_test {

// A pager on a screen-space canvas of the headless 450 x 800 screen at a scale factor of
// 1 (canvas units are pixels, the centre is (225, 400)): a scroll view of the given size
// in the middle with `pages` empty pages, previous and next buttons each with a faded
// child image and label, the sound controllers (clicks are recorded) and the log file.
class PagerFixture : public testing_support::EngineFixture {
 protected:
  struct PagerSetup {
    int pages = 5;
    // Also the size of the content and of each page, so one page fills the view exactly.
    engine::Vector2 viewSize{320.0f, 200.0f};
    bool horizontal = true;
    bool vertical = false;
    // Takes effect only when buttons is true, since ConfigurePager returns before setting it
    // otherwise.
    game::UIScrollRectSnapScroll::ChildType childType = game::UIScrollRectSnapScroll::ChildType::Image;
    bool buttons = true;
  };

  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject::DontDestroyOnLoad(debug);
    testing_support::SetFields(*debug->AddComponent<game::DebugFile>(), R"({"_maxMessages": 200})");
    // Clicks reads the recorded plays, so recording is switched on before the test can press
    // anything.
    Engine().Module<engine::AudioSystem>().SetRecordingPlays(true);
    engine::GameObject::Create("Asset Controller")->AddComponent<game::AssetController>();
    engine::GameObject* audio = engine::GameObject::Create("Audio Controller");
    audio->AddComponent<engine::AudioListener>();
    audio->AddComponent<game::AudioController>();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    _canvasRect = static_cast<engine::RectTransform*>(canvas->GetTransform());
    engine::Canvas::ForceUpdateCanvases();
    // Short drags count: a finger that moves one pixel is dragging.
    engine::EventSystem::Current()->SetDragThreshold(1.0f);
  }

  // The cast holds because the object is created with a RectTransform as its transform. Position
  // and size are in canvas units.
  engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  // The child image and label are handed back through the two reference parameters, so that
  // ConfigurePager can later point the pager's fields at them. The caption sits 30 units from the
  // button's centre; with half heights of 20 and 10 it just touches the button's edge without
  // covering it.
  engine::Button* MakePageButton(const std::string& name, engine::Vector2 position, engine::Image*& childImage,
                                 engine::Text*& childText) {
    engine::RectTransform* rect = MakeRect(name, _canvasRect, position, {40, 40});
    rect->GetGameObject()->AddComponent<engine::Image>();
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    childImage = MakeRect(name + " Arrow", rect, {}, {20, 20})->GetGameObject()->AddComponent<engine::Image>();
    childText = MakeRect(name + " Caption", rect, {0, -30}, {60, 20})->GetGameObject()->AddComponent<engine::Text>();
    childText->SetText(name);
    return button;
  }

  // Builds the pager inactive and wakes it whole, as a scene does.
  game::UIScrollRectSnapScroll* Build(const PagerSetup& setup) {
    engine::RectTransform* view = MakeRect("Scroll View", _canvasRect, {}, setup.viewSize);
    // Switched off before the components go on, so the pager doesn't wake while its content,
    // buttons and fields are still unset.
    view->GetGameObject()->SetActive(false);
    view->GetGameObject()->AddComponent<engine::Image>();  // catches the finger
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    _content = MakeRect("Content", view, {}, setup.viewSize);
    // The pages are created in index order, which Page relies on, and all start at the same
    // position.
    for (int i = 0; i < setup.pages; ++i) MakeRect("Page " + std::to_string(i), _content, {}, setup.viewSize);
    _scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    _scroll->SetContent(_content);
    _scroll->SetHorizontal(setup.horizontal);
    _scroll->SetVertical(setup.vertical);
    // With inertia off the content doesn't coast on after the finger lifts, so it can't blur where
    // the pager takes it.
    _scroll->SetInertia(false);
    _pager = view->GetGameObject()->AddComponent<game::UIScrollRectSnapScroll>();
    // Without buttons, the button, image and label pointers stay null. With them, the buttons sit
    // 300 units off the centre, well clear of the default view, which reaches 100.
    if (setup.buttons) {
      _previous = MakePageButton("Previous Page Button", {-150, -300}, _previousImage, _previousText);
      _next = MakePageButton("Next Page Button", {150, -300}, _nextImage, _nextText);
    }
    // The fields must be in place before the view is switched on in the next step, as that is when
    // the pager wakes.
    ConfigurePager(setup);
    view->GetGameObject()->SetActive(true);
    return _pager;
  }

  void ConfigurePager(const PagerSetup& setup) {
    // Leaves before the button pointers are used, as they are null in this case.
    if (!setup.buttons) return;
    // The listeners capture this raw pointer, so the pager has to outlive any click on the
    // buttons.
    game::UIScrollRectSnapScroll* pager = _pager;
    _previous->OnClick().AddListener([pager] { pager->PreviousPage(); });
    _next->OnClick().AddListener([pager] { pager->NextPage(); });
    using testing_support::PathOf;
    // References are given as paths to objects and the child type by its enum name, so the buttons
    // and their children must already exist.
    testing_support::SetFieldValues(*_pager, {{"_previousPageButton", PathOf(_previous)},
                                              {"_nextPageButton", PathOf(_next)},
                                              {"_childType", engine::EnumName(setup.childType)},
                                              {"_previousPageButtonChildImage", PathOf(_previousImage)},
                                              {"_nextPageButtonChildImage", PathOf(_nextImage)},
                                              {"_previousPageButtonChildText", PathOf(_previousText)},
                                              {"_nextPageButtonChildText", PathOf(_nextText)}});
  }

  // A finger on the view's centre that starts dragging, holds for `seconds`, moves
  // `distance` units to the left (negative: to the right) and lets go.
  void Swipe(float distance, double seconds) {
    auto& events = *engine::EventSystem::Current();
    const engine::Vector2 start{225, 400};
    events.InjectPointer(engine::EventSystem::PointerPhase::Down, start);
    // Moves one pixel to the left, just enough to begin the drag before the hold.
    events.InjectPointer(engine::EventSystem::PointerPhase::Move, start - engine::Vector2{1, 0});
    // The hold is a single frame lasting the given time, so a slow swipe needs no more frames than
    // a quick one.
    Step(1, seconds);
    // The opening pixel is added on top of the distance. Swipe(100, 0.2) goes down at x = 225,
    // drags from 224 and lifts at 124; Swipe(-100, 0.2) lifts at 324.
    const engine::Vector2 end = start - engine::Vector2{1 + distance, 0};
    events.InjectPointer(engine::EventSystem::PointerPhase::Move, end);
    // No frame runs after the finger lifts, so the caller has to step before looking at where the
    // content settles.
    events.InjectPointer(engine::EventSystem::PointerPhase::Up, end);
  }

  int Clicks() {
    // Counts over the whole recorded list, which nothing here clears, so a test after one action's
    // clicks should compare the counts before and after.
    int clicks = 0;
    for (const engine::AudioPlayRecord& play : Engine().Module<engine::AudioSystem>().RecordedPlays())
      clicks += play.clip == "ButtonClick" ? 1 : 0;
    return clicks;
  }

  // Counts the log lines that end with the message, so whatever stands before it on the line
  // doesn't matter. A longer message with the same ending counts too, and a missing file gives 0.
  int LogCount(const std::string& message) const {
    std::ifstream in(std::filesystem::path(engine::Application::PersistentDataPath()) / "Debug.dat");
    int count = 0;
    // The length check comes first because the start position is a subtraction of unsigned sizes:
    // a 20-character line and a 6-character message compare from 14, but a shorter line would wrap
    // round and make compare throw.
    for (std::string line; std::getline(in, line);)
      if (line.size() >= message.size() && line.compare(line.size() - message.size(), message.size(), message) == 0)
        ++count;
    return count;
  }

  float ContentX() const { return _content->AnchoredPosition().x; }
  // The index runs from 0 to the number of pages less one and isn't checked.
  engine::RectTransform* Page(int i) const {
    return static_cast<engine::RectTransform*>(_content->Children()[static_cast<size_t>(i)]);
  }

  // Plain pointers to objects in the scene; the fixture never deletes them. SetUp fills the canvas
  // pointer and Build the others.
  engine::RectTransform* _canvasRect = nullptr;
  engine::RectTransform* _content = nullptr;
  engine::ScrollRect* _scroll = nullptr;
  game::UIScrollRectSnapScroll* _pager = nullptr;
  engine::Button* _previous = nullptr;
  engine::Button* _next = nullptr;
  engine::Image* _previousImage = nullptr;
  engine::Image* _nextImage = nullptr;
  engine::Text* _previousText = nullptr;
  engine::Text* _nextText = nullptr;
};

}  // namespace ui_test
