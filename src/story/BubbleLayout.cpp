/*
 * Computes bubble sizes, mask heights, tip position and marker opacities from plain numbers, with
 * no state kept between calls. The size functions return a pair: the backgrounds are the content
 * plus its margins, and the bubble adds the width offset and, except for questions, the tip space.
 */
#include "story/BubbleLayout.h"

#include <algorithm>
#include <cmath>

namespace Root::BubbleLayout {

using engine::Vec2;

// With the default margins, items of 100 by 50 and no extra height give a bubble of 119 by 88 and
// backgrounds of 128 by 78. The extra height goes to the bubble alone.
BubbleSizes ForItems(Vec2 items, const BubbleMargins& m, float extraHeight) {
    return {{items.x + m.globalMargin.x + m.globalWidthOffset, items.y + m.globalMargin.y + m.tipMarginY + extraHeight},
            {items.x + m.globalMargin.x, items.y + m.globalMargin.y}};
}

BubbleSizes ForText(Vec2 text, const BubbleMargins& m, float extraHeight) {
    return {{text.x + m.textMargin.x + m.globalMargin.x + m.globalWidthOffset,
             text.y + m.globalMargin.y + m.textMargin.y + m.tipMarginY + extraHeight},
            {text.x + m.textMargin.x + m.globalMargin.x, text.y + m.globalMargin.y + m.textMargin.y}};
}

BubbleSizes MindForItems(Vec2 items, const BubbleMargins& m) {
    return {{items.x + m.globalMargin.x + m.globalWidthOffset + m.mindMargin.x,
             items.y + m.globalMargin.y + m.mindTipMarginY + m.mindMargin.y},
            {items.x + m.globalMargin.x + m.mindMargin.x, items.y + m.globalMargin.y + m.mindMargin.y}};
}

BubbleSizes MindForText(Vec2 text, const BubbleMargins& m) {
    const Vec2 body{text.x + m.globalMargin.x + m.textMargin.x + m.mindMargin.x,
                    text.y + m.globalMargin.y + m.textMargin.y + m.mindMargin.y};
    return {{body.x + m.globalWidthOffset, body.y + m.mindTipMarginY}, body};
}

BubbleSizes ForCompound(Vec2 row, const BubbleMargins& m) {
    return {{row.x + m.globalMargin.x + m.globalWidthOffset, row.y + m.globalMargin.y + m.tipMarginY},
            {row.x + m.globalMargin.x, row.y + m.globalMargin.y}};
}

// No tip space is added, so both heights are equal. With default margins, a text of 100 by 40 and
// a label of 24 give a body of 192 by 198 and a bubble 183 wide.
BubbleSizes ForQuestion(Vec2 text, float labelHeight, const BubbleMargins& m) {
    const Vec2 body{text.x + m.globalMargin.x + m.textMargin.x + m.mindMargin.x,
                    text.y + m.globalMargin.y + m.textMargin.y + m.mindMargin.y + labelHeight};
    return {{body.x + m.globalWidthOffset, body.y}, body};
}

BubbleFill FillForMood(float mood) {
    // Moods above 5 count as full and negative ones as empty. Mood 0.25 gives f = 0.05, a
    // half-filled tip; mood 2.75 gives 0.55, a full tip and half the body.
    const float f = std::min(mood / 5.0f, 1.0f);
    if (f <= 0.1f) return {std::max(f, 0.0f) / 0.1f, 0};
    return {1, (f - 0.1f) / 0.9f};
}

float BodyMaskHeight(float bodyHeight, float bodyFill) {
    // A height of 100 filled to 0.5 shows 61; at 0.95 the sum is 106 and is cut to 100.
    return std::min(bodyHeight, std::nearbyint(bodyFill * bodyHeight) + 11);
}

float TipMaskHeight(float tipHeight, float tipFill) { return std::min(tipHeight, std::nearbyint(tipFill * tipHeight)); }

float SlidingTipX(float anchorX, float bubbleX, float bubbleWidth, float minMarginX) {
    const float a = (bubbleWidth - 2 * minMarginX) / 2;
    if (a <= 0) return 0;  // a bubble narrower than its margins keeps the tip in the middle
    // Width 200 and margin 20 give a = 80: an anchor 40 to the right puts the tip at 40, and one
    // 300 away holds it at 80.
    const float t = std::clamp((anchorX - bubbleX) / a, -1.0f, 1.0f);
    return t * a;
}

std::vector<float> IconRowWidths(const std::vector<float>& iconWidths) {
    std::vector<float> rows;
    for (size_t i = 0; i < iconWidths.size(); ++i) {
        // Even indices open a row, so back() has a row from the first icon on. Widths 30, 40 and
        // 50 give rows of 74 and 54, and both become 74.
        if (i % 2 == 0) rows.push_back(kIconRowSpacing);
        rows.back() += iconWidths[i];
    }
    const float widest = rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end());
    std::fill(rows.begin(), rows.end(), widest);
    return rows;
}

std::vector<float> NextOrderMarkerAlphas(int maxMarkers, float lastAlpha) {
    std::vector<float> alphas;
    if (maxMarkers <= 0) return alphas;
    alphas.reserve(static_cast<size_t>(maxMarkers));
    // With one marker there is nothing to fall through: it is opaque.
    const float step = maxMarkers > 1 ? (1 - lastAlpha) / static_cast<float>(maxMarkers - 1) : 0;
    // Three markers ending at 0.4 have a step of 0.3: 1, 0.7, 0.4.
    for (int i = 0; i < maxMarkers; ++i) alphas.push_back(1 - step * static_cast<float>(i));
    return alphas;
}

}  // namespace Root::BubbleLayout
