/*
 * Lays out a left icon, a sign and a right icon in a row and animates an added ingredient merging
 * into the left one. ComponentSpecificUpdate draws the bubble's first sprite and leaves the right
 * slot empty. AddCompoundItem fills that slot, keeps the merged sprite in _updatedItem and starts
 * a glide, whose completion runs OnMovingRightItemComplete to swap that sprite in and fade it up.
 * Both steps let Resize set the final size, then tween the bubble to it from the size it had
 * before. hasUpdatedItem_ stays true while a merged sprite waits for its glide to end.
 */
#include "story/BubbleComponentCompound.h"

#include "core/ROOT_DebugManager.h"
#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/render/RichText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/BubbleCanvas.h"

namespace Root {

namespace {

constexpr float kGap = 6;  // between the icons and the sign

engine::RectTransform* Part(engine::World& world, const char* name, engine::GameObject* parent) {
    return world.CreateObject(name, parent, true)->GetRectTransform();
}

}  // namespace

// Creates only the parts whose weak references are empty, so it can run again from SetBubble,
// ComponentSpecificUpdate or AddCompoundItem without doubling the row.
void BubbleComponentCompound::Awake() {
    engine::World& world = GetWorld();
    if (!compoundItemsRT) compoundItemsRT.Reset(Part(world, "CompoundItems", gameObject()));
    engine::GameObject* row = compoundItemsRT->gameObject();
    auto icon = [&](engine::Weak<engine::RectTransform>& rt, engine::Weak<engine::Image>& image, const char* name) {
        if (!rt) rt.Reset(Part(world, name, row));
        if (!image) {
            image.Reset(rt->gameObject()->GetComponent<engine::Image>());
            if (!image) image.Reset(rt->gameObject()->AddComponent<engine::Image>());
            image->raycastTarget = false;
        }
    };
    icon(leftItemRT, leftItemRI, "Left");
    if (!signRT) signRT.Reset(Part(world, "Sign", row));
    if (!signT) {
        signT.Reset(signRT->gameObject()->GetComponent<engine::Text>());
        if (!signT) {
            auto* text = signRT->gameObject()->AddComponent<engine::Text>();
            text->text = "+";
            text->alignment = engine::TextAnchor::MiddleCenter;
            text->color = {0.16f, 0.13f, 0.2f, 1};
            text->raycastTarget = false;
            signT.Reset(text);
        }
    }
    icon(rightItemRT, rightItemRI, "Right");
    // Copied while the sign still has its text: AddCompoundItem may clear the text, and Init puts
    // this copy back at the next show.
    _signSymbol = signT->text;
}

void BubbleComponentCompound::SetBubble(Bubble* owner) {
    BubbleComponent::SetBubble(owner);
    // The font goes onto the sign below, so the parts must exist by now even if the component has
    // not been awakened yet.
    if (!signT) Awake();
    if (owner && signT) {
        signT->font = owner->font;
        signT->fontSize = owner->fontSize;
    }
}

void BubbleComponentCompound::Init() {
    BubbleComponent::Init();
    if (signT) signT->text = _signSymbol;
}

void BubbleComponentCompound::SubscribeToEvents() {
    SubscribeAlpha([this](float a) { OnSetAlpha(a); });
    SubscribeDeactivate([this] { OnDeactivate(); });
}

// Sizes the icon from its own sprite times the bubble's iconsScale, or 1 without a bubble: a 40 by
// 40 sprite at scale 0.5 gives 20 by 20. The sprite has to be assigned before SpriteSize is read.
// Alpha is left to the caller.
void BubbleComponentCompound::ShowIcon(engine::Image* image, engine::RectTransform* rect, const engine::Sprite& sprite) {
    Bubble* owner = bubble.Get();
    image->sprite = sprite;
    const engine::Vec2 native = image->SpriteSize();
    const float scale = owner ? owner->iconsScale : 1;
    rect->SetSizeDelta({native.x * scale, native.y * scale});
}

// Places the parts from left to right around the middle of the row, then sizes the bubble for it.
// With icons 40 wide and a sign 10 wide, the width is 40 + 10 + 40 + 2 * 6 = 102, so x starts at
// -51 and the centres land at -31, 0 and 31.
void BubbleComponentCompound::Resize() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    // The row: left icon, sign, right icon, side by side.
    const engine::Vec2 left = leftItemRT->SizeDelta(), right = rightItemRT->SizeDelta();
    // The width is measured from the text itself, while the height is borrowed from the left icon,
    // so the sign never makes the row taller.
    const engine::Vec2 sign{signT ? engine::FitRichText(signT->text, signT->Settings(), 0).size.x : 0, left.y};
    signRT->SetSizeDelta(sign);
    const float width = left.x + sign.x + right.x + 2 * kGap;
    const float height = std::max({left.y, right.y, sign.y});
    compoundItemsRT->SetSizeDelta({width, height});
    float x = -width / 2;
    leftItemRT->SetAnchoredPosition({x + left.x / 2, 0});
    x += left.x + kGap;
    signRT->SetAnchoredPosition({x + sign.x / 2, 0});
    x += sign.x + kGap;
    // While a tween runs on the right icon, its position belongs to the tween, and placing it here
    // would disturb the glide.
    if (!engine::Tween::Count(rightItemRT->gameObject())) rightItemRT->SetAnchoredPosition({x + right.x / 2, 0});
    const BubbleSizes sizes = BubbleLayout::ForCompound({width, height}, owner->margins);
    owner->SetSize(sizes.bubble);
    if (engine::RectTransform* rect = owner->BubbleRT()) rect->SetSizeDelta(sizes.bubble);
    if (engine::RectTransform* group = owner->BackgroundsRT()) {
        group->SetAnchoredPosition({group->AnchoredPosition().x, owner->margins.tipMarginY});
        group->SetSizeDelta(sizes.backgrounds);
    }
}

void BubbleComponentCompound::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    if (!compoundItemsRT) Awake();
    if (engine::Image* body = owner->RectangularI()) body->sprite = owner->normalBackground;
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(true);
    owner->SetMasksEnabled(false);
    if (engine::RectTransform* text = owner->TextRT()) text->gameObject()->SetActive(false);
    if (engine::RectTransform* items = owner->ItemsRT()) items->gameObject()->SetActive(false);
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(true);
    compoundItemsRT->gameObject()->SetActive(true);
    // The right icon is active but has no sprite and no alpha, so it takes up its slot unseen
    // until an ingredient is added.
    rightItemRI->sprite = {};
    rightItemRT->gameObject()->SetActive(true);
    rightItemRI->color.a = 0;
    const BubbleSprites& sprites = owner->Sprites();
    if (sprites && !sprites->empty()) {
        ShowIcon(leftItemRI.Get(), leftItemRT.Get(), sprites->front());
        // Gives the empty slot the left icon's size, so the row already has room for the
        // ingredient to come.
        rightItemRT->SetSizeDelta(leftItemRT->SizeDelta());
    } else {
        leftItemRI->sprite = {};
        leftItemRI->color.a = 0;
        ROOT_DebugManager::LogError("There are no sprites for compound!");
    }
    // Resize does not move a right icon that is being tweened, so glides left from earlier are
    // stopped before it runs.
    engine::Tween::Stop(leftItemRT->gameObject());
    engine::Tween::Stop(rightItemRT->gameObject());
    Resize();
    // A merged sprite left waiting by an earlier show would otherwise appear on the left at the
    // next AddCompoundItem.
    hasUpdatedItem_ = false;
}

// Both sprites are needed for a merge. If either is null, the call still stores the close flag,
// clears the sign when closing, and realigns the bubbles.
void BubbleComponentCompound::AddCompoundItem(const engine::Sprite* added, const engine::Sprite* merged,
                                              bool closeAfterCombine) {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    if (!compoundItemsRT) Awake();
    _shouldCloseAfterCombine = closeAfterCombine;
    if (closeAfterCombine && signT) signT->text.clear();
    if (added && merged) {
        // A second ingredient came while the first was still gliding. That glide is stopped below,
        // so its merged sprite goes onto the left icon now.
        if (hasUpdatedItem_) {
            ShowIcon(leftItemRI.Get(), leftItemRT.Get(), _updatedItem);
            hasUpdatedItem_ = false;
        }
        engine::Tween::Stop(leftItemRT->gameObject());
        engine::Tween::Stop(rightItemRT->gameObject());
        rightItemRT->gameObject()->SetActive(true);
        ShowIcon(rightItemRI.Get(), rightItemRT.Get(), *added);
        rightItemRI->color.a = 1;
        rightItemRT->SetLocalPosition({0, 0, 0});
        leftItemRI->color.a = 1;
        // Read before Resize, which sets the new size at once. If the width goes from 100 to 120,
        // the tween below starts at 100 and reaches 120 in a quarter of a second.
        const engine::Vec2 before = owner->BubbleRT() ? owner->BubbleRT()->SizeDelta() : owner->Size();
        Resize();
        engine::GameObject* bubbleObject = owner->gameObject();
        // Width and height have their own names, so a running size change can be replaced without
        // stopping the bubble object's other tweens.
        engine::Tween::StopByName(bubbleObject, kWidthAnimation);
        engine::Tween::StopByName(bubbleObject, kHeightAnimation);
        owner->IsHiding = false;
        owner->SetAlpha(1);
        owner->RefreshScaleMinMax();
        engine::Tween::ValueTo(bubbleObject, {{"from", before.x}, {"to", owner->Size().x}, {"time", 0.25f},
                                              {"easetype", "linear"}, {"name", kWidthAnimation}, {"ignoretimescale", true},
                                              {"onupdate", std::function<void(float)>([this](float v) { SetWidth(v); })}});
        engine::Tween::ValueTo(bubbleObject, {{"from", before.y}, {"to", owner->Size().y}, {"time", 0.25f},
                                              {"easetype", "linear"}, {"name", kHeightAnimation}, {"ignoretimescale", true},
                                              {"onupdate", std::function<void(float)>([this](float v) { SetHeight(v); })}});
        // The target is read after Resize has placed the left icon; taken earlier, it could be the
        // position from the previous layout.
        engine::Tween::MoveTo(rightItemRT->gameObject(),
                              {{"position", leftItemRT->LocalPosition()}, {"delay", 0.01f}, {"time", 0.5f},
                               {"easetype", "easeOutQuad"}, {"islocal", true}, {"ignoretimescale", true},
                               {"oncomplete", std::function<void()>([this] { OnMovingRightItemComplete(); })}});
        _updatedItem = *merged;
        hasUpdatedItem_ = true;
    }
    if (BubbleCanvas* main = BubbleCanvas::Main()) main->AlignBubbles(false);
}

// Runs when the added icon has reached the left one. The right sprite is emptied but its rect
// keeps its size, so the row still has that slot.
void BubbleComponentCompound::OnMovingRightItemComplete() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    rightItemRT->gameObject()->SetActive(true);
    rightItemRI->sprite = {};
    if (hasUpdatedItem_) ShowIcon(leftItemRI.Get(), leftItemRT.Get(), _updatedItem);
    // The new left sprite starts invisible, and the last tween below brings it up from 0 to 1.
    leftItemRI->color.a = 0;
    hasUpdatedItem_ = false;
    const engine::Vec2 before = owner->BubbleRT() ? owner->BubbleRT()->SizeDelta() : owner->Size();
    Resize();
    engine::GameObject* bubbleObject = owner->gameObject();
    engine::Tween::StopByName(bubbleObject, kWidthAnimation);
    engine::Tween::StopByName(bubbleObject, kHeightAnimation);
    owner->IsHiding = false;
    owner->SetAlpha(1);
    rightItemRI->color.a = 0;
    owner->RefreshScaleMinMax();
    engine::Tween::ValueTo(bubbleObject, {{"from", before.x}, {"to", owner->Size().x}, {"time", 0.25f}, {"easetype", "linear"},
                                          {"name", kWidthAnimation}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetWidth(v); })}});
    engine::Tween::ValueTo(bubbleObject, {{"from", before.y}, {"to", owner->Size().y}, {"time", 0.25f}, {"easetype", "linear"},
                                          {"name", kHeightAnimation}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetHeight(v); })}});
    // Copied for the callback, since another AddCompoundItem may change the member during the 0.35
    // second fade.
    const bool close = _shouldCloseAfterCombine;
    engine::Tween::ValueTo(leftItemRT->gameObject(),
                           {{"from", 0.0f}, {"to", 1.0f}, {"time", 0.35f}, {"ignoretimescale", true},
                            {"onupdate", std::function<void(float)>([this](float v) { SetItemAlpha(v); })},
                            {"oncomplete", std::function<void()>([this, close] {
                                 // Hiding waits for the end of the fade, so the merged item is
                                 // fully visible first. The bubble is fetched again because it may
                                 // be gone by then.
                                 if (close)
                                     if (Bubble* b = bubble.Get()) b->Hide();
                             })}});
}

void BubbleComponentCompound::SetWidth(float v) {
    if (Bubble* owner = bubble.Get()) owner->SetWidth(v);
}

void BubbleComponentCompound::SetHeight(float v) {
    if (Bubble* owner = bubble.Get()) owner->SetHeight(v);
}

void BubbleComponentCompound::SetItemAlpha(float alpha) {
    if (engine::Image* left = leftItemRI.Get()) left->color.a = alpha;
}

void BubbleComponentCompound::OnSetAlpha(float alpha) {
    if (engine::Image* left = leftItemRI.Get()) left->color.a = alpha;
    if (engine::Text* sign = signT.Get()) sign->color.a = alpha;
    // An empty right slot stays invisible whatever alpha the bubble has.
    if (engine::Image* right = rightItemRI.Get()) right->color.a = right->sprite.Empty() ? 0 : alpha;
}

}  // namespace Root
