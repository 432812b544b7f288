/*
 * Presses buttons by name through the event system and checks which one received the click. Each
 * button raises a counter owned by the test, and the fixture records the log so that a refused
 * press can be checked by its message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/LogStream.h"
#include "platform/ui/Button.h"

namespace {

using engine::Button;
using engine::RectTransform;

// Scripts press widgets by name, as a finger on what the player can see.
class ClickObjectTest : public ui_test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    _token = engine::LogStream::Subscribe(
        [this](engine::LogType, std::string_view message, std::string_view) { _messages.emplace_back(message); });
  }
  // Unsubscribes before the base teardown, because the log callback writes into this fixture's
  // message list.
  void TearDown() override {
    engine::LogStream::Unsubscribe(_token);
    UiFixture::TearDown();
  }
  // The listener keeps a reference to the counter, so the counter must live as long as the button
  // can be clicked.
  Button* MakeButton(const std::string& name, engine::Vector2 position, int& clicks) {
    RectTransform* rect = MakePanel(name, position, {100, 60});
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    button->OnClick().AddListener([&clicks] { ++clicks; });
    return button;
  }
  int _token = 0;
  std::vector<std::string> _messages;
};

TEST_F(ClickObjectTest, TheVisibleOneOfTwoWidgetsOfTheSameNameIsPressed) {
  int parked = 0, shown = 0;
  MakeButton("Yes Button", {0, -1000}, parked);  // a screen parked below the canvas
  MakeButton("Yes Button", {0, 0}, shown);
  Step();
  EXPECT_TRUE(Events().ClickObject("Yes Button"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(parked, 0);
}

TEST_F(ClickObjectTest, AWidgetOffTheScreenOrShrunkToNothingIsNotTappedAndTheRunSaysSo) {
  int clicks = 0;
  Button* button = MakeButton("OK Button", {0, -1000}, clicks);
  Step();
  EXPECT_FALSE(Events().ClickObject("OK Button"));
  button->GetRectTransform()->SetAnchoredPosition({0, 0});
  // Back at the centre but scaled to zero, the button has no area to hit, so position alone isn't
  // enough.
  button->GetRectTransform()->SetLocalScale({0, 0, 1});
  EXPECT_FALSE(Events().ClickObject("OK Button"));
  EXPECT_EQ(clicks, 0);
  // The subscription takes log lines of every type, so two messages means one for each refusal and
  // nothing else.
  ASSERT_EQ(_messages.size(), 2u);
  EXPECT_EQ(_messages[0],
            "Click \"OK Button\": no interactable widget of that name is visible on the screen, so nothing was "
            "tapped");
  button->GetRectTransform()->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(Events().ClickObject("OK Button"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
