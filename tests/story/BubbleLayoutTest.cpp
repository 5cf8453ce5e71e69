/*
 * Checks the bubble layout arithmetic and the parsing of bubble kinds as plain functions, without
 * a world, canvas or font. Each test walks a table of inputs with expected values that are written
 * out as sums where the parts matter. Sizes, fills, tip positions, icon rows and marker opacities
 * are covered apart from one another, and the cases share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/Bubble.h"
#include "story/BubbleLayout.h"

using Root::Bubble;
using Root::BubbleFill;
using Root::BubbleMargins;
using Root::BubbleSizes;
using engine::Vec2;
namespace Layout = Root::BubbleLayout;

namespace {

TEST(BubbleSizing, ContentPlusMarginsAndTipSpace) {
    const BubbleMargins m;  // -9 width offset, margins 28x28, text 14x6, mind 50x100, tip 10
    struct Case {
        const char* name;
        BubbleSizes sizes;
        BubbleSizes expected;
    };
    // Each expected pair is the whole bubble, then its backgrounds. For text of 200 by 30 the
    // bubble is 233 by 74 and the backgrounds 242 by 64: the backgrounds leave out the -9 width
    // offset and the tip space of 10. The hearts' extra 27 is added to the bubble's height only.
    // In the question case the 26 counts in both heights, giving 190 twice.
    const std::vector<Case> cases = {
        {"text", Layout::ForText({200, 30}, m, 0), {{200 + 14 + 28 - 9, 30 + 28 + 6 + 10}, {200 + 14 + 28, 30 + 28 + 6}}},
        {"hearts text", Layout::ForText({200, 30}, m, m.heartsOverlapping), {{233, 74 + 27}, {242, 64}}},
        {"icons", Layout::ForItems({100, 60}, m, 0), {{100 + 28 - 9, 60 + 28 + 10}, {128, 88}}},
        {"hearts icons", Layout::ForItems({100, 60}, m, 27), {{119, 125}, {128, 88}}},
        {"mind text", Layout::MindForText({120, 40}, m), {{120 + 28 + 14 + 50 - 9, 40 + 28 + 6 + 100 + 10}, {212, 174}}},
        {"mind icons", Layout::MindForItems({80, 40}, m), {{80 + 28 - 9 + 50, 40 + 28 + 10 + 100}, {158, 168}}},
        {"compound", Layout::ForCompound({90, 40}, m), {{109, 78}, {118, 68}}},
        {"question", Layout::ForQuestion({160, 30}, 26, m), {{160 + 28 + 14 + 50 - 9, 30 + 28 + 6 + 100 + 26}, {252, 190}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sizes, c.expected) << c.name;
    // The tip space is whatever the tip left in the margins.
    BubbleMargins tall = m;
    // A tip space of 21.5 replaces the default 10, so text 10 high gives 10 + 28 + 6 + 21.5 =
    // 65.5.
    tall.tipMarginY = 21.5f;
    EXPECT_EQ(Layout::ForText({10, 10}, tall, 0).bubble.y, 10 + 28 + 6 + 21.5f);
}

TEST(BubbleFillMasks, TheTipFillsOverTheFirstTenthAndTheBodyOverTheRest) {
    struct Case {
        float mood;
        BubbleFill fill;
    };
    // The tip is full at mood 0.5, and the body spreads over the remaining 4.5: mood 1 gives 0.5 /
    // 4.5 = 1/9 and mood 2.75 gives 2.25 / 4.5 = 0.5. Moods below 0 or above 5 are clamped.
    const std::vector<Case> cases = {
        {0, {0, 0}}, {-2, {0, 0}}, {0.25f, {0.5f, 0}}, {0.5f, {1, 0}}, {1, {1, 1.0f / 9}},
        {2.75f, {1, 0.5f}}, {5, {1, 1}}, {7, {1, 1}},
    };
    for (const Case& c : cases) {
        const BubbleFill f = Layout::FillForMood(c.mood);
        EXPECT_NEAR(f.tip, c.fill.tip, 1e-5f) << c.mood;
        EXPECT_NEAR(f.body, c.fill.body, 1e-5f) << c.mood;
    }
    struct Mask {
        float height, fill, body, tip;
    };
    // Body: round(fill * H) + 11, at most H; tip: round(fill * h), at most h; halves to even.
    const std::vector<Mask> masks = {
        {100, 0, 11, 0}, {8, 0, 8, 0}, {100, 1, 100, 100}, {100, 0.5f, 61, 50},
        {25, 0.5f, 23, 12},  // 12.5 rounds to 12
        {27, 0.5f, 25, 14},  // 13.5 rounds to 14
    };
    // At fill 0 the body still shows 11, or its whole height if that is less, as with height 8. At
    // fill 1 the sum 111 is cut back to 100.
    for (const Mask& m : masks) {
        EXPECT_EQ(Layout::BodyMaskHeight(m.height, m.fill), m.body) << m.height << " " << m.fill;
        EXPECT_EQ(Layout::TipMaskHeight(m.height, m.fill), m.tip) << m.height << " " << m.fill;
    }
}

TEST(BubbleTips, TheSlidingTipFollowsTheAnchorWithinTheMargins) {
    struct Case {
        float anchorX, bubbleX, width, margin, x;
    };
    // a = (width - 2 * margin) / 2 = 80 for a 200 wide bubble with margins of 20.
    const std::vector<Case> cases = {
        {0, 0, 200, 20, 0},       {40, 0, 200, 20, 40},   {-40, 0, 200, 20, -40}, {500, 0, 200, 20, 80},
        {-500, 0, 200, 20, -80},  {130, 100, 200, 20, 30}, {0, 0, 30, 20, 0},  // narrower than its margins
    };
    // The tip's place is relative to the bubble: an anchor at 130 under a bubble at 100 gives 30.
    // A width of 30 with margins of 20 makes the limit -5, and the tip then stays centred at 0.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Layout::SlidingTipX(c.anchorX, c.bubbleX, c.width, c.margin), c.x)
            << c.anchorX << " from " << c.bubbleX << " in " << c.width;
}

TEST(BubbleIcons, TwoPerRowEveryRowAsWideAsTheWidest) {
    struct Case {
        std::vector<float> icons;
        std::vector<float> rows;
    };
    // A row is its two icons plus a spacing of 4, which a row of one icon gets as well: 30 gives
    // 34. With icons 10, 10, 50, 50 the second row needs 104, so the first row is given 104 too.
    const std::vector<Case> cases = {
        {{}, {}},
        {{30}, {34}},
        {{30, 20}, {54}},
        {{30, 20, 40}, {54, 54}},
        {{10, 10, 50, 50}, {104, 104}},
        {{10, 10, 10, 10, 70}, {74, 74, 74}},  // five icons: three rows, the last of one icon
    };
    for (const Case& c : cases) EXPECT_EQ(Layout::IconRowWidths(c.icons), c.rows) << c.icons.size() << " icons";
}

TEST(BubbleMarkers, OpacitiesFallEvenlyToTheLastAndNeverDivideByZero) {
    struct Case {
        int max;
        float last;
        std::vector<float> alphas;
    };
    // The step is (1 - last) / (max - 1): for 3 markers ending at 0.4 it is 0.3, giving 1, 0.7,
    // 0.4. With one marker that divisor would be 0, so the single opacity is 1 and the last value
    // goes unused.
    const std::vector<Case> cases = {
        {3, 0.4f, {1, 0.7f, 0.4f}},
        {5, 0.2f, {1, 0.8f, 0.6f, 0.4f, 0.2f}},
        {2, 0.5f, {1, 0.5f}},
        {1, 0.4f, {1}},  // a maximum below 2 has nothing to fall through
        {0, 0.4f, {}},
        {-3, 0.4f, {}},
    };
    for (const Case& c : cases) {
        const std::vector<float> alphas = Layout::NextOrderMarkerAlphas(c.max, c.last);
        ASSERT_EQ(alphas.size(), c.alphas.size()) << c.max;
        for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], c.alphas[i], 1e-5f) << c.max << " #" << i;
    }
}

TEST(BubbleKinds, NamesAndNumbersGiveTheirKindElseTheFallback) {
    struct Case {
        std::string text;
        Bubble::BubbleType kind;
    };
    // Text is accepted as an exact name or as the number of a kind. The fallback here is Thought,
    // which differs from every accepted result in the table, so a fallback can't be mistaken for a
    // match.
    const std::vector<Case> cases = {
        {"Simple", Bubble::BubbleType::Simple},
        {"Hearts", Bubble::BubbleType::Hearts},
        {"TutorialQuestionNoTip", Bubble::BubbleType::TutorialQuestionNoTip},
        {"None", Bubble::BubbleType::None},
        {"4", Bubble::BubbleType::Compound},
        {"0", Bubble::BubbleType::Simple},
        {"hearts", Bubble::BubbleType::Thought},  // letter case matters
        {"", Bubble::BubbleType::Thought},
        {"10", Bubble::BubbleType::Thought},
        {"-1", Bubble::BubbleType::Thought},
        {"2x", Bubble::BubbleType::Thought},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bubble::GetBubbleTypeFromString(c.text, Bubble::BubbleType::Thought), c.kind) << "'" << c.text << "'";
}

}  // namespace
