/*
 * Plays tweens of colours, fill amounts and rectangles and looks at the values partway and at the
 * end. Each test sets a start value, starts the tweens and then steps frames by hand, so nothing
 * depends on the real clock. Four frames make up 0.25 s, which puts two frames at the halfway
 * point. Most tweens are set to linear easing so that the middle values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;
using tween_test::TweenFixture;

class GraphicTweensTest : public TweenFixture {
 protected:
  // The object is created with a RectTransform as its transform. The static_cast depends on that,
  // as it checks nothing at run time.
  RectTransform* NewRect(const char* name = "Element") {
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name)->GetTransform());
  }
};

TEST_F(GraphicTweensTest, ColoursFadesAndFillsReachTheirTargets) {
  RectTransform* rect = NewRect();
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  image->SetColor({1, 0, 0, 1});
  image->SetImageType(Image::Type::Filled);
  image->SetFillAmount(1.0f);
  auto* label = NewRect("Label")->GetGameObject()->AddComponent<Text>();
  label->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();

  // Two tweens run on the same image without disturbing each other, since one drives the colour
  // and the other the fill. Halfway, red is 0.5, alpha is (1 + 0.5) / 2 = 0.75 and the fill is (1
  // + 0.25) / 2 = 0.625.
  Tweens::ColorTo(image, {0, 0, 1, 0.5f}, 0.25f).SetEase(Ease::Linear);
  Tweens::Fill(image, 0.25f, 0.25f).SetEase(Ease::Linear);
  Tweens::Fade(label, 0.0f, 0.25f).SetEase(Ease::Linear);
  Tweens::Fade(sprite, 0.5f, 0.25f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-5f);
  EXPECT_NEAR(image->GetColor().a, 0.75f, 1e-5f);
  EXPECT_NEAR(image->FillAmount(), 0.625f, 1e-5f);
  EXPECT_NEAR(label->GetColor().a, 0.5f, 1e-5f);
  Frames(2);
  // End values are compared exactly, so a tween has to land on its target and not on a sum of
  // small steps.
  EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(image->FillAmount(), 0.25f);
  EXPECT_EQ(label->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0}));  // the fade leaves the colour be
  EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 0.5f}));

  Tweens::ColorTo(sprite, Color::Red(), 0.125f);
  Frames(2);
  EXPECT_EQ(sprite->GetColor(), Color::Red());
}

TEST_F(GraphicTweensTest, AnchoredPositionAndSizeMoveTheRectangle) {
  RectTransform* content = NewRect();
  // The depth of 5 is there to show that the two-dimensional move leaves it alone.
  content->SetAnchoredPosition3D({0, -1000, 5});
  content->SetSizeDelta({100, 50});
  Tweens::AnchorMove(content, {0, 0}, 0.25f).SetEase(Ease::Linear);
  Tweens::Size(content, {200, 0}, 0.25f).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(content->AnchoredPosition().y, -500.0f, 1e-3f);
  EXPECT_NEAR(content->SizeDelta().x, 150.0f, 1e-3f);
  Frames(2);
  EXPECT_EQ(content->AnchoredPosition3D(), (Vector3{0, 0, 5}));  // depth unchanged
  EXPECT_EQ(content->SizeDelta(), (Vector2{200, 0}));

  // The three-dimensional move does take the depth along, from 5 to 0.
  Tweens::AnchorMove3D(content, {10, 20, 0}, 0.125f);
  Frames(2);
  EXPECT_EQ(content->AnchoredPosition3D(), (Vector3{10, 20, 0}));
}

TEST_F(GraphicTweensTest, ATweenOfARemovedImageStops) {
  RectTransform* rect = NewRect();
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  // Both tweens need eight frames, and 1 + 10 are stepped, so the move has time to finish.
  Tween fade = Tweens::Fade(image, 0.0f, 0.5f);
  Tween move = Tweens::AnchorMove(rect, {5, 5}, 0.5f);
  Frames(1);
  GameObject::Destroy(image);  // the component alone; its object stays
  Frames(10);
  // A handle may still be asked after its tween has ended; it then reports inactive.
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());  // the rectangle lived on: its tween played to the end
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{5, 5}));
}

}  // namespace
