/*
 * Checks a progress bar's label text, fill, flash, colour and following of a target. Build writes
 * a small scene as JSON, loads it and keeps pointers to the view and its parts; the tests then
 * call the view, step frames of 0.01 s and read the parts. Amounts and label change within the
 * call, while fill and flash are read after a frame has run. The text formatting is also checked
 * on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DesignerFiles.h"
#include "game/pool/ProgressBarView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::ProgressBarView;
using TextType = ProgressBarView::BarTextType;

namespace {

// The fixture's bar colour, #1A4DE6.
const Color SourceBlue{0x1A / 255.0f, 0x4D / 255.0f, 0xE6 / 255.0f, 1.0f};

// A bar as a designer lays it out: the fill image, the image that takes the colour, a
// flash overlay and a label, with a red-to-green gradient and the other values at their
// defaults. `extra` adds fields to the view. Frames are 1/100 s.
class ProgressBarViewTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override { EngineFixture::SetUp(); }

  // The extra text is pasted directly behind the gradient inside the view's object, so it has to
  // begin with a comma, as in the test that switches gradient and text off.
  void Build(const std::string& extra = "") {
    // The fill and the colour are both pointed at the object named Bar, so _bar shows both. The
    // flash starts with an alpha of 0, which makes any visible flash the work of the view.
    const std::string scene = R"({"children": [{"name": "Progress Bar", "rect": {"sizeDelta": [2, 0.3]},
        "components": [{"type": "ProgressBarView", "_barImage": "Progress Bar/Bar", "_barFillImage": "Progress Bar/Bar",
          "_barFlashImage": "Progress Bar/Flash", "_barText": "Progress Bar/Label",
          "_barGradient": [{"time": 0, "color": "#FF0000"}, {"time": 1, "color": "#00FF00"}])" +
                              extra + R"(}],
        "children": [
          {"name": "Bar", "components": [{"type": "Image", "_type": "Filled", "_color": "#1A4DE6"}]},
          {"name": "Flash", "components": [{"type": "Image", "_color": "#FFFFFF00"}]},
          {"name": "Label", "components": [{"type": "Text"}]}]}]})";
    // The builder keeps its own copy of the scene text, so it does not depend on this function's
    // local string.
    Engine().Scenes().Register("Bar", {nullptr, [scene](Scene&) {
                                         app::DesignerFiles().BuildScene(nlohmann::ordered_json::parse(scene),
                                                                         "scenes/Bar.json");
                                       }});
    Engine().Scenes().LoadScene("Bar");
    // One frame runs before the parts are looked up. If the root is not there, the scene manager's
    // load error is printed as the reason.
    Step(1, 0.01);
    GameObject* root = GameObject::Find("Progress Bar");
    ASSERT_NE(root, nullptr) << Engine().Scenes().LastLoadError();
    _view = root->GetComponent<ProgressBarView>();
    _bar = GameObject::Find("Bar")->GetComponent<Image>();
    _flash = GameObject::Find("Flash")->GetComponent<Image>();
    _label = GameObject::Find("Label")->GetComponent<Text>();
  }

  // Adding 0.5 before the cut rounds to the nearest frame: 0.15 s gives 15.5, cut to 15 frames.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 100.0f + 0.5f), 0.01); }

  Image* _bar = nullptr;
  Image* _flash = nullptr;
  Text* _label = nullptr;
  ProgressBarView* _view = nullptr;
};

// The share is worked out in single precision and cut, not rounded. The float nearest to 0.53 is
// slightly below it, so times 100 it stays just under 53 and reads 52%; 59 of 100 reads 58% for
// the same reason. 40 of 80 is exactly one half and loses nothing.
TEST(ProgressBarTextTest, PercentagesAreCutFromSinglePrecisionAndEachFormReads) {
  struct Case {
    TextType type;
    int current, max;
    const char* text;
  };
  for (const Case& c : {
           Case{TextType::CurrentPercentage, 53, 100, "52%"}, Case{TextType::CurrentPercentage, 59, 100, "58%"},
           Case{TextType::CurrentPercentage, 1, 3, "33%"}, Case{TextType::CurrentPercentage, 2, 3, "66%"},
           Case{TextType::CurrentPercentage, 100, 100, "100%"}, Case{TextType::CurrentPercentage, 40, 80, "50%"},
           Case{TextType::CurrentPercentageAndTotalPercentage, 40, 80, "50/100"},
           Case{TextType::CurrentAmount, 40, 80, "40"}, Case{TextType::CurrentAmountAndMaxAmount, 40, 80, "40/80"},
           Case{TextType::CurrentPercentage, 150, 100, "150%"},                       // not limited
           Case{TextType::CurrentPercentage, -1, 3, "-33%"},                          // cut toward zero
           Case{TextType::CurrentAmountAndMaxAmount, 12345, 100000, "12345/100000"},  // no grouping
       })
    EXPECT_EQ(ProgressBarView::BarText(c.type, c.current, c.max), c.text) << c.current << "/" << c.max;
}

// Fill and flash both run for 0.15 s from the update, while label, percentage and gradient colour
// jump to the new value. The gradient runs from red to green, so at 0.25 it gives 0.75 red and
// 0.25 green.
TEST_F(ProgressBarViewTest, AnUpdateFillsOverItsDurationFlashesAndTakesTheGradientColour) {
  Build();
  EXPECT_FLOAT_EQ(_bar->FillAmount(), 1.0f) << "the fill on start";
  _view->UpdateProgressBar(25, 100);
  EXPECT_EQ(_label->GetText(), "25%");
  EXPECT_FLOAT_EQ(_view->BarPercentage(), 0.25f);
  Step(1, 0.01);
  EXPECT_FLOAT_EQ(_flash->GetColor().a, 1.0f - 0.01f / 0.15f) << "jumped to 1, fading";
  EXPECT_FLOAT_EQ(_bar->GetColor().r, 0.75f) << "the gradient's colour at 0.25, at once";
  EXPECT_FLOAT_EQ(_bar->GetColor().g, 0.25f);
  Step(5, 0.01);  // 0.06 s: 40% of the way, linear
  // Six frames have run since the update, 0.06 of 0.15 s. The fill has covered 40% of the way from
  // 1 to 0.25, which is 1 - 0.3 = 0.7, and the flash has lost 40% of its alpha.
  EXPECT_NEAR(_bar->FillAmount(), 1.0f - 0.75f * 0.4f, 1e-4f);
  EXPECT_NEAR(_flash->GetColor().a, 0.6f, 1e-4f);
  // Brings the total to 0.16 s, just past the end, where both must rest exactly on their final
  // values.
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(_bar->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(_flash->GetColor().a, 0.0f);
}

// Setup is for showing a starting value: the fill is there after one frame and nothing flashes.
// This must hold for that call alone and not switch off the animation of later updates.
TEST_F(ProgressBarViewTest, SetupJumpsWithoutAFlashAndTheNextUpdateFlashesAgain) {
  Build();
  _view->SetupProgressBar(10, 20);
  Step(1, 0.01);
  EXPECT_FLOAT_EQ(_bar->FillAmount(), 0.5f) << "half full at once";
  EXPECT_FLOAT_EQ(_flash->GetColor().a, 0.0f) << "no flash";
  EXPECT_EQ(_view->CurrentBarAmount(), 10);
  EXPECT_EQ(_view->MaxBarAmount(), 20);

  _view->UpdateProgressBar(20, 20);
  Step(1, 0.01);
  EXPECT_GT(_flash->GetColor().a, 0.9f) << "the designer's flash is back";
  // One frame of 0.15 s takes the fill from 0.5 to about 0.53, so staying under 0.6 rules out
  // another jump.
  EXPECT_LT(_bar->FillAmount(), 0.6f) << "and the designer's fill duration";
  StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(_bar->FillAmount(), 1.0f);
}

TEST_F(ProgressBarViewTest, WithoutGradientOrTextTheBarKeepsItsColourAndAnEmptyLabel) {
  Build(R"(, "_barGradientEnabled": false, "_barTextEnabled": false)");
  _label->SetText("old");
  // Red here is neither the designer's blue nor a gradient colour. Going back to blue shows that
  // the view puts back the colour it stored at creation and does not simply leave the image alone.
  _bar->SetColor({1.0f, 0.0f, 0.0f, 1.0f});  // the source colour was taken at creation
  _view->UpdateProgressBar(3, 4);
  Step(1, 0.01);
  EXPECT_EQ(_label->GetText(), "");
  EXPECT_EQ(_bar->GetColor(), SourceBlue);
}

// A share of zero cannot be worked out, so the whole call is dropped: amounts, label and fill all
// stay at 30 of 60. The 20 frames outlast the 0.15 s fill, so an animation started by mistake
// would show.
TEST_F(ProgressBarViewTest, AMaximumOfZeroIsRefusedAndTheBarKeepsItsValue) {
  Build();
  _view->SetupProgressBar(30, 60);
  Step(1, 0.01);
  _view->UpdateProgressBar(5, 0);
  Step(20, 0.01);
  EXPECT_EQ(_view->CurrentBarAmount(), 30);
  EXPECT_EQ(_view->MaxBarAmount(), 60);
  EXPECT_FLOAT_EQ(_bar->FillAmount(), 0.5f);
  EXPECT_EQ(_label->GetText(), "50%");
}

TEST_F(ProgressBarViewTest, EachPresetAnimatesToItsShareOfAHundred) {
  Build();
  // Lambdas rather than pointers to members: a call through a member pointer trips the
  // undefined-behaviour checker's alignment test on this compiler.
  const std::function<void(ProgressBarView&)> presets[] = {[](ProgressBarView& v) { v.SetProgressBarTo0Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo10Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo20Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo30Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo40Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo50Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo60Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo70Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo80Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo90Percent(); },
                                                           [](ProgressBarView& v) { v.SetProgressBarTo100Percent(); }};
  int expected = 0;
  // The presets stand in rising order, so the expected amount grows by 10 from 0 to 100. The
  // amounts are read straight after each call, with no frame between.
  for (const auto& preset : presets) {
    preset(*_view);
    EXPECT_EQ(_view->CurrentBarAmount(), expected);
    EXPECT_EQ(_view->MaxBarAmount(), 100);
    expected += 10;
  }
}

// The bar is placed at the target's position plus the offset, here (-1, 2) + (0, 1) = (-1, 3), and
// again after the target has moved. Without a target, or with following switched off, it is left
// where it stands.
TEST_F(ProgressBarViewTest, AFollowedTargetKeepsTheBarAtItsOffsetEveryFrame) {
  Build();
  Transform* own = _view->GetTransform();
  own->SetPosition({5.0f, 5.0f, 0.0f});
  Step(3, 0.01);
  EXPECT_EQ(own->Position(), (Vector3{5.0f, 5.0f, 0.0f})) << "no target: the bar stays";

  GameObject* hive = GameObject::Create("Hive");
  hive->GetTransform()->SetPosition({-1.0f, 2.0f, 0.0f});
  _view->SetFollowTargetTargetTransform(hive->GetTransform());
  _view->SetFollowTargetTargetBufferPosition({0.0f, 1.0f, 0.0f});
  Step(1, 0.01);
  EXPECT_EQ(own->Position(), (Vector3{-1.0f, 3.0f, 0.0f}));
  hive->GetTransform()->SetPosition({2.0f, -1.0f, 0.0f});
  Step(1, 0.01);
  EXPECT_EQ(own->Position(), (Vector3{2.0f, 0.0f, 0.0f}));

  _view->SetFollowTargetEnabled(false);
  hive->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
  Step(1, 0.01);
  EXPECT_EQ(own->Position(), (Vector3{2.0f, 0.0f, 0.0f})) << "switched off: left where it was";

  _view->SetFollowTargetEnabled(true);
  GameObject::Destroy(hive);
  Step(2, 0.01);
  // The hive's last position (0, 0) plus the offset gives (0, 1). The bar still takes that place
  // after following is switched on again, and keeps it once the hive is gone.
  EXPECT_EQ(own->Position(), (Vector3{0.0f, 1.0f, 0.0f})) << "a target that is gone is no target";
}

}  // namespace
