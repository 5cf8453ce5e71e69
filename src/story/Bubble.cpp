/*
 * Builds, lays out and animates one speech bubble: a body, a tip and the text or icons inside.
 * InitBubble makes the parts once, and SetText, SetType and SetDefaultSize call it when needed.
 * SetType picks the component for a kind and ends in UpdateByType; SetDefaultSize derives the body
 * from content that has already been measured. Activate fades and grows the bubble in, Update
 * glides it to the place from SetPositions, and Hide fades it out, ending in Remove and
 * Deactivate. Layout, collider and tweens share bubbleSize_, so it must be current before they
 * read it.
 */
#include "story/Bubble.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleComponent.h"
#include "story/BubbleComponentCompound.h"
#include "story/BubbleComponentHearts.h"
#include "story/BubbleComponentMind.h"
#include "story/BubbleComponentSimpleNoTip.h"
#include "story/BubbleComponentThought.h"
#include "story/BubbleComponentTutorialQuestion.h"
#include "story/BubbleComponentTutorialQuestionNoTip.h"
#include "story/BubbleItem.h"
#include "story/BubbleOrderSource.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_BubbleComponentFill.h"
#include "ui/InputManager.h"

namespace Root {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// The generated bubble art (tools/make_bubble_art.py).
engine::Sprite ArtSprite(const char* file, float border) {
    // The border is the same on all four sides. The body art takes 24, so a sliced image stretches
    // its middle and keeps its corners; tips and rounds take 0.
    engine::Sprite s;
    s.texture = std::string("art/bubbles/") + file;
    s.border = {border, border, border, border};
    return s;
}

RectTransform* MakeRect(engine::World& world, const char* name, engine::GameObject* parent, Vec2 anchor, Vec2 pivot,
                        Vec2 size) {
    // The one anchor serves as both minimum and maximum, so the rectangle does not stretch with
    // its parent and size is its real size. A caller that wants stretching moves an anchor
    // afterwards, as the body does.
    engine::GameObject* object = world.CreateObject(name, parent, true);
    RectTransform* rt = object->GetRectTransform();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return rt;
}

void SetAlphaOf(engine::Graphic* g, float alpha) {
    // Accepts null, so SetAlpha can pass parts that a bubble does not have.
    if (g) g->color.a = alpha;
}

// The index is the enum value: GetBubbleTypeFromString casts a position in this table to
// BubbleType, so the order must follow the enum.
constexpr const char* kTypeNames[] = {"Simple", "Hearts", "Fill", "Thought", "Compound",
                                      "Mind", "SimpleNoTip", "TutorialQuestion", "TutorialQuestionNoTip", "None"};

}  // namespace

// --- Parts and initialisation ---

void Bubble::BuildMissingParts() {
    // A part is made only where its field is still empty, so parts set beforehand keep their look
    // and place. Parents come before the children that hang from them: BubbleRect, Backgrounds,
    // Body, then masks, text and items.
    engine::World& world = GetWorld();
    engine::GameObject* self = gameObject();
    if (normalBackground.Empty()) normalBackground = ArtSprite("bubble_body.png", 24);
    if (normalBackgroundMask.Empty()) normalBackgroundMask = ArtSprite("bubble_body_mask.png", 24);
    if (mindTipSmall.Empty()) mindTipSmall = ArtSprite("mind_round.png", 0);
    if (mindTipBig.Empty()) mindTipBig = ArtSprite("mind_round.png", 0);
    if (checkRawTexture.empty()) checkRawTexture = "art/bubbles/check.png";
    // The bubble's position is where its tip points: the rectangle stands on it and grows
    // upwards, as the canvas's alignment keeps it (a position at or above the canvas bottom,
    // one height below its top).
    if (RectTransform* own = self->GetRectTransform()) own->SetSizeDelta({0, 0});
    if (!bubbleRT) bubbleRT.Reset(MakeRect(world, "BubbleRect", self, {0.5f, 0.5f}, {0.5f, 0}, bubbleSize_));
    engine::GameObject* rect = bubbleRT->gameObject();
    if (!backgroundsRT) backgroundsRT.Reset(MakeRect(world, "Backgrounds", rect, {0.5f, 0}, {0.5f, 0}, bubbleSize_));
    if (!rectangularRT) {
        // With anchors at opposite corners and a size delta of zero, the body follows the size of
        // Backgrounds by itself, and SetDefaultSize has no need to size it.
        RectTransform* body = MakeRect(world, "Body", backgroundsRT->gameObject(), {0, 0}, {0.5f, 0.5f}, {0, 0});
        body->SetAnchorMax({1, 1});
        rectangularRT.Reset(body);
    }
    if (!rectangularI) {
        auto* image = rectangularRT->gameObject()->AddComponent<engine::Image>();
        image->type = engine::Image::Type::Sliced;
        image->raycastTarget = false;
        rectangularI.Reset(image);
    }
    if (!rectangularMaskRT) {
        // The mask stands on the body's bottom edge and crops its child image. UpdateMasksSize
        // changes the mask's height but keeps the image at full body size, so a low mask shows the
        // lower part of the picture instead of a squashed one.
        RectTransform* mask = MakeRect(world, "BodyMask", rectangularRT->gameObject(), {0.5f, 0}, {0.5f, 0}, bubbleSize_);
        mask->gameObject()->AddComponent<engine::RectMask>();
        rectangularMaskRT.Reset(mask);
    }
    if (!rectangularMaskImageRT)
        rectangularMaskImageRT.Reset(
            MakeRect(world, "BodyMaskImage", rectangularMaskRT->gameObject(), {0.5f, 0}, {0.5f, 0}, bubbleSize_));
    if (!rectangularMaskImageI) {
        auto* image = rectangularMaskImageRT->gameObject()->AddComponent<engine::Image>();
        image->type = engine::Image::Type::Sliced;
        image->raycastTarget = false;
        rectangularMaskImageI.Reset(image);
    }
    if (!tipSimpleRT) {
        // Tip, TipMask and TipMaskImage are nested one in another because RereadTipParts finds
        // them as first child of first child. The tip is 34 high with a centred pivot, so at y 17
        // its lower end lies on the bubble's position.
        RectTransform* tip = MakeRect(world, "Tip", rect, {0.5f, 0}, {0.5f, 0.5f}, {36, 34});
        auto* image = tip->gameObject()->AddComponent<engine::Image>();
        image->sprite = ArtSprite("bubble_tip.png", 0);
        image->raycastTarget = false;
        RectTransform* mask = MakeRect(world, "TipMask", tip->gameObject(), {0.5f, 0}, {0.5f, 0}, {36, 34});
        mask->gameObject()->AddComponent<engine::RectMask>();
        RectTransform* maskImage = MakeRect(world, "TipMaskImage", mask->gameObject(), {0.5f, 0}, {0.5f, 0}, {36, 34});
        auto* fill = maskImage->gameObject()->AddComponent<engine::Image>();
        fill->sprite = ArtSprite("bubble_tip_mask.png", 0);
        fill->raycastTarget = false;
        tip->SetAnchoredPosition({0, 17});
        tipSimpleRT.Reset(tip);
    }
    if (!textRT) {
        RectTransform* text = MakeRect(world, "Text", backgroundsRT->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {static_cast<float>(textRectWidth), 30});
        textRT.Reset(text);
    }
    if (!textT) {
        auto* text = textRT->gameObject()->AddComponent<engine::Text>();
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->color = engine::Color::White();  // a tint: the text's colour comes with its tags
        text->raycastTarget = false;
        textT.Reset(text);
    }
    if (!itemsRT) itemsRT.Reset(MakeRect(world, "Items", backgroundsRT->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}));
    if (!_bubbleMiddlePosition)
        _bubbleMiddlePosition.Reset(MakeRect(world, "Middle", backgroundsRT->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0, 0})
                                        ->gameObject());
    if (!tutorialArrowRT) {
        RectTransform* arrow = MakeRect(world, "TutorialArrow", rect, {0.5f, 1}, {0.5f, 0}, {40, 40});
        // Hidden from the start. UpdateByType switches it off again before the component's update,
        // so a kind that shows the arrow has to turn it on after that point.
        arrow->gameObject()->SetActive(false);
        tutorialArrowRT.Reset(arrow);
    }
    if (!tutorialArrowI) tutorialArrowI.Reset(tutorialArrowRT->gameObject()->GetComponent<engine::Image>());
}

engine::GameObject* Bubble::MakeFromTemplate(const std::string& name, engine::GameObject* parent, const char* fallbackName) {
    engine::GameObject* made = nullptr;
    // An empty name or a template that yields nothing gives a bare object with a rectangle.
    // Callers notice the missing component, image or children and build the parts themselves.
    if (!name.empty()) made = engine::SceneLoader::InstantiateTemplate(GetWorld(), name, parent);
    if (!made) made = GetWorld().CreateObject(fallbackName, parent, true);
    return made;
}

void Bubble::InitBubble(bool isOnCheckout) {
    // The checkout flag follows every call, even on a bubble that is already built; everything
    // below runs once.
    IsOnCheckout = isOnCheckout;
    if (initialized_) return;
    BuildMissingParts();
    nextOrdersMarkersAlphas = BubbleLayout::NextOrderMarkerAlphas(maxNextOrderMarkers, alphaOfLastNextOrderMarker);
    if (engine::Image* body = rectangularI.Get()) body->sprite = normalBackground;
    if (engine::Image* mask = rectangularMaskImageI.Get()) mask->sprite = normalBackgroundMask;
    ApplyTextStyle();
    SetMasksEnabled(false);
    _boxCollider.Reset(GetComponent<engine::BoxCollider2D>());
    // TipRT has to be set before the next two calls: both read the current tip, one for its images
    // and mask, the other for its height.
    TipRT = tipSimpleRT;
    RereadTipParts();
    RefreshTipMargin();
    initialized_ = true;
}

void Bubble::ApplyTextStyle() {
    if (engine::Text* text = textT.Get()) {
        text->font = font;
        text->fontSize = fontSize;
        // SetText wraps the text in a colour tag, which would show as plain characters without
        // rich text.
        text->richText = true;
    }
}

void Bubble::RereadTipParts() {
    RectTransform* tip = TipRT.Get();
    if (!tip) return;
    // A moving speaker updates the tip every frame: the parts are looked up once per tip.
    if (tipPartsOf_.Get() == tip && tipImage_) return;
    tipPartsOf_.Reset(tip);
    tipImage_.Reset(tip->gameObject()->GetComponent<engine::Image>());
    // Expects the mask as the tip's first child and the mask image as the mask's first child. A
    // tip without them empties the fields, so fading and masking no longer touch the parts of an
    // earlier tip.
    engine::GameObject* mask = tip->gameObject()->Child(0);
    tipMaskRT_.Reset(mask ? mask->GetRectTransform() : nullptr);
    engine::GameObject* maskImage = mask ? mask->Child(0) : nullptr;
    tipMaskImageRT_.Reset(maskImage ? maskImage->GetRectTransform() : nullptr);
    tipMaskImage_.Reset(maskImage ? maskImage->GetComponent<engine::Image>() : nullptr);
}

// --- Kind and tip ---

void Bubble::SetType(BubbleType type) {
    // An equal type is not enough to return: until a component exists, asking for the kind that
    // _type already holds must still build one.
    if (type == _type && component_) return;
    _type = type;
    const int value = static_cast<int>(type);
    if (value >= 0 && value <= 8) {
        BubbleComponent* made = nullptr;
        for (auto& [kind, weak] : madeComponents_) {
            // Simple and Fill share one component. If Simple was made first, a later request for
            // Fill finds that entry and reuses it. An entry whose component is gone is passed
            // over, and a new one is made.
            const bool sameComponent = kind == type || ((kind == BubbleType::Simple || kind == BubbleType::Fill) &&
                                                        (type == BubbleType::Simple || type == BubbleType::Fill));
            if (sameComponent && weak) made = weak.Get();
        }
        if (!made) {
            // The parents chosen below are parts of the bubble, so they must exist before they are
            // dereferenced.
            if (!initialized_) InitBubble(IsOnCheckout);
            engine::GameObject* parent = gameObject();
            // The parent decides what the component moves and hides with: these kinds hang inside
            // the background group or the body, the others directly under the bubble.
            if (type == BubbleType::Thought) parent = backgroundsRT->gameObject();
            if (type == BubbleType::Compound || type == BubbleType::TutorialQuestion ||
                type == BubbleType::TutorialQuestionNoTip)
                parent = rectangularRT->gameObject();
            auto make = [&]<class T>(const std::string& templateName, const char* name) -> BubbleComponent* {
                engine::GameObject* object = MakeFromTemplate(templateName, parent, name);
                // A template brings its component along, with whatever is set on it; a bare object
                // falls through and gets a new one.
                if (BubbleComponent* c = object->GetComponent<T>()) return c;
                // Made in code: a point at its parent's origin that the component's parts hang from.
                if (RectTransform* rt = object->GetRectTransform()) {
                    rt->SetSizeDelta({0, 0});
                    rt->SetPivot({0.5f, 0});
                }
                return object->AddComponent<T>();
            };
            switch (type) {
                case BubbleType::Simple:
                case BubbleType::Fill: made = make.operator()<ROOT_BubbleComponentFill>(fillComponentTemplate, "Fill"); break;
                case BubbleType::Hearts: made = make.operator()<BubbleComponentHearts>(heartsComponentTemplate, "Hearts"); break;
                case BubbleType::Thought: made = make.operator()<BubbleComponentThought>(thoughtComponentTemplate, "Thought"); break;
                case BubbleType::Compound:
                    made = make.operator()<BubbleComponentCompound>(compoundComponentTemplate, "Compound");
                    break;
                case BubbleType::Mind: made = make.operator()<BubbleComponentMind>(mindComponentTemplate, "Mind"); break;
                case BubbleType::SimpleNoTip:
                    made = make.operator()<BubbleComponentSimpleNoTip>(simpleNoTipComponentTemplate, "SimpleNoTip");
                    break;
                case BubbleType::TutorialQuestion:
                    made = make.operator()<BubbleComponentTutorialQuestion>(tutorialQuestionComponentTemplate, "Question");
                    break;
                case BubbleType::TutorialQuestionNoTip:
                    made = make.operator()<BubbleComponentTutorialQuestionNoTip>(tutorialQuestionNoTipComponentTemplate,
                                                                                 "QuestionNoTip");
                    break;
                case BubbleType::None: break;
            }
            madeComponents_.emplace_back(type, made);
        }
        component_.Reset(made);
    }
    // Also done for a reused component, and before UpdateByType, which calls into it.
    if (BubbleComponent* c = component_.Get()) c->SetBubble(this);
    UpdateByType();
}

BubbleComponent* Bubble::KindComponent() const { return component_.Get(); }

void Bubble::SetTipType(TipType type) {
    if (type == tipType_) return;
    const int value = static_cast<int>(type);
    // A number outside the enum, such as one cast from data, leaves the current tip in place.
    if (value < 0 || value > 6) return;
    tipType_ = type;
    if (!initialized_) InitBubble(IsOnCheckout);
    auto madeTip = [&](const std::string& templateName, const char* name) -> RectTransform* {
        // Tips are kept per type, so switching back and forth shows the same object again instead
        // of building another.
        for (auto& [kind, weak] : madeTips_)
            if (kind == type && weak) return weak.Get();
        engine::GameObject* object = MakeFromTemplate(templateName, gameObject(), name);
        RectTransform* rt = object->GetRectTransform();
        // Neither children nor an image means that MakeFromTemplate gave a bare object, so the tip
        // is drawn here.
        if (object->ChildCount() == 0 && !object->GetComponent<engine::Image>()) {
            // No template: the long tips are the simple tail drawn longer, the mind tip two rounds.
            engine::World& world = GetWorld();
            if (type == TipType::Mind) {
                rt->SetSizeDelta({40, 40});
                MakeRect(world, "Small", object, {0.5f, 0}, {0.5f, 0}, {14, 14})->gameObject()->AddComponent<engine::Image>();
                RectTransform* big = MakeRect(world, "Big", object, {0.5f, 0}, {0.5f, 0}, {24, 24});
                big->SetAnchoredPosition({10, 14});
                big->gameObject()->AddComponent<engine::Image>();
            } else {
                rt->SetSizeDelta(type == TipType::Jagged ? Vec2{44, 40} : Vec2{30, 52});
                auto* image = object->AddComponent<engine::Image>();
                image->sprite = ArtSprite(type == TipType::Jagged ? "bubble_tip_jagged.png" : "bubble_tip_long.png", 0);
                image->raycastTarget = false;
            }
        }
        madeTips_.emplace_back(type, rt);
        return rt;
    };
    switch (type) {
        case TipType::SimpleLong: TipRT.Reset(madeTip(simpleLongTipTemplate, "TipLong")); break;
        case TipType::Mind: TipRT.Reset(madeTip(mindTipTemplate, "TipMind")); break;
        case TipType::Jagged: TipRT.Reset(madeTip(jaggedTipTemplate, "TipJagged")); break;
        case TipType::Tilt: TipRT.Reset(madeTip(longRightTipTemplate, "TipTilt")); break;
        case TipType::Simple:
        case TipType::SimpleCentered: TipRT = tipSimpleRT; break;
        case TipType::None: break;
    }
    // The simple tip is one of the bubble's own parts and would otherwise stay visible beside the
    // special one.
    if (type != TipType::Simple && type != TipType::SimpleCentered)
        if (RectTransform* simple = tipSimpleRT.Get()) simple->gameObject()->SetActive(false);
    if (type == TipType::Simple || type == TipType::SimpleCentered)
        if (RectTransform* simple = tipSimpleRT.Get()) simple->gameObject()->SetActive(true);
    if (type == TipType::Mind)
        if (RectTransform* tip = TipRT.Get()) {
            // The order of the children matters: the first is the small round and the second the
            // big one, as they are made above.
            engine::GameObject* small = tip->gameObject()->Child(0);
            engine::GameObject* big = tip->gameObject()->Child(1);
            if (auto* image = small ? small->GetComponent<engine::Image>() : nullptr) {
                image->sprite = mindTipSmall;
                mindSmallImage_.Reset(image);
            }
            if (auto* image = big ? big->GetComponent<engine::Image>() : nullptr) {
                image->sprite = mindTipBig;
                mindBigImage_.Reset(image);
            }
        }
    // The mind tip has two round images and no nested mask, so it keeps its own two fields, which
    // SetAlpha fades separately.
    if (type != TipType::Mind) RereadTipParts();
    RefreshTipMargin();
}

void Bubble::RefreshTipMargin() {
    // The body stands on the tip's height, less the part that overlaps it. Set as soon as the
    // tip is known, so the first size already leaves the tip its room.
    if (RectTransform* tip = TipRT.Get()) margins.tipMarginY = tip->SizeDelta().y - 12.5f;
}

void Bubble::UpdateTipPlace(TipPlace place) {
    RectTransform* tip = TipRT.Get();
    RectTransform* group = backgroundsRT.Get();
    // Stored even when the parts are missing, because UpdateTipPosition chooses the tip's x from
    // it.
    tipPlace = place;
    if (!tip || !group) return;
    tip->SetAnchorMin({0.5f, 0});
    tip->SetAnchorMax({0.5f, 0});
    group->SetAnchorMin({0.5f, 0});
    group->SetAnchorMax({0.5f, 0});
    switch (place) {
        // The tip points down and the body stands above it on its bottom centre. SetDefaultSize
        // later replaces the height of 12.5 with the tip margin and keeps the x.
        case TipPlace::Down:
            tip->SetPivot({0.5f, 0.5f});
            tip->SetLocalRotation(0);
            group->SetPivot({0.5f, 0});
            group->SetAnchoredPosition({0, 12.5f});
            break;
        case TipPlace::Right:
            tip->SetPivot({0.5f, 0});
            tip->SetLocalRotation(90);
            // The body's right edge sits 12.5 left of the anchor, with the tip turned towards that
            // side. A body 200 wide spans from -212.5 to -12.5; Left is the mirror image.
            group->SetPivot({1, 0.5f});
            group->SetAnchoredPosition({-12.5f, 0});
            break;
        case TipPlace::Left:
            tip->SetPivot({0.5f, 0});
            tip->SetLocalRotation(-90);
            group->SetPivot({0, 0.5f});
            group->SetAnchoredPosition({12.5f, 0});
            break;
    }
}

void Bubble::UpdateTipPosition() {
    // Falls back to the simple tip, so a bubble with no chosen tip still has one to place.
    if (!TipRT) TipRT = tipSimpleRT;
    RectTransform* tip = TipRT.Get();
    RectTransform* rect = bubbleRT.Get();
    if (!tip || !rect) return;
    Vec2 p = tip->AnchoredPosition();
    const float width = rect->SizeDelta().x;
    const float bubbleX = GetTransform().LocalPosition().x;
    // Depends on the character's x, the bubble's x and the bubble's width, so a change to any of
    // these needs another call: SetPositions, Update and UpdateSize make one.
    const float slid = BubbleLayout::SlidingTipX(characterLocalPosition_.x, bubbleX, width, mindTipMinMarginX);
    switch (tipType_) {
        case TipType::SimpleCentered: p.x = 0; break;
        case TipType::Mind: {
            const float simpleY = tipSimpleRT ? tipSimpleRT->AnchoredPosition().y : p.y;
            // Takes its height from the simple tip, so both kinds of tip start at the same level.
            p = {slid, simpleY};
            Vec3 scale = tip->LocalScale();
            // The rounds climb to one side, so the tip is mirrored when it lies left of the
            // middle. A slide of -30 gives scale x -1, and 0 or more gives 1.
            scale.x = slid < 0 ? -1.0f : 1.0f;
            tip->SetLocalScale(scale);
            break;
        }
        case TipType::Simple:
            // Sliding makes sense only along the bottom edge. A sideways tip keeps a fixed x,
            // positive for Left and negative for Right.
            if (tipPlace == TipPlace::Down)
                p.x = slid;
            else
                p.x = tipPlace == TipPlace::Left ? sideTipXAxisPosition : -sideTipXAxisPosition;
            break;
        default: break;
    }
    tip->SetAnchoredPosition(p);
    RefreshTipMargin();
    if (tipType_ != TipType::Mind) RereadTipParts();
}

// --- Content ---

BubbleSpeaker* Bubble::Speaker() const { return speaker_.Get(); }

void Bubble::SetSpeaker(BubbleSpeaker* speaker) {
    // Null is allowed and brings the tip back to Down; Deactivate relies on this.
    speaker_.Reset(speaker);
    ActivateNextOrdersMarkers();
    TipPlace place = TipPlace::Down;
    if (speaker) {
        engine::GameObject& object = speaker->GetGameObject();
        // The order target on the speaker's object comes first, and the customer is asked only
        // when there is none. A target without a speaker of its own therefore keeps Down, even if
        // a customer exists.
        if (auto* target = object.GetComponent<IBubbleOrderTarget>()) {
            if (BubbleSpeaker* own = target->TargetBubbleSpeaker()) place = own->tipPlace;
        } else if (IBubbleCustomer* customer = speaker->Customer()) {
            if (BubbleSpeaker* own = customer->OrderTargetSpeaker()) place = own->tipPlace;
        }
    }
    UpdateTipPlace(place);
}

void Bubble::SetText(const std::string& text) {
    if (!initialized_) InitBubble(IsOnCheckout);
    // Text and icons exclude each other: SetDefaultSize shows the icons as long as _sprites holds
    // any. Only the text block is measured here; the body's size is left to SetDefaultSize.
    _sprites = nullptr;
    text_ = text;
    engine::Text* t = textT.Get();
    if (!t) return;
    // The text block's colour tints every run, so the bubble's ink is a tag around the text:
    // colour tags inside it still show.
    t->text = "<color=" + textColor + ">" + text + "</color>";
    FitText();
}

void Bubble::FitText() {
    engine::Text* t = textT.Get();
    if (!t || !textRT) return;
    // Fitted to its content; once wider than the preferred width, it wraps there.
    const engine::RichTextFit fit = engine::FitRichText(t->text, t->Settings(), static_cast<float>(textRectWidth));
    t->wrap = fit.wrapped;
    textRT->SetSizeDelta(fit.size);
    // Remembered so that Update measures again only after the font library has moved to another
    // generation.
    _handledFontGeneration = engine::FontLibrary::Of(engine::World::Current()).Generation();
}

void Bubble::SetSprites(BubbleSprites sprites) {
    if (sprites && !sprites->empty()) {
        if (!initialized_) InitBubble(IsOnCheckout);
        _sprites = sprites;
        // An empty text_ also tells Update that there is no text to measure again when the fonts
        // change.
        text_.clear();
        BubbleItems.clear();
        engine::World& world = GetWorld();
        engine::GameObject* items = itemsRT->gameObject();
        // The loop ends when the child count reaches zero, so each old row must be detached here
        // and not merely destroyed. Otherwise a row still waiting for destruction would be counted
        // again.
        while (items->ChildCount() > 0) {
            engine::GameObject* old = items->Child(items->ChildCount() - 1);
            old->SetActive(false);
            old->SetParent(nullptr, false);
            world.Destroy(old);
        }
        std::vector<float> widths;
        std::vector<RectTransform*> rows;
        float height = 0, rowHeight = 0;
        for (size_t i = 0; i < sprites->size(); ++i) {
            const engine::Sprite& sprite = (*sprites)[i];
            // Two icons to a row: five icons make rows of two, two and one. The height of the
            // finished row is added when the next one starts, which adds zero for the first.
            if (i % 2 == 0) {
                height += rowHeight;
                rowHeight = 0;
                RectTransform* row = MakeRect(world, "HGroup", items, {0.5f, 1}, {0.5f, 1}, {0, 0});
                rows.push_back(row);
            }
            engine::GameObject* icon = world.CreateObject("Item", rows.back()->gameObject(), true);
            auto* image = icon->AddComponent<engine::Image>();
            image->sprite = sprite;
            image->raycastTarget = false;
            const Vec2 native = image->SpriteSize();
            const Vec2 size{native.x * iconsScale, native.y * iconsScale};
            icon->GetRectTransform()->SetSizeDelta(size);
            engine::GameObject* check = world.CreateObject("Checkmark", icon, true);
            check->GetRectTransform()->SetSizeDelta(size);
            auto* checkImage = check->AddComponent<engine::Image>();
            checkImage->sprite.texture = checkRawTexture;
            // Fully transparent at first. SetAlpha fades the item image and not this one, so
            // opening the bubble does not reveal the checkmark.
            checkImage->color = {1, 1, 1, 0};
            checkImage->raycastTarget = false;
            auto* item = icon->AddComponent<BubbleItem>();
            item->Init(sprite, icon->GetRectTransform(), image, checkImage, animator.Get());
            BubbleItems.emplace_back(item);
            widths.push_back(size.x);
            rowHeight = std::max(rowHeight, size.y);
        }
        // The last row has no successor to add it. With icon heights 40, 50 and 30, the loop adds
        // 50 when the second row starts, and this line adds 30, for a total of 80.
        height += rowHeight;
        const std::vector<float> rowWidths = BubbleLayout::IconRowWidths(widths);
        float y = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            // Icons side by side, centred in the row, with the spacing between them.
            engine::GameObject* row = rows[r]->gameObject();
            float iconsWidth = 0, tallest = 0;
            for (const auto& child : row->Children()) {
                iconsWidth += child->GetRectTransform()->SizeDelta().x;
                tallest = std::max(tallest, child->GetRectTransform()->SizeDelta().y);
            }
            // A row is created together with its first icon, so the count is at least one and the
            // factor cannot go negative.
            iconsWidth += BubbleLayout::kIconRowSpacing * static_cast<float>(row->ChildCount() - 1);
            float x = -iconsWidth / 2;
            for (const auto& child : row->Children()) {
                const float w = child->GetRectTransform()->SizeDelta().x;
                // The pivot is in the middle, hence the half width. With widths 40 and 60 and a
                // spacing of 10, say, the row is 110 wide, x starts at -55, and the centres fall
                // at -35 and 25.
                child->GetRectTransform()->SetAnchoredPosition({x + w / 2, 0});
                x += w + BubbleLayout::kIconRowSpacing;
            }
            rows[r]->SetSizeDelta({rowWidths[r], tallest});
            // Rows hang from the top edge of Items, so each one goes down by the heights above it:
            // rows of 50 and 30 are placed at 0 and -50.
            rows[r]->SetAnchoredPosition({0, -y});
            y += tallest;
        }
        itemsRT->SetSizeDelta({rowWidths.empty() ? 0 : rowWidths.front(), height});
        if (BubbleCanvas* main = BubbleCanvas::Main(); main && initialized_) main->AlignBubbles(true);
    }
    // Raised for a null or empty list too, although such a list leaves the bubble's present
    // content as it was.
    onSetSprites.Raise(sprites);
}

void Bubble::RefreshTextContainer() {
    // Undoes FlipH and FlipV by setting both scales back to one.
    if (RectTransform* rect = bubbleRT.Get()) rect->SetLocalScale({1, 1, 1});
    if (RectTransform* text = textRT.Get()) text->SetLocalScale({1, 1, 1});
}

void Bubble::FlipH() {
    // The text lies inside the flipped rectangle and is flipped a second time, so it reads
    // normally: -1 times -1 is 1. The scales are set from the bubble's own scale, so a repeated
    // call gives the same result instead of flipping back.
    const Vec3 s = GetTransform().LocalScale();
    if (RectTransform* rect = bubbleRT.Get()) rect->SetLocalScale({-s.x, s.y, s.z});
    if (RectTransform* text = textRT.Get()) text->SetLocalScale({-s.x, s.y, s.z});
}

void Bubble::FlipV() {
    // Works like FlipH on the other axis: the body turns upside down and the text stays upright.
    const Vec3 s = GetTransform().LocalScale();
    if (RectTransform* rect = bubbleRT.Get()) rect->SetLocalScale({s.x, -s.y, s.z});
    if (RectTransform* text = textRT.Get()) text->SetLocalScale({s.x, -s.y, s.z});
}

// --- Size and masks ---

void Bubble::SetDefaultSize() {
    if (!initialized_) InitBubble(IsOnCheckout);
    // Hearts overlap the body, so that kind asks the layout for extra room.
    const float extra = _type == BubbleType::Hearts ? margins.heartsOverlapping : 0;
    BubbleSizes sizes;
    const bool icons = _sprites && !_sprites->empty();
    // Exactly one of the two content blocks is active, and the size is taken from that one.
    textRT->gameObject()->SetActive(!icons);
    itemsRT->gameObject()->SetActive(icons);
    if (icons)
        sizes = BubbleLayout::ForItems(itemsRT->SizeDelta(), margins, extra);
    else
        sizes = BubbleLayout::ForText(textRT->SizeDelta(), margins, extra);
    bubbleSize_ = sizes.bubble;
    bubbleRT->SetSizeDelta(sizes.bubble);
    backgroundsRT->SetSizeDelta(sizes.backgrounds);
    // Only the height is replaced: x holds the sideways shift that UpdateTipPlace gave the group.
    Vec2 p = backgroundsRT->AnchoredPosition();
    p.y = margins.tipMarginY;
    backgroundsRT->SetAnchoredPosition(p);
}

void Bubble::UpdateSize() {
    if (_type != BubbleType::Simple && _type != BubbleType::SimpleNoTip) return;
    // The order counts: the fitted text gives the bubble size, the masks read the resized body,
    // and the tip slides within the new width.
    FitText();
    SetDefaultSize();
    UpdateMasksSize();
    UpdateTipPosition();
    if (engine::BoxCollider2D* box = _boxCollider.Get()) {
        box->size = bubbleSize_;
        // The bubble's position is at its bottom centre, so the box is raised by half its height.
        // A size of 100 by 60 gives an offset of 30.
        box->offset = {0, bubbleSize_.y / 2};
    }
    if (engine::Text* t = textT.Get()) {
        // Records the font just measured, so Update does not ask for the same work on the next
        // frame.
        _handledFont = t->font;
        _handledFontSize = t->fontSize;
    }
}

void Bubble::SetMasksEnabled(bool enabled) {
    // Kept as a flag as well, because UpdateMasksSize skips its work while the masks are off.
    masksEnabled_ = enabled;
    if (RectTransform* mask = rectangularMaskRT.Get()) mask->gameObject()->SetActive(enabled);
    if (RectTransform* tipMask = tipMaskRT_.Get()) tipMask->gameObject()->SetActive(enabled);
}

void Bubble::UpdateMasksSize() {
    // While BlockMaskUpdate is set, the mask heights stay as they are, whatever the mood.
    if (!masksEnabled_ || BlockMaskUpdate) return;
    const BubbleFill fill = BubbleLayout::FillForMood(mood_);
    if (RectTransform* body = rectangularRT.Get()) {
        const Vec2 size = body->Size();
        if (RectTransform* mask = rectangularMaskRT.Get()) mask->SetSizeDelta({size.x, BubbleLayout::BodyMaskHeight(size.y, fill.body)});
        // The image keeps the full size and the mask around it does the cropping; scaling both
        // would distort the picture.
        if (RectTransform* image = rectangularMaskImageRT.Get()) image->SetSizeDelta(size);
    }
    if (RectTransform* tip = tipSimpleRT.Get()) {
        const Vec2 size = tip->SizeDelta();
        if (RectTransform* mask = tipMaskRT_.Get()) mask->SetSizeDelta({size.x, BubbleLayout::TipMaskHeight(size.y, fill.tip)});
        if (RectTransform* image = tipMaskImageRT_.Get()) image->SetSizeDelta(size);
    }
}

void Bubble::SetMood(float mood) {
    mood_ = mood;
    // Other kinds just store the mood. It takes effect when SetType changes the kind, since that
    // ends in UpdateByType.
    if (initialized_ && (_type == BubbleType::Hearts || _type == BubbleType::Fill)) UpdateByType();
}

void Bubble::UpdateByType() {
    if (RectTransform* arrow = tutorialArrowRT.Get()) arrow->gameObject()->SetActive(false);
    // The component runs before the collider is set, because its update may change bubbleSize_.
    if (BubbleComponent* c = component_.Get()) c->ComponentSpecificUpdate();
    if (engine::BoxCollider2D* box = _boxCollider.Get()) {
        box->size = bubbleSize_;
        box->offset = {0, bubbleSize_.y / 2};
    }
}

// --- Positions and animations ---

void Bubble::SetPositions(Vec3 bubblePosition, Vec3 anchorPosition) {
    // The offset is added to the bubble alone, so the tip still aims at the unshifted anchor.
    targetLocalPosition_ = bubblePosition + positionOffset;
    characterLocalPosition_ = anchorPosition;
    // A bubble that is not shown jumps to its place; an active one is left for Update to glide
    // there.
    if (!IsActive) GetTransform().SetLocalPosition(targetLocalPosition_);
    UpdateTipPosition();
}

void Bubble::Activate() {
    IsActive = true;
    // Must come before ShowBubble, which starts its fade from the current globalAlpha_. Called on
    // its own, ShowBubble goes on from whatever opacity the bubble has.
    SetAlpha(0);
    ShowBubble();
    UpdateByType();
}

void Bubble::ShowBubble() {
    // A closing bubble is not reopened: the Tween::Stop below would cut the fade whose completion
    // calls Remove.
    if (IsHiding) return;
    gameObject()->SetActive(true);
    engine::Tween::Stop(gameObject());
    const float s = showTime;
    engine::Tween::ValueTo(gameObject(), {{"from", globalAlpha_}, {"to", 1.0f}, {"time", s}, {"easetype", "linear"},
                                          {"name", "alphaTo1"}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetAlpha(v); })}});
    // The tweens run over sizes, not scales, and SetWidth and SetHeight divide by the maximum. A
    // bubble of 200 by 100 grows from 120 by 30, which is scale 0.6 by 0.3, up to scale 1.
    _scaleXMax = bubbleSize_.x;
    _scaleXMin = 0.6f * bubbleSize_.x;
    _scaleYMax = bubbleSize_.y;
    _scaleYMin = 0.3f * bubbleSize_.y;
    engine::Tween::ValueTo(gameObject(), {{"from", _scaleXMin}, {"to", _scaleXMax}, {"time", s}, {"easetype", "easeInBack"},
                                          {"name", "scaleXToMax"}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetWidth(v); })}});
    engine::Tween::ValueTo(gameObject(), {{"from", _scaleYMin}, {"to", _scaleYMax}, {"time", s}, {"easetype", "easeOutBack"},
                                          {"name", "scaleYToMax"}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetHeight(v); })}});
    // Waits for the opening and for one alignment time after it, so the callback finds the bubble
    // open and settled.
    if (OpenAnimationFinishCallback) StartRoutine(WaitForAnimationFinish(s + alignTime, OpenAnimationFinishCallback));
}

engine::Routine Bubble::WaitForAnimationFinish(float overTime, std::function<void()> callback) {
    // Real seconds, because the tweens ignore the time scale as well; in a paused game the
    // callback would otherwise not come. The routine holds its own copy of the callback, so
    // replacing the member meanwhile does not affect it.
    co_await engine::WaitRealSeconds{overTime};
    if (callback) callback();
}

void Bubble::Hide() {
    // A second call while the bubble is closing does nothing, so the closing tweens are not
    // started twice.
    if (!IsActive || IsHiding) return;
    if (BubbleCanvas* main = BubbleCanvas::Main()) main->AlignBubbles(false);
    IsHiding = true;
    const float s = showTime;
    // This tween carries the end of the bubble: its completion calls Remove, which clears IsHiding
    // again through Deactivate.
    engine::Tween::ValueTo(gameObject(), {{"from", globalAlpha_}, {"to", 0.0f}, {"time", s}, {"easetype", "linear"},
                                          {"name", "alphaTo0"}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetAlpha(v); })},
                                          {"oncomplete", std::function<void()>([this] { Remove(); })}});
    // The absolute value is needed because a flipped bubble has a negative scale, while a size
    // must be positive.
    const Vec2 current = bubbleRT ? Vec2{bubbleRT->SizeDelta().x * std::fabs(bubbleRT->LocalScale().x),
                                         bubbleRT->SizeDelta().y * std::fabs(bubbleRT->LocalScale().y)}
                                  : bubbleSize_;
    _scaleXMax = current.x;
    _scaleXMin = 0.6f * bubbleSize_.x;
    _scaleYMax = current.y;
    _scaleYMin = 0.3f * bubbleSize_.y;
    engine::Tween::ValueTo(gameObject(), {{"from", _scaleXMax}, {"to", _scaleXMin}, {"time", s}, {"easetype", "easeOutBack"},
                                          {"name", "scaleXToMin"}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetWidth(v); })}});
    engine::Tween::ValueTo(gameObject(), {{"from", _scaleYMax}, {"to", _scaleYMin}, {"time", s}, {"easetype", "easeInBack"},
                                          {"name", "scaleYToMin"}, {"ignoretimescale", true},
                                          {"onupdate", std::function<void(float)>([this](float v) { SetHeight(v); })}});
}

void Bubble::SetWidth(float width) {
    RectTransform* rect = bubbleRT.Get();
    // Zero means that no size has been recorded yet, and dividing by it would spoil the scale.
    if (!rect || _scaleXMax == 0) return;
    Vec3 s = rect->LocalScale();
    // Keeps the sign, so a flipped bubble stays flipped while it grows. Width 150 with a maximum
    // of 200 and a current scale of -1 gives -0.75.
    s.x = (s.x < 0 ? -1.0f : 1.0f) * width / _scaleXMax;
    s.z = 0;
    rect->SetLocalScale(s);
}

void Bubble::SetHeight(float height) {
    RectTransform* rect = bubbleRT.Get();
    // Follows SetWidth, with the same guard against zero and the same care for the sign.
    if (!rect || _scaleYMax == 0) return;
    Vec3 s = rect->LocalScale();
    s.y = (s.y < 0 ? -1.0f : 1.0f) * height / _scaleYMax;
    rect->SetLocalScale(s);
    // Once at the end of the frame, not once per bubble opening in it: the positions are the
    // same before the frame is drawn.
    if (BubbleCanvas* main = BubbleCanvas::Main()) main->AlignBubbles(true);
}

void Bubble::RefreshScaleMinMax() {
    // Both maxima are divisors in SetWidth and SetHeight, so they must match the present
    // bubbleSize_ for a full size to mean scale 1. With an old maximum of 200, a width of 240
    // would give 1.2.
    _scaleXMax = bubbleSize_.x;
    _scaleYMax = bubbleSize_.y;
    _scaleXMin = 0.6f * bubbleSize_.x;
    _scaleYMin = 0.3f * bubbleSize_.y;
}

void Bubble::Remove() {
    // Asked before Deactivate, whose listeners run code of their own and could change the current
    // view.
    const bool holdsFocus = [&] {
        InputManager* input = Reach<InputManager>();
        return input && input->CurrentView.Get() == this;
    }();
    Deactivate();
    if (BubbleCanvas* main = BubbleCanvas::Main()) main->AlignBubbles(false);
    // Goes back only if this bubble was the current view; otherwise its removal would take the
    // focus from some other view.
    if (holdsFocus)
        if (InputManager* input = Reach<InputManager>()) input->ReturnToPreviousView();
}

void Bubble::Deactivate() {
    engine::Tween::Stop(gameObject());
    // The speaker may already have a newer bubble, so its link is cleared only if it still points
    // here. This has to happen before SetSpeaker(nullptr) drops the speaker.
    if (BubbleSpeaker* speaker = speaker_.Get())
        if (speaker->bubble.Get() == this) speaker->bubble.Reset(nullptr);
    // With no font on record, the next Update after reopening sees a difference and calls
    // UpdateSize.
    _handledFont.clear();
    _handledFontSize = 0;
    // Calls ActivateNextOrdersMarkers on its way, so the markers have to be switched off after it
    // and not before.
    SetSpeaker(nullptr);
    DeactivateNextOrderMarkers();  // a pooled bubble shows no other customer's orders
    _sprites = nullptr;
    IsHiding = false;
    IsActive = false;
    // Listeners run when the flags and the speaker are already cleared, but while the object is
    // still active.
    onDeactivate.Raise();
    gameObject()->SetActive(false);
}

void Bubble::Pause() {
    // A closing bubble is left to run, so its fade still reaches Remove.
    if (!IsActive || IsHiding) return;
    engine::Tween::Pause(gameObject());
    SetAlpha(1);
    gameObject()->SetActive(false);
}

void Bubble::Resume() {
    if (!IsActive) return;
    // The object is switched on before its tweens continue, in the reverse order of Pause. A
    // bubble that was deactivated in the meantime stays off.
    gameObject()->SetActive(true);
    SetAlpha(1);
    engine::Tween::Resume(gameObject());
}

void Bubble::Update() {
    if (!IsActive || IsHiding) return;
    const Vec3 p = GetTransform().LocalPosition();
    // Within 0.01 on every axis the bubble counts as arrived, which ends the gliding and the tip
    // updates that go with it.
    if (!AlmostEqual(p, targetLocalPosition_, 0.01f)) {
        // Made once: a bubble following its walking speaker glides every frame.
        if (!moveUpdateOptions_.Has("name"))
            moveUpdateOptions_ = {{"islocal", true}, {"ignoretimescale", true}, {"name", "moveUpdate"}};
        // The target is set anew each frame, so a glide bends towards a speaker that keeps moving.
        // The tip is placed again afterwards because its slide depends on the bubble's x.
        moveUpdateOptions_.Set("position", targetLocalPosition_).Set("time", alignTime);
        engine::Tween::MoveUpdate(gameObject(), moveUpdateOptions_);
        UpdateTipPosition();
    }
    // Catches a changed font name or size, and also the first frame after Deactivate cleared the
    // record.
    if (engine::Text* t = textT.Get(); t && (t->font != _handledFont || t->fontSize != _handledFontSize)) UpdateSize();
    // The language's font changed under the same font name: measured again in the new face.
    if (!text_.empty() && _handledFontGeneration != engine::FontLibrary::Of(engine::World::Current()).Generation()) {
        // FitText comes first and stores the new generation, so this branch runs once per font
        // change; UpdateByType then lays the bubble out around the new text size.
        FitText();
        UpdateByType();
    }
}

// --- Opacity ---

void Bubble::SetAlpha(float alpha) {
    // The alpha of each part is overwritten, not multiplied, so a part with an opacity of its own
    // loses it here.
    SetAlphaOf(rectangularI.Get(), alpha);
    SetAlphaOf(rectangularMaskImageI.Get(), alpha);
    SetAlphaOf(tipImage_.Get(), alpha);
    SetAlphaOf(tipMaskImage_.Get(), alpha);
    SetAlphaOf(textT.Get(), alpha);
    for (auto& weak : BubbleItems)
        if (BubbleItem* item = weak.Get()) SetAlphaOf(item->ItemImage(), alpha);
    // RereadTipParts does not cover the two rounds, so they are faded by name.
    if (tipType_ == TipType::Mind) {
        SetAlphaOf(mindSmallImage_.Get(), alpha);
        SetAlphaOf(mindBigImage_.Get(), alpha);
    }
    // Stored for ShowBubble and Hide, which start their fades from it. The event lets parts
    // outside this list follow the same opacity.
    globalAlpha_ = alpha;
    onSetAlpha.Raise(alpha);
}

// --- Kind helpers ---

void Bubble::AnimateLastHeart() {
    if (BubbleComponent* c = component_.Get()) c->AnimateComponent();
}

void Bubble::AnimateLastHeartOnService(float duration, Vec3 punch) {
    // Does nothing for other kinds, or before a component exists: the cast gives null in both
    // cases.
    if (auto* hearts = dynamic_cast<BubbleComponentHearts*>(component_.Get())) hearts->AnimateLastHeart(duration, punch);
}

void Bubble::PlayCheckoutAnimation() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Checkout");
}

void Bubble::HideBubbleForOtherSceneObject() {
    // Hides the drawn parts only. The bubble object and IsActive are untouched, so Update goes on
    // and the bubble keeps its speaker.
    if (RectTransform* group = backgroundsRT.Get()) group->gameObject()->SetActive(false);
    if (RectTransform* tip = TipRT.Get()) tip->gameObject()->SetActive(false);
    // This component hangs directly under the bubble, outside Backgrounds, so hiding the group
    // does not cover it.
    for (auto& [kind, weak] : madeComponents_)
        if ((kind == BubbleType::Simple || kind == BubbleType::Fill) && weak) weak->gameObject()->SetActive(false);
}

Bubble::BubbleType Bubble::GetBubbleTypeFromString(std::string_view text, BubbleType fallback) {
    // Names must match exactly, including case.
    for (int i = 0; i < 10; ++i)
        if (text == kTypeNames[i]) return static_cast<BubbleType>(i);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number counts only if the whole text is one and lies within the enum: "3" gives Thought,
    // while "3x", "12" and an empty text give the fallback.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 9)
        return static_cast<BubbleType>(value);
    return fallback;
}

bool Bubble::AlmostEqual(Vec3 a, Vec3 b, float precision) {
    // Compares axis by axis, not by distance, and a difference equal to precision still passes.
    return std::fabs(a.x - b.x) <= precision && std::fabs(a.y - b.y) <= precision && std::fabs(a.z - b.z) <= precision;
}

// --- Accessors ---

RectTransform* Bubble::BubbleRT() const { return bubbleRT.Get(); }
// Like the other part accessors here, gives null until the part was set beforehand or InitBubble
// has built it.
RectTransform* Bubble::TextRT() const { return textRT.Get(); }
engine::Text* Bubble::TextT() const { return textT.Get(); }
RectTransform* Bubble::BackgroundsRT() const { return backgroundsRT.Get(); }
RectTransform* Bubble::RectangularRT() const { return rectangularRT.Get(); }
engine::Image* Bubble::RectangularI() const { return rectangularI.Get(); }
engine::Image* Bubble::RectangularMaskImageI() const { return rectangularMaskImageI.Get(); }
RectTransform* Bubble::TipSimpleRT() const { return tipSimpleRT.Get(); }
// Belongs to the tip last read by RereadTipParts, so it can change with the tip type. It is null
// for a long tip drawn in code, which has no mask.
engine::Image* Bubble::TipMaskImageRI() const { return tipMaskImage_.Get(); }
RectTransform* Bubble::ItemsRT() const { return itemsRT.Get(); }
// An empty object at the centre of Backgrounds; it moves along when the body is resized or placed
// beside the tip.
engine::GameObject* Bubble::BubbleMiddlePosition() const { return _bubbleMiddlePosition.Get(); }

}  // namespace Root
