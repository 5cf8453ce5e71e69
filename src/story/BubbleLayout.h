#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Root {

// The margins a bubble adds around its content, in canvas units.
struct BubbleMargins {
    float globalWidthOffset = -9;
    engine::Vec2 globalMargin{28, 28};
    engine::Vec2 textMargin{14, 6};
    engine::Vec2 mindMargin{50, 100};
    float tipMarginY = 10;         // space below the body for the tip
    float mindTipMarginY = 10;     // the same for mind bubbles
    float heartsOverlapping = 27;  // extra height of hearts bubbles
};

// A bubble's logical size (the bubble rectangle, tip space included) and the size of its
// backgrounds group (the body drawn above the tip).
struct BubbleSizes {
    engine::Vec2 bubble;
    engine::Vec2 backgrounds;
    bool operator==(const BubbleSizes&) const = default;
};

// How far the fill masks show: tip and body, each 0 to 1.
struct BubbleFill {
    float tip = 0;
    float body = 0;
    bool operator==(const BubbleFill&) const = default;
};

// The arithmetic of bubble sizes, fills, tips and order markers, apart from the scene
// objects that show it, so each rule can be checked on its own.
namespace BubbleLayout {

// Icons (the items block's size) or text (its width and preferred height); extraHeight is
// heartsOverlapping for hearts bubbles, else 0.
BubbleSizes ForItems(engine::Vec2 items, const BubbleMargins& m, float extraHeight);
BubbleSizes ForText(engine::Vec2 text, const BubbleMargins& m, float extraHeight);
// Mind bubbles: wide margins and their own tip space.
BubbleSizes MindForItems(engine::Vec2 items, const BubbleMargins& m);
BubbleSizes MindForText(engine::Vec2 text, const BubbleMargins& m);
// The compound row (two icons and a sign).
BubbleSizes ForCompound(engine::Vec2 row, const BubbleMargins& m);
// A question: its text and the height of its Yes label.
BubbleSizes ForQuestion(engine::Vec2 text, float labelHeight, const BubbleMargins& m);

// The fills for a mood of 0 to 5: the tip fills over the first tenth, the body over the rest.
BubbleFill FillForMood(float mood);
// Mask heights: rounded to the nearest whole unit, halves to even; the body never shows
// less than 11 units (nor more than its height).
float BodyMaskHeight(float bodyHeight, float bodyFill);
float TipMaskHeight(float tipHeight, float tipFill);

// Where the tip slides along the body toward the anchor: t = (anchorX - bubbleX) / a,
// clamped to [-1, 1], with a = (bubble width - 2 * minMarginX) / 2; the tip's x is t * a.
float SlidingTipX(float anchorX, float bubbleX, float bubbleWidth, float minMarginX);

// Icons laid out two per row: each row's width is its icons' widths plus the spacing of 4
// (once per row), and every row takes the widest row's width. Gives the rows' widths.
inline constexpr float kIconRowSpacing = 4;
std::vector<float> IconRowWidths(const std::vector<float>& iconWidths);

// Opacity of each next-order marker: the first opaque, the last lastAlpha, the others evenly
// between. A count below 2 has no between: one marker is opaque, none gives none.
std::vector<float> NextOrderMarkerAlphas(int maxMarkers, float lastAlpha);

}  // namespace BubbleLayout

}  // namespace Root
