/*
 * Checks that a change to a user interface redoes the layouts that depend on it, and no others.
 * The fixture builds a small tree of groups, texts and a fitter and lets it settle for two frames.
 * One test applies a change, steps a frame and compares the placement with that of a fresh copy,
 * whose layouts start from nothing. Another counts layouts through the UI module's running total.
 * PlacementOf and Difference turn two trees into sorted lists and name the first mismatch, so a
 * failure tells which rectangle was left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using engine::ContentSizeFitter;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::VerticalLayoutGroup;

// Everything a layout can be told to redo, in one small interface:
//
//   Holder          stretched over the canvas
//     Panel         hangs from the top-left corner; a vertical group sized by a fitter,
//       Line A      as the debug overlay's panels are
//       Line B
//       Icon        an image of its sprite's size, with a layout element asking nothing
//       Inner       a group of its own, sized by the panel's group
//         Inner Line
//     Column        the top half of the holder; a vertical group without a fitter
//       Note        a wrapped text, as tall as the column's width makes it
struct Tree {
  // Plain pointers into objects the engine holds: they are good until the holder is destroyed,
  // after which Build has to supply a new set.
  RectTransform *holder, *panel, *lineA, *lineB, *icon, *inner, *innerLine, *column, *note;
  VerticalLayoutGroup *panelGroup, *innerGroup, *columnGroup;
  ContentSizeFitter* panelFitter;
  Text *lineAText, *lineBText, *innerText, *noteText;
  engine::Image* iconImage;
  engine::LayoutElement* iconElement;
};

// Where a layout put a rectangle: everything a group or fitter sets.
struct Placed {
  // Used for sorting and pairing, so two rectangles in one tree must not share a name.
  std::string name;
  // The pivot is not recorded, so a changed pivot shows only through the position the group then
  // gives.
  Vector2 anchorMin, anchorMax, sizeDelta, anchoredPosition;
};

class LayoutRebuilderTest : public ui_test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    _tree = Build();
    // Lets the first layouts finish, so that a test starts from a settled tree and not from the
    // zero sizes Build gives.
    Step(2);
  }

  RectTransform* AddText(const std::string& name, RectTransform* parent, const std::string& text, bool wrap,
                         Text** made = nullptr) {
    // The size starts at zero because the group above is expected to set it.
    RectTransform* rect = MakeRect(name, {0, 0}, {0, 0}, parent);
    Text* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetWordWrapping(wrap);
    label->SetFontSize(12);
    label->SetText(text);
    // `made` may be left out by callers that have no use for the label itself.
    if (made) *made = label;
    return rect;
  }

  static VerticalLayoutGroup* AddGroup(RectTransform* rect, float padding, float spacing) {
    auto* group = rect->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding(padding);
    group->SetSpacing(spacing);
    return group;
  }

  Tree Build() {
    Tree t{};
    t.holder = MakeRect("Holder", {0, 0}, {0, 0});
    t.holder->Stretch();
    t.panel = MakeRect("Panel", {0, 0}, {0, 0}, t.holder);
    // Anchors and pivot share the top-left corner, so the panel grows right and down when the
    // fitter resizes it and its anchored position stays (0, 0).
    t.panel->SetAnchors({0, 1}, {0, 1});
    t.panel->SetPivot({0, 1});
    t.panel->SetAnchoredPosition({0, 0});
    t.panelGroup = AddGroup(t.panel, 2, 1);
    // The fitter takes the panel's size from what its group asks for, so a longer line has to pass
    // through both before the panel is right.
    t.panelFitter = t.panel->GetGameObject()->AddComponent<ContentSizeFitter>();
    t.panelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    t.panelFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    t.lineA = AddText("Line A", t.panel, "FPS: 60 [16.67 MS]", false, &t.lineAText);
    t.lineB = AddText("Line B", t.panel, "Log", false, &t.lineBText);
    t.icon = MakeRect("Icon", {0, 0}, {0, 0}, t.panel);
    t.iconImage = t.icon->GetGameObject()->AddComponent<engine::Image>();
    t.iconImage->SetSprite(engine::Sprite("ui/page_dot.svg"));
    // Added without any wishes, so that a later case can set one on an element that already
    // exists.
    t.iconElement = t.icon->GetGameObject()->AddComponent<engine::LayoutElement>();
    t.inner = MakeRect("Inner", {0, 0}, {0, 0}, t.panel);
    t.innerGroup = AddGroup(t.inner, 1, 0);
    t.innerLine = AddText("Inner Line", t.inner, "inner", false, &t.innerText);
    t.column = MakeRect("Column", {0, 0}, {0, 0}, t.holder);
    // The anchors span the holder's width and the size delta is zero, so the column gets narrower
    // with the holder and its note has to wrap again.
    t.column->SetAnchors({0, 0}, {1, 0.5f});
    t.column->SetSizeDelta({0, 0});
    t.column->SetAnchoredPosition({0, 0});
    t.columnGroup = AddGroup(t.column, 3, 2);
    // The column does not hand spare height to its note. The note keeps the height of its text,
    // and there is room left for the alignment case to move it.
    t.columnGroup->SetChildForceExpand(true, false);
    t.note = AddText("Note", t.column,
                     "A note long enough to wrap over several lines of the column, so that its height follows "
                     "the column's width.",
                     true, &t.noteText);
    return t;
  }

  static void Collect(const engine::Transform* t, std::vector<Placed>& out) {
    // A plain transform adds no entry, but its children are still visited below.
    if (const auto* rect = dynamic_cast<const RectTransform*>(t))
      out.push_back({t->GetGameObject()->Name(), rect->AnchorMin(), rect->AnchorMax(), rect->SizeDelta(),
                     rect->AnchoredPosition()});
    for (const engine::Transform* child : t->Children()) Collect(child, out);
  }
  // By name (each is unique), so a reordering shows as lines that moved.
  static std::vector<Placed> PlacementOf(const RectTransform* root) {
    std::vector<Placed> out;
    Collect(root, out);
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.name < b.name; });
    return out;
  }
  // Empty when both trees are placed alike, else the first difference.
  static std::string Difference(const std::vector<Placed>& a, const std::vector<Placed>& b) {
    // Checked first, because the loop uses one index for both lists.
    if (a.size() != b.size()) return "a different number of rectangles";
    // Allows for rounding: 10.004 and 10 count as equal, 10.02 and 10 do not.
    auto near = [](Vector2 p, Vector2 q) { return std::fabs(p.x - q.x) < 0.01f && std::fabs(p.y - q.y) < 0.01f; };
    auto text = [](Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; };
    for (size_t i = 0; i < a.size(); ++i) {
      // Holds as a check for a missing or extra rectangle because both lists are sorted by name.
      if (a[i].name != b[i].name) return "rectangles " + a[i].name + " and " + b[i].name;
      if (!near(a[i].sizeDelta, b[i].sizeDelta))
        return a[i].name + " sized " + text(a[i].sizeDelta) + " against " + text(b[i].sizeDelta);
      if (!near(a[i].anchoredPosition, b[i].anchoredPosition))
        return a[i].name + " at " + text(a[i].anchoredPosition) + " against " + text(b[i].anchoredPosition);
      if (!near(a[i].anchorMin, b[i].anchorMin) || !near(a[i].anchorMax, b[i].anchorMax))
        return a[i].name + " anchored differently";
    }
    return "";
  }

  // A total that keeps growing, so callers take it before and after a change and use the
  // difference.
  std::uint64_t LayoutsDone() { return engine::UiModule::Find()->Layout().LayoutsDone(); }

  Tree _tree;
};

struct Change {
  const char* name;
  // Gets the tree as an argument because the loop builds a new one for each change; a captured
  // pointer would be out of date.
  std::function<void(Tree&)> apply;
  // Whether the layout's result differs from before (else the layout puts back what
  // the change disturbed).
  bool movesSomething = true;
};

// After each change and one frame, the interface is placed exactly as a fresh copy of it
// (whose layouts are all done from scratch) is placed: a change that does not redo the
// layouts it feeds leaves the original as it was and tells the two apart.
TEST_F(LayoutRebuilderTest, AfterAnyChangeTheLayoutMatchesOneDoneFromScratch) {
  using Fit = ContentSizeFitter::FitMode;
  // Each change meets a newly built tree, so the entries do not build on one another and can be
  // reordered or extended freely.
  const std::vector<Change> changes{
      {"a line's text grows", [](Tree& t) { t.lineAText->SetText("FPS: 60 [16.67 MS] AVG: 59 [16.94 MS]"); }},
      {"a line's font grows", [](Tree& t) { t.lineBText->SetFontSize(20); }},
      {"a line is hidden", [](Tree& t) { t.lineA->GetGameObject()->SetActive(false); }},
      {"a line is added",
       [](Tree& t) {
         // CreateWith gives the new object a RectTransform as its transform, which is what makes
         // this cast valid.
         auto* rect = static_cast<RectTransform*>(
             engine::GameObject::CreateWith<RectTransform>("Line C", t.panel)->GetTransform());
         rect->GetGameObject()->AddComponent<Text>()->SetText("MEM TOTAL: 31.5 MB, a longer line");
       }},
      {"a line moves to the column", [](Tree& t) { t.lineA->SetParent(t.column, false); }},
      {"the lines are reordered", [](Tree& t) { t.lineB->SetAsFirstSibling(); }},
      {"a line is moved by hand",
       [](Tree& t) {
         // The group owns its children's positions, so one frame later the line must be back where
         // it was and not at (30, -30).
         t.lineA->SetAnchoredPosition({30, -30});
       },
       false},
      {"a line is resized by hand",
       [](Tree& t) {
         t.lineB->SetSizeDelta({300, 90});
       },
       false},
      {"a line's pivot changes",
       [](Tree& t) {
         // The line should cover its place as before, but its anchored position is measured to the
         // pivot and so comes out different.
         t.lineB->SetPivot({0, 0});
       }},
      {"a line's label is disabled", [](Tree& t) { t.lineAText->SetEnabled(false); }},
      {"a line asks for a height",
       [](Tree& t) { t.lineB->GetGameObject()->AddComponent<engine::LayoutElement>()->SetMinSize(1, 40); }},
      {"the icon asks for a width", [](Tree& t) { t.iconElement->SetPreferredSize(0, 200); }},
      {"a line leaves the layout",
       [](Tree& t) { t.lineA->GetGameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true); }},
      {"the icon's sprite changes", [](Tree& t) { t.iconImage->SetSprite(engine::Sprite("ui/ripple_circle.svg")); }},
      {"the panel's padding", [](Tree& t) { t.panelGroup->SetPadding(6); }},
      {"the panel's spacing", [](Tree& t) { t.panelGroup->SetSpacing(5); }},
      {"the panel stops stretching its lines", [](Tree& t) { t.panelGroup->SetChildForceExpand(false, false); }},
      {"the panel stops sizing its lines",
       [](Tree& t) {
         // With sizing turned off, the 10 x 10 set next is kept, whereas the size set by hand in
         // the earlier case is overwritten.
         t.panelGroup->SetChildControlSize(false, false);
         t.lineB->SetSizeDelta({10, 10});
       }},
      {"the inner group's padding", [](Tree& t) { t.innerGroup->SetPadding(4); }},
      {"the column aligns its note to the bottom",
       [](Tree& t) { t.columnGroup->SetChildAlignment(engine::TextAnchor::LowerLeft); }},
      {"the panel is fitted to its minimum", [](Tree& t) { t.panelFitter->SetVerticalFit(Fit::MinSize); }},
      {"the inner group is disabled", [](Tree& t) { t.innerGroup->SetEnabled(false); }},
      {"the inner line's text grows", [](Tree& t) { t.innerText->SetText("inner, and a good deal wider"); }},
      {"the note's text changes", [](Tree& t) { t.noteText->SetText("Short."); }},
      {"the holder narrows",
       [](Tree& t) {
         // Pulls the holder's right edge in by 250 units, which narrows the column and makes the
         // note taller.
         t.holder->SetOffsetMax({-250, 0});
       }},
      {"the column moves into the panel", [](Tree& t) { t.column->SetParent(t.panel, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // This leaves the pointers in `_tree` stale until Build replaces them below, so nothing may
    // read them in between.
    engine::GameObject::Destroy(_tree.holder->GetGameObject());
    Step();
    _tree = Build();
    Step(2);
    const std::vector<Placed> before = PlacementOf(_tree.holder);
    change.apply(_tree);
    // A single frame: a layout that needs a second one to catch up fails here.
    Step();
    const std::vector<Placed> after = PlacementOf(_tree.holder);
    if (change.movesSomething)
      EXPECT_NE("", Difference(before, after)) << "the change should have moved something";
    else
      EXPECT_EQ("", Difference(before, after));

    // Made after `after` was taken, so the copy cannot affect what it is compared with. It hangs
    // from the same canvas, so its holder stretches to the same size.
    engine::GameObject* copy = engine::GameObject::Instantiate(*_tree.holder->GetGameObject(), _canvasRect);
    Step();
    // The copy comes first, so in a message such as "Panel sized (90, 60) against (80, 60)" the
    // second size is the one the changed original was left with.
    EXPECT_EQ("", Difference(PlacementOf(static_cast<RectTransform*>(copy->GetTransform())), after));
    engine::GameObject::Destroy(copy);
  }
}

TEST_F(LayoutRebuilderTest, ACanvasAtANewScaleIsLaidOutAgain) {
  const std::vector<Placed> before = PlacementOf(_tree.holder);
  // The scale itself is not part of a placement, so the change has to show in a size, a position
  // or an anchor.
  _canvas->SetScaleFactor(0.5f);
  Step();
  const std::vector<Placed> after = PlacementOf(_tree.holder);
  EXPECT_NE("", Difference(before, after));
  engine::GameObject* copy = engine::GameObject::Instantiate(*_tree.holder->GetGameObject(), _canvasRect);
  Step();
  EXPECT_EQ("", Difference(PlacementOf(static_cast<RectTransform*>(copy->GetTransform())), after));
}

// The layouts done per change: nothing for what no layout reads, the layouts of one
// layout root (the panel's group and fitter and the inner group) for a change inside
// it, and none at all in the frames after.
TEST_F(LayoutRebuilderTest, OnlyTheLayoutsAChangeFeedsAreDone) {
  // Hangs directly from the canvas with no group above it, so changes to it should cost no layout.
  RectTransform* score = AddText("Score", _canvasRect, "0", false);
  // Gets the new label's first frame over with before anything is counted.
  Step();
  struct Case {
    const char* name;
    std::function<void(Tree&)> apply;
    // The exact number expected, so a layout done twice fails just as one left out does.
    std::uint64_t layouts;
  };
  // Unlike the changes in the test above, these share one tree and add up, so their order matters:
  // Line B gets its new text while it is still shown. A 3 is the panel's group, its fitter and the
  // inner group, a 1 is the column's group, and a 4 is all of them.
  const std::vector<Case> cases{
      {"nothing", [](Tree&) {}, 0},
      {"a label outside every layout", [score](Tree&) { score->GetGameObject()->GetComponent<Text>()->SetText("10"); },
       0},
      {"a rectangle outside every layout is resized",
       [score](Tree&) {
         score->SetSizeDelta({80, 20});
       },
       0},
      {"the panel is moved",
       [](Tree& t) {
         // The fitter sets the panel's size and leaves its position alone, so moving the panel
         // gives no layout new input.
         t.panel->SetAnchoredPosition({12, -8});
       },
       0},
      {"the panel is scaled",
       [](Tree& t) {
         t.panel->SetLocalScale({1.1f, 1.1f, 1});
       },
       0},
      {"a line changes colour", [](Tree& t) { t.lineAText->SetColor(engine::Color::Black()); }, 0},
      {"a line is given its own text again", [](Tree& t) { t.lineAText->SetText(t.lineAText->GetText()); }, 0},
      {"a line's text", [](Tree& t) { t.lineBText->SetText("Log: saved"); }, 3},
      {"a line is hidden", [](Tree& t) { t.lineB->GetGameObject()->SetActive(false); }, 3},
      {"the inner line's text", [](Tree& t) { t.innerText->SetText("inner 2"); }, 3},
      {"the note's text", [](Tree& t) { t.noteText->SetText("Another note."); }, 1},
      {"the canvas's scale", [this](Tree&) { _canvas->SetScaleFactor(2.0f); }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t before = LayoutsDone();
    c.apply(_tree);
    Step();
    EXPECT_EQ(c.layouts, LayoutsDone() - before);
    // Measured from the same `before`, so the total must stand still: a group redone in each of
    // these three frames would turn a 3 into a 6.
    Step(3);
    EXPECT_EQ(c.layouts, LayoutsDone() - before) << "nothing changed in the frames after";
  }
}

TEST_F(LayoutRebuilderTest, AHiddenLineLeavesThePanelAndComesBackWhenShown) {
  // Sizes are copied now, since hiding the line changes the panel.
  const float fullHeight = _tree.panel->Size().y;
  const float lineAHeight = _tree.lineA->Size().y;
  _tree.lineA->GetGameObject()->SetActive(false);
  Step();
  // The panel loses the line's height and one gap, and the gap is the 1 given to its group as
  // spacing.
  EXPECT_NEAR(fullHeight - lineAHeight - 1, _tree.panel->Size().y, 0.01f);
  // Works out the line's top edge whatever its pivot, and expects it at the padding of 2 below the
  // panel's top. With a height of 14, a pivot of 0.5 and a position of -9, that is -9 + 14 * 0.5 =
  // -2.
  EXPECT_NEAR(-2, _tree.lineB->AnchoredPosition().y + _tree.lineB->Size().y * (1 - _tree.lineB->Pivot().y), 0.01f)
      << "Line B moves up to the top";
  _tree.lineA->GetGameObject()->SetActive(true);
  Step();
  EXPECT_NEAR(fullHeight, _tree.panel->Size().y, 0.01f);
}

}  // namespace
