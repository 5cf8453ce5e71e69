#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/BubbleCanvas.h"

using Root::BubbleCanvas;
using engine::Rect;
using engine::Vec3;

namespace {

const Rect kCanvas{-500, -300, 1000, 600};

// Bubbles 100 wide and 50 tall, centred at (x, 0), their anchors at their centres.
Rect At(float x, float width = 100) { return {x - width / 2, -25, width, 50}; }

std::string Lefts(const std::vector<Rect>& rects) {
    std::string out;
    for (const Rect& r : rects) out += std::to_string(static_cast<int>(r.x)) + " ";
    return out;
}

TEST(BubbleAlignment, PassesSpreadOverlappingBubbles) {
    struct Case {
        const char* name;
        std::vector<float> centres;
        std::vector<float> lefts;
    };
    const std::vector<Case> cases = {
        {"nothing to align", {}, {}},
        {"apart stay put", {-200, 0, 200}, {-250, -50, 150}},
        {"two pushable split at the overlap's centre", {0, 50}, {-75, 25}},
        // The split pushes the middle one into the third, which then moves beside it.
        {"a fixed bubble pushes a later free one aside", {0, 60, 170}, {-70, 30, 130}},
        // Out on the left: moved in and fixed; the free one beside it stops at its anchor and
        // the last resolution puts it right beside.
        {"fixed first", {-520, -420}, {-500, -400}},
        // The same two the other way round: the free one yields but may not pass its anchor,
        // and the last resolution cannot move the fixed one out of the canvas: they overlap.
        {"fixed second", {-420, -520}, {-420, -500}},
        {"out on the right", {520}, {400}},
    };
    for (const Case& c : cases) {
        std::vector<Rect> rects;
        std::vector<Vec3> anchors;
        for (float x : c.centres) {
            rects.push_back(At(x));
            anchors.push_back({x, 0, 0});
        }
        BubbleCanvas::AlignRects(rects, anchors, kCanvas);
        std::vector<Rect> expected;
        for (float left : c.lefts) expected.push_back({left, -25, 100, 50});
        EXPECT_EQ(Lefts(rects), Lefts(expected)) << c.name;
        for (const Rect& r : rects) EXPECT_EQ(r.width, 100) << c.name << ": widths never change";
    }
}

TEST(BubbleAlignment, FittingKeepsTheCentreAboveTheBottomAndOneHeightBelowTheTop) {
    struct Case {
        const char* name;
        Rect rect;
        Rect fitted;
        bool pushable;
    };
    const std::vector<Case> cases = {
        {"inside", {0, 0, 100, 100}, {0, 0, 100, 100}, true},
        {"left", {-560, 0, 100, 100}, {-500, 0, 100, 100}, false},
        {"right", {450, 0, 100, 100}, {400, 0, 100, 100}, false},
        {"below", {0, -400, 100, 100}, {0, -350, 100, 100}, true},
        {"above", {0, 250, 100, 100}, {0, 150, 100, 100}, true},
        {"left and below", {-600, -500, 100, 100}, {-500, -350, 100, 100}, false},
    };
    for (const Case& c : cases) {
        std::vector<Rect> rects{c.rect};
        std::vector<bool> pushable{true};
        BubbleCanvas::FitToCanvas(0, rects, pushable, kCanvas);
        EXPECT_EQ(rects[0], c.fitted) << c.name;
        EXPECT_EQ(pushable[0], c.pushable) << c.name;
    }
}

TEST(BubbleAlignment, PuttingBesideNeverPassesTheBubblesOwnAnchor) {
    struct Case {
        const char* name;
        Rect moving, other;
        float anchor;
        float left;
    };
    const Rect other{-50, -25, 100, 50};
    const std::vector<Case> cases = {
        {"right, centre past the edge: beside", {20, -25, 100, 50}, other, 70, 50},
        {"right, centre before the edge: stops at its anchor", {-10, -25, 100, 50}, other, 40, 40},
        {"left, centre past the edge: beside", {-180, -25, 100, 50}, other, -130, -150},
        {"left, centre before the edge: stops at its anchor", {-90, -25, 100, 50}, other, -40, -140},
    };
    for (const Case& c : cases) {
        std::vector<Rect> rects{c.moving, c.other};
        const std::vector<Vec3> anchors{{c.anchor, 0, 0}, {0, 0, 0}};
        BubbleCanvas::ConstrictRect(0, 1, rects, anchors);
        EXPECT_EQ(rects[0].x, c.left) << c.name;
        EXPECT_EQ(rects[0].width, 100) << c.name;
        EXPECT_EQ(rects[1], c.other) << c.name << ": the other stays";
    }
}

TEST(BubbleAlignment, OverlapIsStrictAndGivesTheIntersection) {
    struct Case {
        Rect p, q;
        bool overlap;
        Rect area;
    };
    const std::vector<Case> cases = {
        {{0, 0, 100, 50}, {50, 10, 100, 50}, true, {50, 10, 50, 40}},
        {{0, 0, 100, 50}, {100, 0, 100, 50}, false, {100, 0, 0, 50}},  // touching
        {{0, 0, 100, 50}, {0, 50, 100, 50}, false, {0, 50, 100, 0}},
        {{0, 0, 100, 50}, {300, 300, 10, 10}, false, {300, 300, 0, 0}},
        {{0, 0, 100, 100}, {25, 25, 10, 10}, true, {25, 25, 10, 10}},
    };
    for (const Case& c : cases) {
        Rect area;
        EXPECT_EQ(BubbleCanvas::Intersects(c.p, c.q, area), c.overlap) << c.q.x << "," << c.q.y;
        EXPECT_EQ(area, c.area) << c.q.x << "," << c.q.y;
    }
}

}  // namespace

// A bubble 100 wide and 50 tall placed at (0, 0) stands on its place: drawn over x -50..50 and
// y 0..50. Heads are boxes it keeps clear of when it can: beside or above the head, by the
// least move, never out of the canvas, onto another head or bubble, nor so far that its tip
// loses its anchor (x 0: within half a width of the body; at most one height up).
TEST(BubbleAlignment, ABubbleMovesOffTheHeadsOfOthersWhereThereIsRoom) {
    struct Case {
        const char* name;
        std::vector<Rect> heads;
        Rect canvas;
        std::vector<Rect> others;  // other bubbles, aligned rectangles
        float x, y;                // the drawn rectangle's bottom left after
    };
    const Rect wide = kCanvas;
    const std::vector<Case> cases = {
        {"no head under it: stays", {{200, 0, 40, 40}}, wide, {}, -50, 0},
        {"a head right of centre: it goes left", {{10, 10, 40, 40}}, wide, {}, -94, 0},
        {"a head left of centre: it goes right", {{-50, 10, 40, 40}}, wide, {}, -6, 0},
        {"the canvas ends on the left: it goes right", {{-10, 10, 40, 40}}, {-100, -300, 600, 600}, {}, 34, 0},
        {"a head too wide to pass beside: it rises above it", {{-80, 0, 160, 30}}, wide, {}, -50, 34},
        {"a head too tall to rise above, too wide to pass: it stays", {{-80, 0, 160, 80}}, wide, {}, -50, 0},
        {"a bubble on the left side: it goes right", {{-10, 10, 40, 40}}, wide, {{-200, -25, 100, 50}}, 34, 0},
        {"the canvas ends on the left and going right would lose the anchor: it stays", {{10, 10, 40, 40}},
         {-60, -300, 560, 600}, {}, -50, 0},
        {"no room anywhere: it stays", {{10, 10, 40, 40}, {-200, 0, 150, 50}, {54, 0, 100, 60}}, wide, {}, -50, 0},
    };
    for (const Case& c : cases) {
        std::vector<Rect> rects{{-50, -25, 100, 50}};
        std::vector<Vec3> anchors{{0, 0, 0}};
        std::vector<std::vector<Rect>> heads{c.heads};
        for (const Rect& other : c.others) {
            rects.push_back(other);
            anchors.push_back({other.x + other.width / 2, 0, 0});
            heads.emplace_back();
        }
        BubbleCanvas::KeepClearOfHeads(rects, anchors, heads, c.canvas);
        EXPECT_EQ(rects[0].x, c.x) << c.name;
        EXPECT_EQ(rects[0].y + rects[0].height / 2, c.y) << c.name;
        EXPECT_EQ(rects[0].width, 100) << c.name;
        for (size_t i = 1; i < rects.size(); ++i) EXPECT_EQ(rects[i], c.others[i - 1]) << c.name << ": the others stay";
    }
}
