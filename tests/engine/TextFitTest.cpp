// A text with bestFit takes the largest size at which it fits its rectangle, wrapping first
// when it may, and what is drawn stays inside the rectangle.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

using namespace engine;
using namespace enginetest;

namespace {

struct FitCase {
    const char* label;
    const char* text;
    Vec2 box;
    int fontSize, minFontSize;
    bool wrap, bestFit;
    // What is expected of the drawn size: the full size, a smaller one, or the floor.
    enum { Full, Smaller, Floor } size;
    int lines;  // 0: not checked
    bool inside;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.label; }

// The screen box of everything drawn for an object this frame.
Rect DrawnBox(World& world, const GameObject& object) {
    const DrawList& list = RenderSystem::Of(world).GetDrawList();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawItem& item : list.items) {
        if (item.object != object.InstanceId()) continue;
        for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const Vec2 p = list.vertices[i].screen;
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

class TextBestFit : public testing::TestWithParam<FitCase> {};

TEST_P(TextBestFit, DrawsAtTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    UiWorld ui;
    GameObject* plate = ui.Box("Plate", {0, 0}, c.box);
    Text* t = plate->AddComponent<Text>();
    t->text = c.text;
    t->fontSize = c.fontSize;
    t->minFontSize = c.minFontSize;
    t->wrap = c.wrap;
    t->bestFit = c.bestFit;
    t->alignment = TextAnchor::MiddleCenter;
    ui.Step();
    RenderSystem::Of(ui.world).Build();

    const int drawn = t->DrawnFontSize();
    switch (c.size) {
        case FitCase::Full: EXPECT_EQ(drawn, c.fontSize); break;
        case FitCase::Smaller:
            EXPECT_LT(drawn, c.fontSize);
            EXPECT_GT(drawn, c.minFontSize);
            break;
        case FitCase::Floor: EXPECT_EQ(drawn, c.minFontSize); break;
    }
    const TextLayout& layout = t->CurrentLayout();
    if (c.lines) {
        EXPECT_EQ(layout.lines, c.lines);
    }
    const bool measuredInside = layout.size.x <= c.box.x + 0.5f && layout.size.y <= c.box.y + 0.5f;
    EXPECT_EQ(measuredInside, c.inside) << "measured " << layout.size.x << "x" << layout.size.y;
    // The glyphs drawn, not only the measure: the box on screen is centred at (640, 320).
    const Rect box = DrawnBox(ui.world, *plate);
    ASSERT_GT(box.width, 0) << "nothing drawn";
    const bool drawnInside = box.x >= 640 - c.box.x / 2 - 1 && box.x + box.width <= 640 + c.box.x / 2 + 1 &&
                             box.y >= 320 - c.box.y / 2 - 1 && box.y + box.height <= 320 + c.box.y / 2 + 1;
    EXPECT_EQ(drawnInside, c.inside) << "drawn " << box.x << "," << box.y << " " << box.width << "x" << box.height;

    // A larger step of the same fit is one size too large: no size between is left untried.
    if (c.size == FitCase::Smaller) {
        Text* bigger = ui.Box("Bigger", {0, 0}, c.box)->AddComponent<Text>();
        bigger->text = c.text;
        bigger->fontSize = drawn + 1;
        bigger->wrap = c.wrap;
        ui.Step();
        const Vec2 over = bigger->CurrentLayout().size;
        EXPECT_TRUE(over.x > c.box.x + 0.5f || over.y > c.box.y + 0.5f) << "size " << drawn + 1 << " fits too";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBestFit,
    testing::Values(
        FitCase{"a short name on a roomy plate keeps its size", "Café", {290, 56}, 34, 10, true, true, FitCase::Full, 1, true},
        FitCase{"a long name on a low plate shrinks to one line", "Tinker's Workshop", {290, 56}, 34, 10, true, true,
                FitCase::Smaller, 1, true},
        FitCase{"a long name on a tall plate wraps at full size", "Tinker's Workshop", {290, 110}, 34, 10, true, true,
                FitCase::Full, 2, true},
        FitCase{"a sentence wraps and shrinks to fill a box", "Finish the earlier levels to open this place.", {300, 90},
                40, 10, true, true, FitCase::Smaller, 0, true},
        FitCase{"without wrapping a long name shrinks to the width", "Мастерская жестянщика", {200, 60}, 34, 8, false, true,
                FitCase::Smaller, 1, true},
        FitCase{"too long for the smallest size stays at it", "An overlong title that cannot fit", {60, 20}, 30, 14, false,
                true, FitCase::Floor, 1, false},
        FitCase{"without bestFit the text overflows its plate", "Tinker's Workshop", {290, 56}, 34, 10, true, false,
                FitCase::Full, 2, false}));

TEST(TextBestFitChanges, FollowsTheRectangleAndTheText) {
    UiWorld ui;
    GameObject* plate = ui.Box("Plate", {0, 0}, {290, 56});
    Text* t = plate->AddComponent<Text>();
    t->text = "Tinker's Workshop";
    t->fontSize = 34;
    t->bestFit = true;
    ui.Step();
    const int narrow = t->DrawnFontSize();
    ASSERT_LT(narrow, 34);
    // A wider plate gives the text back its size; a narrower one takes more.
    plate->GetRectTransform()->SetSizeDelta({600, 56});
    ui.Step();
    EXPECT_EQ(t->DrawnFontSize(), 34);
    plate->GetRectTransform()->SetSizeDelta({150, 56});
    ui.Step();
    EXPECT_LT(t->DrawnFontSize(), narrow);
    // A shorter text on the same plate needs less shrinking.
    t->text = "Shop";
    ui.Step();
    EXPECT_EQ(t->DrawnFontSize(), 34);
    // Preferred sizes are those of the full size: the fit never feeds back into a layout.
    auto& fonts = FontLibrary::Of(engine::World::Current());
    EXPECT_FLOAT_EQ(t->PreferredWidth(), fonts.Measure(fonts.Key("DejaVuSans", 34), "Shop").x);
    t->text = "Tinker's Workshop";
    plate->GetRectTransform()->SetSizeDelta({290, 20});
    ui.Step();
    ASSERT_LT(t->DrawnFontSize(), 34);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 2 * fonts.LineSkip(fonts.Key("DejaVuSans", 34))) << "wrapped at full size";
}

}  // namespace
