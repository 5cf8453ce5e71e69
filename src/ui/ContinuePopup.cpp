/*
 * Shows a prompt together with its popup and shifts it off the screen rectangles it would cover.
 * MeasurePrompt turns the layout into screen pixels, PromptCentre and FollowedCentre choose a
 * centre from those numbers alone, and KeepPromptClearOf and FollowPromptClearOf turn the choice
 * back into an anchored position. Both movers work from promptHome_, the anchored position
 * recorded at the first measurement, so nothing may move the prompt before that.
 */
#include "ui/ContinuePopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Root {

void ContinuePopup::Init() { Popup::Init(); }

void ContinuePopup::Open() {
    Popup::Open();
    if (engine::GameObject* other = _switchContinueGO.Get()) other->SetActive(false);
    if (engine::Text* prompt = _text.Get()) prompt->gameObject()->SetActive(true);
}

void ContinuePopup::Close() {
    Popup::Close();
    if (engine::Text* prompt = _text.Get()) prompt->gameObject()->SetActive(false);
}

void ContinuePopup::Escape(bool& escapeHandled) { escapeHandled = false; }

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not meet.
bool Meets(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && a.xMax() > b.xMin() && a.yMin() < b.yMax() && a.yMax() > b.yMin();
}

engine::Rect Around(engine::Vec2 centre, engine::Vec2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

}  // namespace

// A 200 by 40 prompt at home (400, 100) meets a rectangle spanning x 350 to 450 and y 60 to 300.
// The first candidate is then y = 60 - 10 - 20 = 30, and if that leaves the area the next is x =
// 450 + 10 + 100 = 560.
engine::Vec2 ContinuePopup::PromptCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 home,
                                         const std::vector<engine::Rect>& standing) {
    // A little air between the prompt and whoever it avoids.
    constexpr float kGap = 10;
    std::vector<engine::Rect> met;
    for (const engine::Rect& r : standing)
        if (Meets(Around(home, size), r)) met.push_back(r);
    if (met.empty()) return home;
    float low = met[0].yMin(), high = met[0].yMax(), left = met[0].xMin(), right = met[0].xMax();
    for (const engine::Rect& r : met) {
        low = std::min(low, r.yMin());
        high = std::max(high, r.yMax());
        left = std::min(left, r.xMin());
        right = std::max(right, r.xMax());
    }
    // The order is the preference. Each centre lies half the prompt plus the gap beyond the joint
    // bounds of the met rectangles, so it clears all of those.
    const engine::Vec2 candidates[] = {{home.x, low - kGap - size.y / 2},
                                       {right + kGap + size.x / 2, home.y},
                                       {left - kGap - size.x / 2, home.y},
                                       {home.x, high + kGap + size.y / 2}};
    for (engine::Vec2 c : candidates) {
        const engine::Rect at = Around(c, size);
        if (at.xMin() < area.xMin() || at.xMax() > area.xMax() || at.yMin() < area.yMin() || at.yMax() > area.yMax()) continue;
        // Tested against all of standing, because a rectangle that was not in the way at home can
        // be in the way here.
        if (std::none_of(standing.begin(), standing.end(), [&at](const engine::Rect& r) { return Meets(at, r); })) return c;
    }
    return home;
}

bool ContinuePopup::MeasurePrompt(bool atOwnScale, engine::Rect& area, engine::Vec2& size, engine::Vec2& centre,
                                 float& perUnit) {
    engine::Text* prompt = _text.Get();
    engine::RectTransform* rt = prompt ? prompt->gameObject()->GetRectTransform() : nullptr;
    engine::RectTransform* own = GetGameObject().GetRectTransform();
    if (!rt || !own) return false;
    // Taken once, before either mover has written a position; a later reading could record a
    // displaced prompt as its home.
    if (!promptHomeKnown_) {
        promptHome_ = rt->AnchoredPosition();
        promptHomeKnown_ = true;
    }
    // In screen pixels, as the rectangles come: the popup's area and the prompt's, as wide as
    // its words (its rectangle spans nearly the screen). Its opening and closing scale the popup
    // about the screen's middle: at its own scale the prompt is measured where it stands once opened.
    engine::Transform& popup = GetTransform();
    const engine::Vec3 scale = popup.LocalScale();
    const bool scaled = atOwnScale && (scale.x != 1 || scale.y != 1);
    // Only x and y are changed, and only while the corners are read. The old scale must be back
    // before any return below.
    if (scaled) popup.SetLocalScale({1, 1, scale.z});
    const auto corners = own->WorldCorners();
    const auto shown = rt->WorldCorners();
    if (scaled) popup.SetLocalScale(scale);
    const engine::Vec2 a0 = engine::WorldToScreenPointFor(*own->gameObject(), corners[0]);
    const engine::Vec2 a1 = engine::WorldToScreenPointFor(*own->gameObject(), corners[2]);
    const engine::Vec2 p0 = engine::WorldToScreenPointFor(*rt->gameObject(), shown[0]);
    const engine::Vec2 p1 = engine::WorldToScreenPointFor(*rt->gameObject(), shown[2]);
    const engine::Vec2 rectSize = rt->Size();
    if (rectSize.x <= 0 || rectSize.y <= 0) return false;
    perUnit = (p1.x - p0.x) / rectSize.x;
    // Callers divide by perUnit, so a popup currently drawn with no width stops here.
    if (perUnit <= 0) return false;
    area = {a0.x, a0.y, a1.x - a0.x, a1.y - a0.y};
    // PreferredWidth is in prompt units: 300 units at 2 pixels per unit make 600 pixels, capped at
    // the rectangle's own width.
    size = {std::min(p1.x - p0.x, prompt->PreferredWidth() * perUnit), p1.y - p0.y};
    centre = (p0 + p1) * 0.5f;
    return true;
}

void ContinuePopup::KeepPromptClearOf(const std::vector<engine::Rect>& standing) {
    engine::Text* prompt = _text.Get();
    engine::RectTransform* rt = prompt ? prompt->gameObject()->GetRectTransform() : nullptr;
    if (!rt) return;
    // Going home first makes the measured centre the home centre; if measuring then fails, the
    // prompt is left at home.
    if (promptHomeKnown_) rt->SetAnchoredPosition(promptHome_);
    engine::Rect area;
    engine::Vec2 size, home;
    float perUnit = 0;
    if (!MeasurePrompt(true, area, size, home, perUnit)) return;
    const engine::Vec2 centre = PromptCentre(area, size, home, standing);
    // Exact comparison works because PromptCentre returns home itself, unaltered, when it has
    // nothing better.
    if (centre.x == home.x && centre.y == home.y) return;
    // Pixels back to prompt units: a shift of 60 pixels at 2 pixels per unit moves the anchor by
    // 30.
    rt->SetAnchoredPosition(promptHome_ + (centre - home) * (1 / perUnit));
}

void ContinuePopup::FollowPromptClearOf(const std::vector<engine::Rect>& standing) {
    if (!IsOpen() || IsClosing()) return;
    engine::Text* prompt = _text.Get();
    engine::RectTransform* rt = prompt ? prompt->gameObject()->GetRectTransform() : nullptr;
    if (!rt) return;
    engine::Rect area;
    engine::Vec2 size, now;
    float perUnit = 0;
    if (!MeasurePrompt(false, area, size, now, perUnit)) return;
    // Recovers the home centre without moving the prompt: at x 500, anchored 30 units right of
    // home with 2 pixels per unit, home is 440. MeasurePrompt has to run first, since it may be
    // what fills promptHome_.
    const engine::Vec2 home = now - (rt->AnchoredPosition() - promptHome_) * perUnit;
    const engine::Vec2 centre = FollowedCentre(area, size, home, now, standing);
    if (centre.x == now.x && centre.y == now.y) return;
    rt->SetAnchoredPosition(promptHome_ + (centre - home) * (1 / perUnit));
}

engine::Vec2 ContinuePopup::FollowedCentre(const engine::Rect& area, engine::Vec2 size, engine::Vec2 home, engine::Vec2 now,
                                           const std::vector<engine::Rect>& standing) {
    auto clear = [&](engine::Vec2 c) {
        const engine::Rect at = Around(c, size);
        return std::none_of(standing.begin(), standing.end(), [&at](const engine::Rect& r) { return Meets(at, r); });
    };
    if (clear(now)) return now;
    // PromptCentre hands back its starting point when no candidate fits, hence the second clear
    // test before accepting c.
    for (engine::Vec2 from : {home, now})
        if (const engine::Vec2 c = PromptCentre(area, size, from, standing); clear(c)) return c;
    return now;
}

}  // namespace Root
