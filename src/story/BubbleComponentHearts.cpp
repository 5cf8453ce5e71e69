/*
 * Shows the bubble's mood as a row of hearts above or beside its body. BuildHearts makes the row
 * once, and ComponentSpecificUpdate turns the mood into a number of shown hearts, calls LayOutRow,
 * fills the last heart through a mask and then positions the row against the body. That order
 * matters, as the mask needs the heart sizes and the final position needs the body's final size.
 * AnimateLastHeart finds the same last heart again from the current mood, and OnSetAlpha fades the
 * images by walking the object tree that BuildHearts made.
 */
#include "story/BubbleComponentHearts.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "story/BubbleHeartContainer.h"

namespace Root {

namespace {

engine::Sprite Art(const char* file) {
    engine::Sprite s;
    s.texture = std::string("art/bubbles/") + file;
    return s;
}

engine::RectTransform* Child(engine::World& world, const char* name, engine::GameObject* parent, engine::Vec2 anchor,
                             engine::Vec2 pivot) {
    engine::GameObject* object = world.CreateObject(name, parent, true);
    engine::RectTransform* rt = object->GetRectTransform();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(pivot);
    return rt;
}

}  // namespace

void BubbleComponentHearts::Awake() { BuildHearts(); }

void BubbleComponentHearts::BuildHearts() {
    // Sprites that are already set are kept; the default art only fills the gaps.
    if (heartFilled.Empty()) heartFilled = Art("heart_full.png");
    if (heartFillingBg.Empty()) heartFillingBg = Art("heart_empty.png");
    if (heartFilling.Empty()) heartFilling = Art("heart_fill.png");
    engine::World& world = GetWorld();
    if (!heartsLayoutRT) {
        // The row sits on the body's top edge.
        engine::RectTransform* row = Child(world, "Hearts", gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f});
        heartsLayoutRT.Reset(row);
    }
    // Nests each heart as container, background, mask, heart image. OnSetAlpha finds the images by
    // taking child 0 at each level, so a new child put in front of these would break the fading.
    if (heartContainers.empty())
        for (int i = 0; i < kHeartCount; ++i) {
            engine::GameObject* container = world.CreateObject("Heart", heartsLayoutRT->gameObject(), true);
            engine::RectTransform* background = Child(world, "Background", container, {0.5f, 0.5f}, {0.5f, 0.5f});
            background->GetGameObject().AddComponent<engine::Image>()->raycastTarget = false;
            // Mask and heart share a bottom middle anchor and pivot, so a taller mask uncovers the
            // heart from the bottom up.
            engine::RectTransform* mask = Child(world, "Mask", &background->GetGameObject(), {0.5f, 0}, {0.5f, 0});
            mask->GetGameObject().AddComponent<engine::RectMask>();
            engine::RectTransform* heart = Child(world, "Heart", &mask->GetGameObject(), {0.5f, 0}, {0.5f, 0});
            heart->GetGameObject().AddComponent<engine::Image>()->raycastTarget = false;
            auto* c = container->AddComponent<BubbleHeartContainer>();
            c->backgroundTransform.Reset(background);
            c->maskTransform.Reset(mask);
            c->heartTransform.Reset(heart);
            heartContainers.emplace_back(c);
        }
    for (auto& weak : heartContainers)
        if (BubbleHeartContainer* c = weak.Get()) {
            c->Init();
            if (engine::Image* heart = c->HeartImage()) heart->sprite = heartFilling;
        }
    // The base that the tip-down case adds the body's height to. It is stored here so that
    // repeated redraws do not add to an already moved position.
    defaultPosition_ = heartsLayoutRT->AnchoredPosition();
}

// Three hearts 20 wide with spacing 2 make a row of 64. Starting from x = -32, their centres are
// at -22, 0 and 22. Hidden hearts take no room.
void BubbleComponentHearts::LayOutRow() {
    // Shown hearts side by side, centred, the row as large as they are.
    float width = 0, height = 0;
    int shown = 0;
    for (auto& weak : heartContainers)
        if (BubbleHeartContainer* c = weak.Get(); c && c->gameObject()->ActiveSelf() && c->ContainerRT()) {
            width += c->ContainerRT()->SizeDelta().x;
            height = std::max(height, c->ContainerRT()->SizeDelta().y);
            ++shown;
        }
    // Spacing goes between hearts, one less than their number; with none shown the width must stay
    // 0 and not become -2.
    if (shown > 1) width += kHeartSpacing * static_cast<float>(shown - 1);
    heartsLayoutRT->SetSizeDelta({width, height});
    float x = -width / 2;
    for (auto& weak : heartContainers)
        if (BubbleHeartContainer* c = weak.Get(); c && c->gameObject()->ActiveSelf() && c->ContainerRT()) {
            const float w = c->ContainerRT()->SizeDelta().x;
            c->ContainerRT()->SetAnchoredPosition({x + w / 2, 0});
            x += w + kHeartSpacing;
        }
}

void BubbleComponentHearts::SubscribeToEvents() {
    SubscribeAlpha([this](float a) { OnSetAlpha(a); });
}

void BubbleComponentHearts::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    if (heartContainers.empty()) BuildHearts();
    if (engine::Image* body = owner->RectangularI()) body->sprite = owner->normalBackground;
    if (engine::Image* mask = owner->RectangularMaskImageI()) mask->sprite = owner->normalBackgroundMask;
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(true);
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(true);
    heartsLayoutRT->gameObject()->SetActive(true);
    owner->SetMasksEnabled(false);
    owner->SetDefaultSize();

    float m = owner->Mood();
    // Rounding up gives a partly filled heart its own place: mood 2.4 shows 3 hearts, two full and
    // one filled to about 0.4.
    const int count = static_cast<int>(std::ceil(m));
    for (int i = 0; i < static_cast<int>(heartContainers.size()); ++i) {
        BubbleHeartContainer* c = heartContainers[static_cast<size_t>(i)].Get();
        if (!c) continue;
        c->gameObject()->SetActive(i < count);
        // Only the last shown heart gets the empty background, since its filling is drawn over it.
        // The ones before it are simply full pictures.
        const engine::Sprite& bg = i == count - 1 ? heartFillingBg : heartFilled;
        if (engine::Image* image = c->BackgroundImage()) {
            image->sprite = bg;
            const engine::Vec2 size = image->SpriteSize();
            if (engine::RectTransform* rt = c->BackgroundRT()) rt->SetSizeDelta(size);
            if (engine::RectTransform* rt = c->ContainerRT()) rt->SetSizeDelta(size);
            if (engine::RectTransform* rt = c->HeartRT()) rt->SetSizeDelta(size);
        }
    }
    // Mood may lie outside the row's range: 6 still counts as 5 hearts, and -1 as none.
    shownHearts_ = std::max(0, std::min(count, static_cast<int>(heartContainers.size())));
    LayOutRow();
    lastHeartFill_ = 0;
    lastHeartShakes_ = false;
    // Takes 1 off m for each full heart until the rest belongs to the last one. Setting m to -1
    // afterwards ends the loop at the next pass.
    for (auto& weak : heartContainers) {
        if (m < 0) break;
        BubbleHeartContainer* c = weak.Get();
        if (!c) continue;
        if (!c->gameObject()->ActiveSelf()) break;  // no heart shown: nothing fills or shakes
        engine::GameObject* background = c->BackgroundRT() ? c->BackgroundRT()->gameObject() : nullptr;
        // The comparison is strict, so a whole mood ends on a full heart: mood 2 leaves 1 for the
        // second heart and not 0 for a third.
        if (m > 1) {
            if (background) engine::Tween::Stop(background);
            if (engine::RectTransform* mask = c->MaskRT()) mask->gameObject()->SetActive(false);
            m -= 1;
            continue;
        }
        // The last heart.
        lastHeartShakes_ = m <= heartMinThreshold;
        if (background) {
            // A looping shake from an earlier redraw would go on otherwise, even after the mood
            // has risen above the threshold.
            engine::Tween::Stop(background);
            if (lastHeartShakes_) {
                const float d = static_cast<float>(heartShakeDistance);
                engine::Tween::ShakePosition(background, {{"amount", engine::Vec3{d, d, 0}}, {"time", 0.5f},
                                                          {"looptype", "loop"}, {"islocal", true},
                                                          {"delay", heartShakeFrequency}, {"ignoretimescale", true}});
            }
        }
        lastHeartFill_ = m;
        if (engine::RectTransform* mask = c->MaskRT()) {
            mask->gameObject()->SetActive(true);
            const engine::Vec2 heart = c->HeartRT() ? c->HeartRT()->SizeDelta() : engine::Vec2{};
            // The mask keeps the full width and takes the fill as its share of the height: 0.4 of
            // a heart 20 high uncovers 8.
            mask->SetSizeDelta({heart.x, m * heart.y});
        }
        m = -1;
    }
    const float rowWidth = heartsLayoutRT->SizeDelta().x;
    // The body is only widened here, never narrowed, so content wider than the hearts keeps its
    // size.
    if (owner->Size().x < rowWidth) {
        owner->SetSize({rowWidth, owner->Size().y});
        // The body widens with it, so the hearts stand on it.
        if (engine::RectTransform* rect = owner->BubbleRT()) rect->SetSizeDelta(owner->Size());
        if (engine::RectTransform* group = owner->BackgroundsRT())
            group->SetSizeDelta({rowWidth - owner->margins.globalWidthOffset, group->SizeDelta().y});
    }
    switch (owner->tipPlace) {
        case Bubble::TipPlace::Down: {
            // On the body's top edge: the extra height hearts bubbles have is for them.
            engine::Vec2 p = defaultPosition_;
            if (engine::RectTransform* group = owner->BackgroundsRT()) p.y += group->AnchoredPosition().y + group->SizeDelta().y;
            heartsLayoutRT->SetAnchoredPosition(p);
            break;
        }
        case Bubble::TipPlace::Left:
        case Bubble::TipPlace::Right: {
            // With the tip on the left the row moves half a body width to the right, otherwise to
            // the left, and half a height up in both cases. A group at (0, 10) sized 100 by 60
            // puts it at (50, 40) for a left tip.
            const float s = owner->tipPlace == Bubble::TipPlace::Left ? 1.0f : -1.0f;
            engine::RectTransform* group = owner->BackgroundsRT();
            if (group) {
                const engine::Vec3 p = group->LocalPosition();
                const engine::Vec2 size = group->SizeDelta();
                heartsLayoutRT->SetAnchoredPosition({p.x + s * size.x / 2, p.y + size.y / 2});
            }
            break;
        }
    }
}

void BubbleComponentHearts::AnimateComponent() { AnimateLastHeart(1.5f, {3, 3, 0}); }

// The index is the rounded-up mood less one, so 2.4 punches heart 2, counted from 0. Mood 0 gives
// -1 and a mood above the row's length gives an index past the end; both return without a punch.
void BubbleComponentHearts::AnimateLastHeart(float duration, engine::Vec3 punch) {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    const int index = static_cast<int>(std::ceil(owner->Mood())) - 1;
    if (index < 0 || index >= static_cast<int>(heartContainers.size())) return;
    if (BubbleHeartContainer* c = heartContainers[static_cast<size_t>(index)].Get())
        engine::Tween::PunchScale(c->gameObject(), {{"amount", punch}, {"time", duration}});
    StartRoutine(WaitAndDoSomething(duration));
}

// Nothing follows the wait, so the punch tween runs its course independently of this routine.
engine::Routine BubbleComponentHearts::WaitAndDoSomething(float time) { co_await engine::WaitSeconds{time}; }

void BubbleComponentHearts::OnSetAlpha(float alpha) {
    if (!heartsLayoutRT) return;
    for (const auto& child : heartsLayoutRT->gameObject()->Children()) {
        engine::GameObject* background = child->Child(0);
        if (!background) continue;
        if (auto* image = background->GetComponent<engine::Image>()) image->color.a = alpha;
        engine::GameObject* mask = background->Child(0);
        engine::GameObject* heart = mask ? mask->Child(0) : nullptr;
        if (auto* image = heart ? heart->GetComponent<engine::Image>() : nullptr) image->color.a = alpha;
    }
}

}  // namespace Root
