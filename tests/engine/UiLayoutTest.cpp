/*
 * Checks where the UI layout puts rectangles on the screen and on which frames it runs at all. The
 * tests build small trees in a UiWorld, change a component or the tree, call Step to run frames,
 * and compare world corners or the canvas's LayoutPasses count with worked-out values. Boxes
 * placed at {0, 0} are centred on screen point (640, 320) and y grows upwards, which is where the
 * literal coordinates come from. Where a kept layout is compared with a fresh LayoutNow pass, the
 * frame's own result has to be read first, because that pass lays the tree out again. The last
 * tests apply the same approach to nested canvases and their scalers.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutNow.h"
#include "engine/core/World.h"

using namespace engine;
using namespace enginetest;

namespace {

// Screen rectangle (x, y, width, height) of an object from its world corners.
Rect ScreenRect(GameObject* o) {
    // Corner 0 is the bottom-left and corner 2 the top-right, so the two give origin and size.
    // This holds for unrotated objects; after a quarter turn corner 2 can lie left of corner 0 and
    // the width comes out negative, which is why the rotation case compares corners directly.
    auto c = o->GetRectTransform()->WorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The tolerance of 0.02 leaves room for float rounding in sums such as a third of 350, yet is far
// smaller than the whole-unit differences these tests look for.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.02f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.02f) << what;
}

// One set of RectTransform inputs with the corners it must give. The corners follow the rectangle
// when it turns, so the first one stays the rectangle's own bottom-left wherever that ends up on
// screen.
struct AnchorCase {
    const char* label;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    float rotation;
    std::array<Vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label when it shows
// the parameter; without it the case would appear as raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.label; }

class AnchorsAndPivots : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorsAndPivots, GiveTheStatedWorldCorners) {
    const AnchorCase& c = GetParam();
    UiWorld ui;
    GameObject* parent = ui.Box("Parent", {0, 0}, {400, 200});  // screen 440..840 x 220..420
    // The child starts with no size and no offset, so its corners depend on nothing but the parent
    // and the case's values set below.
    GameObject* child = ui.Box("Child", {0, 0}, {0, 0}, parent);
    RectTransform* rt = child->GetRectTransform();
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetLocalRotation(c.rotation);
    ui.Step();
    auto corners = rt->WorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-3f) << c.label << " corner " << i;
        EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-3f) << c.label << " corner " << i;
    }
}

// Worked by hand from the parent at 440..840 x 220..420. First case: the anchor is (440, 220), the
// offset (10, 20) puts the pivot at (450, 240), and 100 x 50 reaches (550, 290). Negative size
// delta: the anchors span 400 x 200, less 20 and 40 gives 380 x 160 about the centre. Quarter
// turn: the bottom-left offset (-50, -25) becomes (25, -50), so from (640, 320) it lands on (665,
// 270).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorsAndPivots,
    testing::Values(
        AnchorCase{"bottom-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, 0,
                   {Vec2{450, 240}, Vec2{450, 290}, Vec2{550, 290}, Vec2{550, 240}}},
        AnchorCase{"stretched with a negative size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, 0,
                   {Vec2{450, 240}, Vec2{450, 400}, Vec2{830, 400}, Vec2{830, 240}}},
        AnchorCase{"top-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, 0,
                   {Vec2{785, 365}, Vec2{785, 415}, Vec2{835, 415}, Vec2{835, 365}}},
        AnchorCase{"stretched across, pivot at the bottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 0}, 0,
                   {Vec2{440, 320}, Vec2{440, 350}, Vec2{840, 350}, Vec2{840, 320}}},
        AnchorCase{"turned a quarter counter-clockwise about its centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, 90,
                   {Vec2{665, 270}, Vec2{615, 270}, Vec2{615, 370}, Vec2{665, 370}}}));

// A group object with three plain 50 x 30 children and no layout component yet; each test adds the
// group it needs. The kids vector keeps the order in which the children were made, which is the
// order the placement checks count on.
struct LinearFixture {
    UiWorld ui;
    GameObject* group;
    std::vector<GameObject*> kids;
    explicit LinearFixture(Vec2 size) {
        group = ui.Box("Group", {0, 0}, size);
        for (int i = 0; i < 3; ++i) kids.push_back(ui.Box("Kid" + std::to_string(i), {0, 0}, {50, 30}, group));
    }
};

// Goes through three layouts on one fixture, each stage building on the settings left by the one
// before, so the stages cannot be reordered freely.
TEST(UiLayout, HorizontalGroupPlacesChildrenByPaddingSpacingAndAlignment) {
    LinearFixture f({400, 100});  // screen 440..840 x 270..370
    auto* h = f.group->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. The first child therefore starts at 440 + 10 = 450,
    // and its lower edge is at 370 - 5 - 30 = 335; the next ones follow every 50 + 10 = 60.
    h->padding = {10, 20, 5, 15};
    h->spacing = 10;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    f.ui.Step();
    for (int i = 0; i < 3; ++i)
        ExpectRect(ScreenRect(f.kids[static_cast<size_t>(i)]), {450.0f + 60.0f * static_cast<float>(i), 335, 50, 30}, "upper-left, sizes kept");

    h->childAlignment = TextAnchor::MiddleCenter;
    f.ui.Step();
    // Content 170 wide with padding 200: 200 to spare, half of it before; across: 100 - 20 - 30 = 50, half above.
    ExpectRect(ScreenRect(f.kids[0]), {440 + 10 + 100, 370 - 5 - 25 - 30, 50, 30}, "middle-center");

    // Back to the upper left, so that the heights, which are still not controlled, give the same y
    // of 335 as in the first stage.
    h->childAlignment = TextAnchor::UpperLeft;
    h->childControlWidth = true;
    h->childForceExpandWidth = true;
    f.ui.Step();
    // Padding takes 30 and the two gaps take 20, so 350 is shared by three children: about 116.67
    // each, and the second child starts near 576.67.
    const float w = (400 - 30 - 20) / 3.0f;
    for (int i = 0; i < 3; ++i)
        ExpectRect(ScreenRect(f.kids[static_cast<size_t>(i)]), {450 + (w + 10) * static_cast<float>(i), 335, w, 30}, "widths controlled and expanded");

    f.kids[1]->AddComponent<LayoutElement>()->ignoreLayout = true;
    f.ui.Step();
    // Neither the ignored child nor its gap counts any more: 400 - 30 - 10 = 360 for two children,
    // 180 each, so the third child starts at 450 + 180 + 10 = 640.
    const float w2 = (400 - 30 - 10) / 2.0f;
    ExpectRect(ScreenRect(f.kids[2]), {450 + w2 + 10, 335, w2, 30}, "an ignored child leaves its place");
}

// The preferred heights 40, 60 and 20 plus two gaps of 5 need 130 of the 300, so 170 is to spare.
// Forced expansion of heights is off, so that the share goes by flexibleHeight alone.
TEST(UiLayout, VerticalGroupGivesSpareHeightToFlexibleChildren) {
    LinearFixture f({200, 300});  // screen 540..740 x 170..470
    auto* v = f.group->AddComponent<VerticalLayoutGroup>();
    v->spacing = 5;
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandWidth = true;
    v->childForceExpandHeight = false;
    float heights[3] = {40, 60, 20};
    for (int i = 0; i < 3; ++i) f.kids[static_cast<size_t>(i)]->AddComponent<LayoutElement>()->preferredHeight = heights[i];
    // The third child is the one with a flexible height, so it receives the whole spare 170 on top
    // of its preferred 20 and ends up 190 high.
    f.kids[2]->GetComponent<LayoutElement>()->flexibleHeight = 1;
    f.ui.Step();
    // Children are stacked from the top edge at 470: the first spans 430..470, the second 365..425
    // after a gap of 5, and the third 170..360, which reaches the bottom edge exactly.
    ExpectRect(ScreenRect(f.kids[0]), {540, 430, 200, 40}, "first");
    ExpectRect(ScreenRect(f.kids[1]), {540, 365, 200, 60}, "second");
    ExpectRect(ScreenRect(f.kids[2]), {540, 170, 200, 190}, "flexible takes the rest");
    // Axis 1 is height. The group reports what its children prefer plus the gaps, 130, and not the
    // 300 it was given or the flexible child's grown height.
    EXPECT_FLOAT_EQ(LayoutPreferredSize(*f.group->GetRectTransform(), 1), 40 + 60 + 20 + 10);
}

TEST(UiLayout, GridFillsRowsFromTheStartCorner) {
    LinearFixture f({300, 300});  // screen 490..790 x 170..470
    auto* g = f.group->AddComponent<GridLayoutGroup>();
    g->cellSize = {50, 50};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    f.ui.Step();
    // A cell and its gap take 60, so the second column starts at 490 + 60 = 550. The first row's
    // lower edge is 470 - 50 = 420, and the third child wraps to the next row at 420 - 60 = 360.
    ExpectRect(ScreenRect(f.kids[0]), {490, 420, 50, 50}, "0");
    ExpectRect(ScreenRect(f.kids[1]), {550, 420, 50, 50}, "1");
    ExpectRect(ScreenRect(f.kids[2]), {490, 360, 50, 50}, "2");
    // The start corner decides which cell the first child takes, and the alignment decides where
    // the block of cells sits in the group. Both change here, so the block moves to the lower
    // right and is filled from there.
    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    g->childAlignment = TextAnchor::LowerRight;
    f.ui.Step();
    // The two rows sit at the bottom; the first child takes the lower-right cell.
    ExpectRect(ScreenRect(f.kids[0]), {740, 170, 50, 50}, "0 from the lower right");
    // Filling now runs leftwards and then upwards: 740 - 60 = 680 for the second child, and 170 +
    // 60 = 230 for the third, back in the right-hand column.
    ExpectRect(ScreenRect(f.kids[1]), {680, 170, 50, 50}, "1 from the lower right");
    ExpectRect(ScreenRect(f.kids[2]), {740, 230, 50, 50}, "2 from the lower right");
}

// Each of a grid's settings, changed alone, places the cells anew on the next frame, where a
// layout made from nothing would put them.
TEST(UiLayout, AGridFollowsEachOfItsSettingsOnTheNextFrame) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the grid they
        // alter is made anew for each case and handed in.
        void (*change)(GridLayoutGroup& g);
    };
    const Case cases[] = {
        {"cell size", [](GridLayoutGroup& g) { g.cellSize = {70, 40}; }},
        {"spacing", [](GridLayoutGroup& g) { g.spacing = {4, 16}; }},
        {"padding", [](GridLayoutGroup& g) { g.padding = {8, 0, 12, 0}; }},
        {"alignment", [](GridLayoutGroup& g) { g.childAlignment = TextAnchor::MiddleCenter; }},
        {"start corner", [](GridLayoutGroup& g) { g.startCorner = GridLayoutGroup::Corner::UpperRight; }},
        {"start axis", [](GridLayoutGroup& g) { g.startAxis = GridLayoutGroup::Axis::Vertical; }},
        {"constraint", [](GridLayoutGroup& g) { g.constraint = GridLayoutGroup::Constraint::Flexible; }},
        {"constraint count", [](GridLayoutGroup& g) { g.constraintCount = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that a setting is changed alone and not on top of the
        // earlier ones.
        LinearFixture f({300, 300});
        auto* g = f.group->AddComponent<GridLayoutGroup>();
        g->cellSize = {50, 50};
        g->spacing = {10, 10};
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 2;
        // The first layout must be finished before the rectangles are recorded; otherwise the move
        // seen later could come from the initial placement instead of the changed setting.
        f.ui.Step(2);
        std::vector<Rect> before;
        for (GameObject* kid : f.kids) before.push_back(ScreenRect(kid));
        c.change(*g);
        f.ui.Step();
        bool moved = false;
        std::vector<Rect> after;
        for (size_t i = 0; i < f.kids.size(); ++i) {
            after.push_back(ScreenRect(f.kids[i]));
            // It is enough that one child moves or changes size. With a constraint count of 3, for
            // instance, the first two cells stay and the third goes from (490, 360) to (610, 420),
            // a sum of 120 + 60 = 180.
            moved = moved || std::abs(after[i].x - before[i].x) + std::abs(after[i].y - before[i].y) +
                                     std::abs(after[i].width - before[i].width) + std::abs(after[i].height - before[i].height) > 0.01f;
        }
        EXPECT_TRUE(moved) << "the cells were not placed anew";
        // The rectangles in after were read before this call. A fresh pass over the whole canvas
        // must reproduce them, which shows that the frame laid the cells out fully and not just
        // differently.
        LayoutNow(*f.ui.canvas->GetRectTransform());
        for (size_t i = 0; i < f.kids.size(); ++i) ExpectRect(ScreenRect(f.kids[i]), after[i], f.kids[i]->Name() + " after a fresh pass");
    }
}

// The fitter overwrites the box's 10 x 10 with the text's measured size, and the expected values
// come from the same FontLibrary measurements, so no font metrics are written down here.
TEST(UiLayout, ContentSizeFitterTakesTheTextsPreferredSize) {
    UiWorld ui;
    GameObject* label = ui.Box("Label", {0, 0}, {10, 10});
    Text* t = label->AddComponent<Text>();
    t->text = "Hello there";
    t->fontSize = 30;
    auto* fit = label->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui.Step();
    auto& fonts = FontLibrary::Of(engine::World::Current());
    // The key must name the same family and size the label is drawn with; with another size here
    // the measured width and line skip would not match the fitted rectangle.
    FontKey key = fonts.Key("DejaVuSans", 30);
    Vec2 size = label->GetRectTransform()->Size();
    EXPECT_FLOAT_EQ(size.x, fonts.Measure(key, "Hello there").x);
    EXPECT_FLOAT_EQ(size.y, fonts.LineSkip(key));
    // Guards the two comparisons above: they would also hold if the font measured the text as
    // nothing.
    EXPECT_GT(size.x, 100);

    // Fixed width, fitted height: the text wraps and grows downwards.
    fit->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    // Six tenths of the one-line width forces a break between the two words. The height of 10 is a
    // throwaway value, since the vertical fit is still on and sets it to two line skips.
    label->GetRectTransform()->SetSizeDelta({size.x * 0.6f, 10});
    ui.Step();
    EXPECT_FLOAT_EQ(label->GetRectTransform()->Size().y, 2 * fonts.LineSkip(key));
}

// Counts layout passes instead of looking at rectangles: an idle frame must add none, and a frame
// after a relevant change at least one.
TEST(UiLayout, RunsOnlyOnFramesAfterAChange) {
    LinearFixture f({400, 100});
    auto* h = f.group->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childForceExpandWidth = false;
    Text* label = f.kids[0]->AddComponent<Text>();
    label->text = "Hi";
    const Canvas& canvas = *f.ui.canvas->GetComponent<Canvas>();
    f.ui.Step();
    // Kept for the check at the end that the longer text really widened its child, as the pass
    // count alone does not show that a pass used the new size.
    const float shortWidth = ScreenRect(f.kids[0]).width;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool relayout;
    };
    // The cases run in order on one fixture and build on each other: the layout element's setting
    // needs the element added just before it, and the idle cases check that the change ahead of
    // them leaves no lasting relayout behind.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"text", [&] { label->text = "Hello there, a longer label"; }, true},
        {"nothing after the text", [] {}, false},
        {"new child", [&] { f.ui.Box("Kid3", {0, 0}, {50, 30}, f.group); }, true},
        {"child deactivated", [&] { f.kids[1]->SetActive(false); }, true},
        {"group setting", [&] { h->spacing = 7; }, true},
        {"layout element", [&] { f.kids[2]->AddComponent<LayoutElement>(); }, true},
        {"layout element setting", [&] { f.kids[2]->GetComponent<LayoutElement>()->preferredWidth = 90; }, true},
        {"group size", [&] { f.group->GetRectTransform()->SetSizeDelta({500, 100}); }, true},
        {"nothing at the end", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ui.Step();  // let any follow-up pass settle
        const uint64_t before = canvas.LayoutPasses();
        c.change();
        f.ui.Step();
        // A change may take more than one pass, so the test asks whether the count rose and not by
        // how much.
        EXPECT_EQ(canvas.LayoutPasses() > before, c.relayout);
    }
    EXPECT_GT(ScreenRect(f.kids[0]).width, shortWidth);
    EXPECT_NEAR(ScreenRect(f.kids[2]).width, 90, 0.02f);
}

// An object without a LayoutElement takes part in the layout, so a missing component counts as not
// ignoring.
bool IgnoresLayout(const GameObject& o) {
    const LayoutElement* e = o.GetComponent<LayoutElement>();
    return e && e->ignoreLayout;
}

// A row that sizes each child to its preferred width, and a caption fitted to its text: after
// any change to what a child reports or to the tree, the next frame shows the new layout.
struct FollowFixture {
    // The pointers below refer to objects made through this world, and the fixture frees none of
    // them itself.
    UiWorld ui;
    GameObject* row;
    GameObject* spare;
    HorizontalLayoutGroup* group;
    Text* label;
    Image* icon;
    LayoutElement* box;
    Text* caption;
    ContentSizeFitter* fit;
    FollowFixture() {
        row = ui.Box("Row", {0, 0}, {900, 100});
        auto* h = group = row->AddComponent<HorizontalLayoutGroup>();
        h->childControlWidth = true;
        // Without forced expansion the children keep their preferred widths and the rest of the
        // 900 stays free. ExpectLaidOut counts on both, and the alignment case needs free width to
        // have something to shift.
        h->childForceExpandWidth = false;
        label = ui.Box("Label", {0, 0}, {10, 30}, row)->AddComponent<Text>();
        label->text = "Hi";
        icon = ui.Picture("Icon", {0, 0}, {10, 30}, row);
        icon->sprite.texture = "art/ui/knob.png";
        box = ui.Box("Box", {0, 0}, {10, 30}, row)->AddComponent<LayoutElement>();
        box->preferredWidth = 40;
        // A panel outside the row that holds one box with a preferred width. Cases move that box
        // into the row, or move the row's own box out here, and others add groups or fitters
        // beneath it.
        spare = ui.Box("Spare", {0, -200}, {100, 30});
        ui.Box("Stray", {0, 0}, {70, 30}, spare)->AddComponent<LayoutElement>()->preferredWidth = 70;
        caption = ui.Box("Caption", {0, 200}, {10, 10})->AddComponent<Text>();
        caption->text = "Caption";
        fit = caption->GetGameObject().AddComponent<ContentSizeFitter>();
        fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
    // What a fresh layout gives: children side by side from the row's padding, the group's
    // spacing apart, each as wide as it prefers, the line of them placed by the group's
    // alignment; the caption as large as its text (or its minimum) along each fitted axis.
    void ExpectLaidOut() const {
        // The expectation reads the row, its group, the caption and its fitter, but not label,
        // icon or box, so a case may destroy or reparent those. Widths are asked for at the time
        // of the check, so it holds for whatever the change left.
        const Rect r = ScreenRect(row);
        std::vector<GameObject*> shown;
        // Starts one spacing short because each child below adds its width and one spacing. Three
        // children with a spacing of 12 thus add 36 - 12 = 24, the two gaps between them.
        float line = group->padding.Horizontal() - group->spacing;
        for (size_t i = 0; i < row->ChildCount(); ++i)
            if (GameObject* kid = row->Child(i); kid->ActiveSelf() && !IgnoresLayout(*kid)) {
                shown.push_back(kid);
                line += LayoutPreferredSize(*kid->GetRectTransform(), 0) + group->spacing;
            }
        // Takes the horizontal part of the anchor: the enumerators have to run left, centre, right
        // within each row, so the remainder 0, 1 or 2 becomes a factor of 0, 0.5 or 1. MiddleRight
        // gives 1, which puts all the spare width before the first child.
        const float alignment = static_cast<float>(static_cast<int>(group->childAlignment) % 3) * 0.5f;
        float x = r.x + group->padding.left + (r.width - line) * alignment;
        for (GameObject* kid : shown) {
            // Each child is expected at its full preferred width, with no allowance for shrinking,
            // so a new case has to keep the line of children within the row.
            const float width = LayoutPreferredSize(*kid->GetRectTransform(), 0);
            EXPECT_NEAR(ScreenRect(kid).x, x, 0.02f) << kid->Name();
            EXPECT_NEAR(ScreenRect(kid).width, width, 0.02f) << kid->Name();
            x += width + group->spacing;
        }
        const RectTransform& c = *caption->GetGameObject().GetRectTransform();
        const ContentSizeFitter::FitMode modes[2] = {fit->horizontalFit, fit->verticalFit};
        for (int axis = 0; axis < 2; ++axis) {
            // An axis that is not fitted keeps whatever size the rectangle last had, so there is
            // nothing to compare it with.
            if (modes[axis] == ContentSizeFitter::FitMode::Unconstrained) continue;
            const float size = modes[axis] == ContentSizeFitter::FitMode::MinSize ? LayoutMinSize(c, axis) : LayoutPreferredSize(c, axis);
            EXPECT_NEAR(axis == 0 ? c.Size().x : c.Size().y, size, 0.02f) << "caption, axis " << axis;
        }
    }
    // What the kept layout left is what a layout made from nothing gives: a fresh pass over
    // the whole canvas moves no rectangle.
    void ExpectSameAsAFreshPass() const {
        // All rectangles are recorded before the pass, because laying out one object can move
        // others. Objects without a RectTransform have no rectangle and are left out.
        std::vector<std::pair<GameObject*, Rect>> before;
        ui.canvas->ForEachInTree([&](GameObject& o) {
            if (o.GetRectTransform()) before.emplace_back(&o, ScreenRect(&o));
        });
        // Although the method is const, this lays out the real canvas. Call it after
        // ExpectLaidOut: the other way round, the fresh pass could put a stale layout right before
        // it was looked at.
        LayoutNow(*ui.canvas->GetRectTransform());
        for (auto& [o, r] : before) ExpectRect(ScreenRect(o), r, o->Name() + " after a fresh pass");
    }
};

struct FollowCase {
    const char* what;
    // The lambdas capture nothing, so a change reaches its objects through the fixture passed in;
    // it may run frames of its own to prepare its starting point.
    void (*change)(FollowFixture& f);
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.what; }

class LayoutFollows : public testing::TestWithParam<FollowCase> {};

// Settles the fixture, checks the starting layout, makes one change and allows exactly one frame
// for it. The kept layout is then checked against the expected positions first and the fresh pass
// second, and a further frame must not disturb the result.
TEST_P(LayoutFollows, TheChangeOnTheNextFrame) {
    FollowFixture f;
    f.ui.Step(2);
    f.ExpectLaidOut();
    GetParam().change(f);
    f.ui.Step();
    f.ExpectLaidOut();
    f.ExpectSameAsAFreshPass();
    f.ui.Step();  // and it stays
    f.ExpectLaidOut();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFollows,
    testing::Values(
        FollowCase{"text", [](FollowFixture& f) { f.label->text = "A much longer label than before"; }},
        FollowCase{"text appended", [](FollowFixture& f) { f.label->text += " and more"; }},
        FollowCase{"text cleared", [](FollowFixture& f) { f.label->text.clear(); }},
        FollowCase{"font size", [](FollowFixture& f) { f.label->fontSize = 48; }},
        FollowCase{"font style", [](FollowFixture& f) { f.label->fontStyle = kFontBold; }},
        FollowCase{"font", [](FollowFixture& f) { f.label->font = "DejaVuSansCondensed"; }},
        FollowCase{"caption's text", [](FollowFixture& f) { f.caption->text = "A caption\nof two lines"; }},
        FollowCase{"caption's font size", [](FollowFixture& f) { f.caption->fontSize = 40; }},
        FollowCase{"caption's line spacing", [](FollowFixture& f) {
                       // Line spacing shows only with more than one line, so the caption gets two
                       // lines first. The frame after it uses up that change and leaves the
                       // spacing as the one thing the tested frame has to notice.
                       f.caption->text = "Two\nlines";
                       f.ui.Step();
                       f.caption->lineSpacing = 2;
                   }},
        FollowCase{"caption's rich text switched off", [](FollowFixture& f) {
                       f.caption->text = "<b>Bold</b> caption";
                       // Lays out the caption with its tags interpreted, so that the tested frame
                       // sees richText alone change, after which the tags count as ordinary
                       // characters.
                       f.ui.Step();
                       f.caption->richText = false;
                   }},
        FollowCase{"label fitted to its box", [](FollowFixture& f) { f.label->bestFit = true; }},
        FollowCase{"the language's font", [](FollowFixture& f) {
                       // No field of a Text changes here, only what a font name stands for, so the
                       // layout has to notice a change that lies outside the components it
                       // measures.
                       FontLibrary::Of(f.ui.world).SetDefaultFamily("DejaVuSansMono");
                   }},
        FollowCase{"sprite", [](FollowFixture& f) { f.icon->sprite.texture = "art/ui/sheet.png"; }},
        FollowCase{"sprite removed", [](FollowFixture& f) { f.icon->sprite = Sprite{}; }},
        FollowCase{"sprite's pixels per unit", [](FollowFixture& f) { f.icon->sprite.pixelsPerUnit = 50; }},
        FollowCase{"image sliced",
                   [](FollowFixture& f) {
                       f.icon->sprite.border = {30, 0, 40, 0};
                       f.icon->type = Image::Type::Sliced;
                   }},
        FollowCase{"sprite's pixels per unit multiplier",
                   [](FollowFixture& f) {
                       f.icon->sprite.border = {30, 0, 40, 0};
                       f.icon->type = Image::Type::Sliced;
                       // The sliced image is laid out before the multiplier changes; otherwise the
                       // new border and type alone would bring about the relayout and hide a
                       // multiplier that goes unnoticed.
                       f.ui.Step();
                       f.icon->pixelsPerUnitMultiplier = 0.5f;
                   }},
        FollowCase{"row's padding", [](FollowFixture& f) { f.group->padding = {25, 5, 3, 0}; }},
        FollowCase{"row's spacing", [](FollowFixture& f) { f.group->spacing = 12; }},
        FollowCase{"row's alignment", [](FollowFixture& f) { f.group->childAlignment = TextAnchor::MiddleRight; }},
        FollowCase{"caption fitted to its minimum width",
                   [](FollowFixture& f) { f.fit->horizontalFit = ContentSizeFitter::FitMode::MinSize; }},
        FollowCase{"caption's width let go, then its text",
                   [](FollowFixture& f) {
                       // Both changes fall in the same frame: the width must stay as it was while
                       // the height still follows the two new lines.
                       f.fit->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
                       f.caption->text = "A caption\nof two lines";
                   }},
        FollowCase{"caption's fitter switched on again after its text changed",
                   [](FollowFixture& f) {
                       f.fit->SetEnabled(false);
                       // The frames run while the fitter is off, so the text change has already
                       // gone by when the fitter comes back. Switching it on must by itself fit
                       // the caption to the current text.
                       f.ui.Step();
                       f.caption->text = "A caption\nof two lines";
                       f.ui.Step();
                       f.fit->SetEnabled(true);
                   }},
        FollowCase{"layout element", [](FollowFixture& f) { f.box->preferredWidth = 120; }},
        FollowCase{"layout element's minimum over its preferred width", [](FollowFixture& f) { f.box->minWidth = 150; }},
        FollowCase{"layout element ignores layout", [](FollowFixture& f) { f.box->ignoreLayout = true; }},
        FollowCase{"child deactivated", [](FollowFixture& f) { f.label->GetGameObject().SetActive(false); }},
        FollowCase{"text switched off", [](FollowFixture& f) { f.label->SetEnabled(false); }},
        FollowCase{"image destroyed", [](FollowFixture& f) { f.ui.world.Destroy(f.icon); }},
        FollowCase{"child moved to another parent", [](FollowFixture& f) { f.box->GetGameObject().SetParent(f.spare, false); }},
        FollowCase{"child moved in", [](FollowFixture& f) { f.spare->Child(0)->SetParent(f.row, false); }},
        FollowCase{"child moved by hand", [](FollowFixture& f) { f.icon->Rect()->SetAnchoredPosition({300, 12}); }},
        FollowCase{"row resized", [](FollowFixture& f) { f.row->GetRectTransform()->SetSizeDelta({700, 100}); }},
        FollowCase{"screen resized", [](FollowFixture& f) { RenderSystem::Of(f.ui.world).SetScreenSize({1000, 700}); }}));

// The other side of the tests above: changes in another canvas, outside any canvas, or to objects
// that no group or fitter measures must not cost this canvas a pass.
TEST(UiLayout, ChangesOutsideWhatATreeMeasuresLayNothingOut) {
    FollowFixture f;
    Text* loose = f.ui.Box("Loose", {0, -100}, {200, 30})->AddComponent<Text>();
    // A second canvas in the same world. LayoutPasses is read from the first canvas alone, so work
    // done for this one does not count.
    GameObject* other = f.ui.world.CreateObject("Other", nullptr, true);
    other->AddComponent<Canvas>();
    GameObject* elsewhere = f.ui.Box("Elsewhere", {0, 0}, {50, 50}, other);
    const Canvas& canvas = *f.ui.canvas->GetComponent<Canvas>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool relayout;
    };
    // Order matters. The object made second becomes Child(1) of the other canvas and is destroyed
    // by that index, and the spare panel's changes turn from ignored to relevant once a group has
    // been added to it. The object moved into the row is already hidden, yet the move must still
    // cause a pass.
    const Case cases[] = {
        {"a rectangle in another canvas", [&] { elsewhere->GetRectTransform()->SetAnchoredPosition({40, 40}); }, false},
        {"an object made in another canvas", [&] { f.ui.Box("Made", {0, 0}, {20, 20}, other); }, false},
        {"a group added in another canvas", [&] { other->AddComponent<HorizontalLayoutGroup>(); }, false},
        {"an object hidden in another canvas", [&] { elsewhere->SetActive(false); }, false},
        {"an object destroyed in another canvas", [&] { f.ui.world.Destroy(other->Child(1)); }, false},
        {"an object made outside any canvas", [&] { f.ui.world.CreateObject("Loose object"); }, false},
        {"a text no group or fitter measures", [&] { loose->text = "Not measured"; }, false},
        {"an object moved in from another canvas", [&] { elsewhere->SetParent(f.row, false); }, true},
        // Holds no group or fitter, and no group places it.
        {"the spare panel moved", [&] { f.spare->GetRectTransform()->SetAnchoredPosition({10, -210}); }, false},
        {"a rectangle under the spare panel", [&] { f.spare->Child(0)->GetRectTransform()->SetSizeDelta({80, 30}); }, false},
        {"a measured text", [&] { f.label->text = "Measured"; }, true},
        {"a group added to the spare panel", [&] { f.spare->AddComponent<VerticalLayoutGroup>(); }, true},
        {"the spare panel moved, now that it holds a group", [&] { f.spare->GetRectTransform()->SetAnchoredPosition({10, -220}); }, true},
        {"the stray box its group places", [&] { f.spare->Child(0)->GetRectTransform()->SetAnchoredPosition({5, 5}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ui.Step(2);
        const uint64_t before = canvas.LayoutPasses();
        c.change();
        f.ui.Step();
        EXPECT_EQ(canvas.LayoutPasses() > before, c.relayout);
    }
    // The hidden newcomer is skipped here as inactive, so the row must still look as if its own
    // children were alone in it.
    f.ExpectLaidOut();
}

// The spare panel holds no group or fitter and no group places it: a rebuild leaves it out
// without a walk while it stands unchanged. A change deep inside it, seen next to other changes
// of the canvas, is laid out on the next frame as a fresh pass would lay it out.
struct DeepCase {
    const char* what;
    // The second argument is the innermost text object. A case may destroy it along with its
    // parent, and the test does not use it again after the change.
    void (*change)(FollowFixture& f, GameObject* deep);
};

void PrintTo(const DeepCase& c, std::ostream* os) { *os << c.what; }

class DeepInALeftOutPanel : public testing::TestWithParam<DeepCase> {};

TEST_P(DeepInALeftOutPanel, IsLaidOutOnTheNextFrame) {
    // Under the stray box come first the deep text and then a hidden text with a fitter, so the
    // cases can reach them as its children 0 and 1. The fitter's object is made inactive before
    // the first frame, so the panel starts out with nothing to lay out.
    FollowFixture f;
    GameObject* stray = f.spare->Child(0);
    GameObject* deep = f.ui.Box("Deep", {0, 0}, {10, 10}, stray);
    deep->AddComponent<Text>()->text = "Deep down";
    GameObject* hidden = f.ui.Box("Hidden", {0, 0}, {10, 10}, stray);
    hidden->AddComponent<Text>()->text = "Shown later";
    auto* fit = hidden->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    hidden->SetActive(false);
    f.ui.Step(2);
    // Rebuilds elsewhere in the canvas, with the panel standing as it was.
    f.ui.Box("Kid", {0, 0}, {10, 30}, f.row);
    f.ui.Step();
    // Hiding the label forces another rebuild while the panel stays untouched, so by the time of
    // the change the panel has been left out more than once.
    f.label->GetGameObject().SetActive(false);
    f.ui.Step();
    GetParam().change(f, deep);
    f.ui.Step();
    f.ExpectLaidOut();
    // ExpectLaidOut looks at the row and the caption only; this comparison covers the whole canvas
    // and so is the one that sees the objects inside the panel.
    f.ExpectSameAsAFreshPass();
    // One more rebuild that comes from outside the panel: what now needs layout in there must be
    // kept in it, even though nothing in the panel changed this time.
    f.label->text = "Another rebuild";
    f.label->GetGameObject().SetActive(true);
    f.ui.Step();
    f.ExpectLaidOut();
    f.ExpectSameAsAFreshPass();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeepInALeftOutPanel,
    testing::Values(
        DeepCase{"a fitter added two levels down",
                 [](FollowFixture&, GameObject* deep) {
                     auto* fit = deep->AddComponent<ContentSizeFitter>();
                     fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                 }},
        DeepCase{"a group added one level down",
                 [](FollowFixture& f, GameObject*) {
                     auto* v = f.spare->Child(0)->AddComponent<VerticalLayoutGroup>();
                     v->childControlWidth = v->childControlHeight = true;
                 }},
        DeepCase{"a fitted text shown two levels down",
                 [](FollowFixture& f, GameObject*) { f.spare->Child(0)->Child(1)->SetActive(true); }},
        DeepCase{"the panel's content made again with a fitter",
                 [](FollowFixture& f, GameObject*) {
                     // Replaces the panel's whole content, so anything remembered about the old
                     // objects no longer applies, and the new fitter again sits two levels down.
                     f.ui.world.Destroy(f.spare->Child(0));
                     GameObject* again = f.ui.Box("Again", {0, 0}, {10, 10}, f.spare);
                     GameObject* inner = f.ui.Box("Inner", {0, 0}, {10, 10}, again);
                     inner->AddComponent<Text>()->text = "Made again";
                     auto* fit = inner->AddComponent<ContentSizeFitter>();
                     fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                 }}));

// A source that counts how often it is measured; its stamp moves only when told to.
class CountedSource : public Component, public LayoutSource {
public:
    float width = 40;
    uint64_t stamp = 1;
    // Mutable because PreferredSize is const. It counts calls, and a layout may ask for each axis
    // in turn, so tests compare it with an earlier value and do not expect an exact number.
    mutable int measured = 0;
    float PreferredSize(int axis) const override {
        ++measured;
        return axis == 0 ? width : 30;
    }
    uint64_t SizesStamp() const override { return stamp; }
};

// Separates two costs: asking a source for its size again, and running a layout pass. A moved
// stamp must lead to the first, and only a size that really differs to the second: a new stamp
// with the width still 40 is measured but lays nothing out.
TEST(UiLayout, SourcesAreMeasuredOnlyWhenTheirStampsMove) {
    LinearFixture f({400, 100});
    auto* h = f.group->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childForceExpandWidth = false;
    auto* source = f.kids[0]->AddComponent<CountedSource>();
    Text* label = f.kids[1]->AddComponent<Text>();
    label->text = "Hi";
    const Canvas& canvas = *f.ui.canvas->GetComponent<Canvas>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool measured, relayout;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, false},
        {"the same text again", [&] { label->text = std::string("Hi"); }, false, false},
        {"a child moved by hand", [&] { f.kids[2]->GetRectTransform()->SetAnchoredPosition({3, 4}); }, false, true},
        {"the stamp, with the same sizes", [&] { ++source->stamp; }, true, false},
        {"the stamp and the width", [&] { ++source->stamp, source->width = 70; }, true, true},
        {"a new meaning of font names", [&] { FontLibrary::Of(f.ui.world).SetDefaultFamily("DejaVuSansMono"); }, true, true},
        {"nothing at the end", [] {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ui.Step(2);
        const uint64_t before = canvas.LayoutPasses();
        const int measuredBefore = source->measured;
        c.change();
        f.ui.Step();
        EXPECT_EQ(canvas.LayoutPasses() > before, c.relayout);
        // A pass measures every source it reads, so only frames without one show the stamps at work.
        if (!c.relayout) {
            EXPECT_EQ(source->measured > measuredBefore, c.measured);
        }
    }
    // The width went from 40 to 70 together with the stamp, and the child must still have it after
    // the font change and the idle frame that followed.
    EXPECT_NEAR(ScreenRect(f.kids[0]).width, 70, 0.02f);
}

// A text's and an image's stamps move with what sizes them, and with nothing else.
TEST(UiLayout, StampsMoveWithWhatSizesASource) {
    UiWorld ui;
    Text* text = ui.Box("Text", {0, 0}, {200, 40})->AddComponent<Text>();
    text->text = "Words";
    Image* image = ui.Picture("Image", {0, 60}, {50, 50});
    image->sprite.texture = "art/ui/knob.png";
    struct Case {
        const char* what;
        std::function<void()> change;
        const LayoutSource* source;
        bool moves;
    };
    // The changes pile up on one text and one image, so each differs from the state the previous
    // case left, as when a sprite is set again after being removed. The border must move the stamp
    // even though the case that makes the image sliced comes later.
    const Case cases[] = {
        {"the same text", [&] { text->text = "Words"; }, text, false},
        {"the text's colour", [&] { text->color = Color::Black(); }, text, false},
        {"the text's outline", [&] { text->effects.outlineWidth = 2; }, text, false},
        {"another text", [&] { text->text = "Other words"; }, text, true},
        {"text appended", [&] { text->text += "!"; }, text, true},
        {"font", [&] { text->font = "DejaVuSansMono"; }, text, true},
        {"font size", [&] { text->fontSize = 31; }, text, true},
        {"font style", [&] { text->fontStyle = kFontBold; }, text, true},
        {"wrapping", [&] { text->wrap = false; }, text, true},
        {"line spacing", [&] { text->lineSpacing = 1.5f; }, text, true},
        {"rich text", [&] { text->richText = false; }, text, true},
        {"best fit", [&] { text->bestFit = true; }, text, true},
        {"the image's colour", [&] { image->color = Color::Black(); }, image, false},
        {"the image's fill", [&] { image->fillAmount = 0.5f; }, image, false},
        {"the same sprite", [&] { image->sprite.texture = std::string("art/ui/knob.png"); }, image, false},
        {"another sprite", [&] { image->sprite.texture = "art/ui/star.png"; }, image, true},
        {"no sprite", [&] { image->sprite = Sprite{}; }, image, true},
        {"a sprite again", [&] { image->sprite.texture = "art/ui/panel.png"; }, image, true},
        {"sprite border", [&] { image->sprite.border = {4, 4, 4, 4}; }, image, true},
        {"sprite's pixels per unit", [&] { image->sprite.pixelsPerUnit = 50; }, image, true},
        {"image type", [&] { image->type = Image::Type::Sliced; }, image, true},
        {"pixels per unit multiplier", [&] { image->pixelsPerUnitMultiplier = 2; }, image, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No frame runs in this loop, so a stamp has to answer for the fields as they are when it
        // is asked, without waiting for a Step.
        const uint64_t before = c.source->SizesStamp();
        EXPECT_EQ(c.source->SizesStamp(), before);  // asking again moves nothing
        c.change();
        // Stamps are compared for being different and not for being larger; what a reader needs to
        // know is whether its remembered size still holds.
        EXPECT_EQ(c.source->SizesStamp() != before, c.moves);
    }
}

TEST(UiLayout, ACanvasWithoutGroupsOrFittersNeverLaysOut) {
    UiWorld ui;
    ui.Picture("Picture", {0, 0}, {50, 50});
    ui.Step(3);
    EXPECT_EQ(ui.canvas->GetComponent<Canvas>()->LayoutPasses(), 0u);
}

}  // namespace

namespace {

// A canvas knows whether it is a root and which scaler it has between frames; every change
// of the tree that bears on either must show on the next frame and the frames after it.
struct CanvasTreeCase {
    const char* name;
    void (*change)(UiWorld& ui, GameObject* inner);
    // Names in draw order, which shows both which canvases draw and which of them lies underneath.
    std::vector<std::string> drawn;
    float outerPanelWidth;  // screen pixels
};

// Turns the draw list into object names by looking up each item's id in the same world. Call it
// right after a Step, while the objects behind the items still exist.
std::vector<std::string> DrawnNames(UiWorld& ui) {
    std::vector<std::string> out;
    for (const DrawItem& item : RenderSystem::Of(ui.world).GetDrawList().items)
        out.push_back(static_cast<GameObject*>(ui.world.FindByInstanceId(item.object))->Name());
    return out;
}

// Multiplies the canvas by a fixed factor whatever the screen size, so a factor of 2 makes the 100
// wide panel 200 pixels wide. The scaler is returned so that callers can switch it off or destroy
// it.
CanvasScaler* AddConstantScaler(UiWorld& ui, float factor) {
    auto* scaler = ui.canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = factor;
    return scaler;
}

}  // namespace

TEST(UiCanvas, RootsAndScalersFollowChangesOfTheTree) {
    // While nested, the inner canvas draws after the outer panel. Moved to the scene's root it is
    // ordered by its sorting order of -1 and comes first, so the names swap. With the outer canvas
    // disabled or destroyed the inner one still draws, now as a root itself.
    const CanvasTreeCase cases[] = {
        {"nothing", [](UiWorld&, GameObject*) {}, {"outerPanel", "innerPanel"}, 100},
        {"outer canvas disabled", [](UiWorld& ui, GameObject*) { ui.canvas->GetComponent<Canvas>()->SetEnabled(false); },
         {"innerPanel"}, 100},
        {"outer canvas destroyed", [](UiWorld& ui, GameObject*) { ui.world.Destroy(ui.canvas->GetComponent<Canvas>()); },
         {"innerPanel"}, 100},
        {"inner moved to the scene's root", [](UiWorld&, GameObject* inner) { inner->SetParent(nullptr); },
         {"innerPanel", "outerPanel"}, 100},
        {"inner canvas disabled", [](UiWorld&, GameObject* inner) { inner->GetComponent<Canvas>()->SetEnabled(false); },
         {"outerPanel"}, 100},
        {"scaler added", [](UiWorld& ui, GameObject*) { AddConstantScaler(ui, 2); }, {"outerPanel", "innerPanel"}, 200},
        {"scaler added switched off",
         [](UiWorld& ui, GameObject*) { AddConstantScaler(ui, 2)->SetEnabled(false); },
         {"outerPanel", "innerPanel"}, 100},
    };
    for (const CanvasTreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld ui;
        GameObject* outerPanel = ui.Picture("outerPanel", {0, 0}, {100, 50})->gameObject();
        GameObject* inner = ui.Box("Inner", {0, 0}, {400, 200});
        inner->AddComponent<Canvas>()->sortingOrder = -1;  // under the outer canvas once a root
        ui.Picture("innerPanel", {0, 0}, {40, 20}, inner);
        ui.Step(2);
        // The starting state must be right before a change means anything, so a failure here ends
        // the whole test and not just this case.
        ASSERT_EQ(DrawnNames(ui), (std::vector<std::string>{"outerPanel", "innerPanel"}));
        c.change(ui, inner);
        // The second frame catches an answer that is right once and then falls back to something
        // remembered from before the change.
        for (int frame = 0; frame < 2; ++frame) {
            ui.Step();
            EXPECT_EQ(DrawnNames(ui), c.drawn);
            EXPECT_NEAR(ScreenRect(outerPanel).width, c.outerPanelWidth, 0.02f);
        }
    }
}

// A scaler keeps its last scale while the screen and its settings stay: after each change
// between frames its canvas scales exactly as the canvas of a world that never asked before.
TEST(UiCanvas, AScreenSizedScalerFollowsEachChangeOfScreenOrSettings) {
    using Change = std::function<void(UiWorld&, CanvasScaler&)>;
    // The inner lambda copies w and h, which are gone once the outer call returns. It sets the
    // size through the world it is given, which matters because two worlds are alive when the
    // changes are replayed.
    auto screen = [](float w, float h) { return [=](UiWorld& ui, CanvasScaler&) { RenderSystem::Of(ui.world).SetScreenSize({w, h}); }; };
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [](UiWorld&, CanvasScaler&) {}},
        {"a wider screen", screen(2400, 1080)},
        {"a smaller screen", screen(800, 600)},
        {"matched to the height", [](UiWorld&, CanvasScaler& s) { s.matchWidthOrHeight = 1; }},
        {"half and half", [](UiWorld&, CanvasScaler& s) { s.matchWidthOrHeight = 0.5f; }},
        {"another reference", [](UiWorld&, CanvasScaler& s) { s.referenceResolution = {1280, 720}; }},
        {"the first screen again", screen(1280, 640)},
        {"a constant size", [](UiWorld&, CanvasScaler& s) { s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize; }},
        {"screen sized again", [](UiWorld&, CanvasScaler& s) { s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize; }},
    };
    UiWorld kept;
    auto* scaler = kept.canvas->AddComponent<CanvasScaler>();
    kept.Step(2);
    std::vector<const Change*> applied;
    // Bound by reference, so that the addresses stored in applied point into the changes array and
    // stay valid for later rounds; with copies they would dangle after each round.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change(kept, *scaler);
        applied.push_back(&change);
        kept.Step();
        UiWorld fresh;
        auto* freshScaler = fresh.canvas->AddComponent<CanvasScaler>();
        // Replays every change so far, in order, before the new world runs its first frame. Its
        // scaler therefore works from the final settings with nothing remembered, while the kept
        // world has seen each of them in between.
        for (const Change* c : applied) (*c)(fresh, *freshScaler);
        fresh.Step();
        // Exact equality is intended: both worlds have the same screen and settings, so any
        // difference comes from a scale kept too long.
        EXPECT_EQ(kept.canvas->GetComponent<Canvas>()->scaleFactor, fresh.canvas->GetComponent<Canvas>()->scaleFactor);
    }
}

// A scaler taken away, or switched off, leaves the scale it last set.
TEST(UiCanvas, AScalerGoneOrSwitchedOffStopsScaling) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        UiWorld ui;
        GameObject* panel = ui.Picture("outerPanel", {0, 0}, {100, 50})->gameObject();
        CanvasScaler* scaler = AddConstantScaler(ui, 2);
        ui.Step(2);
        EXPECT_NEAR(ScreenRect(panel).width, 200, 0.02f);
        if (destroy) ui.world.Destroy(scaler);
        else scaler->SetEnabled(false);
        ui.Step(2);
        auto* canvas = ui.canvas->GetComponent<Canvas>();
        // Sets the scale by hand where the scaler used to write 2. If the scaler were still at
        // work the next frame would restore 2 and the panel would be 200 wide; left alone, it is
        // 100 * 1.5 = 150.
        canvas->scaleFactor = 1.5f;
        ui.Step();
        EXPECT_NEAR(ScreenRect(panel).width, 150, 0.02f);
    }
}
