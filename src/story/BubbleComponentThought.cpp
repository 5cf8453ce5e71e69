/*
 * Draws a thought cloud in place of the normal body and steps through the bubble's sprites inside
 * it. Awake builds the cloud and its icon, ComponentSpecificUpdate starts again at the first
 * sprite and sizes the bubble, and Update moves on whenever timeLeftForChange runs out. ShowIcon
 * puts the sprite at thoughtIndex on screen for both of them.
 */
#include "story/BubbleComponentThought.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"

namespace Root {

namespace {

// Any link missing on the way, be it the connection, the model or the level manager, counts as no
// minigame.
bool MinigameActive() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return false;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::ILevelManager* level = model ? model->LevelManager.Get() : nullptr;
    return level && level->MinigameIsActive();
}

}  // namespace

void BubbleComponentThought::Awake() {
    if (thoughtBackground.Empty()) thoughtBackground.texture = "art/bubbles/thought_cloud.png";
    engine::World& world = GetWorld();
    if (!roundedRI) {
        engine::GameObject* cloud = world.CreateObject("Cloud", gameObject(), true);
        auto* image = cloud->AddComponent<engine::Image>();
        image->raycastTarget = false;
        roundedRI.Reset(image);
    }
    if (!iconRI) {
        engine::GameObject* icon = world.CreateObject("Icon", roundedRI->gameObject(), true);
        auto* image = icon->AddComponent<engine::Image>();
        image->raycastTarget = false;
        icon->GetRectTransform()->SetSizeDelta({48, 48});
        iconRI.Reset(image);
    }
    roundedRI->sprite = thoughtBackground;
    roundedRI->SetNativeSize();
}

void BubbleComponentThought::SubscribeToEvents() {
    SubscribeAlpha([this](float a) { OnSetAlpha(a); });
    SubscribeSprites([this](const BubbleSprites& list) { OnSetSprites(list); });
}

// The index is checked against the current list, because a shorter list may have replaced the one
// it was counted for. Past the end, or with no list, the icon is cleared and made invisible.
void BubbleComponentThought::ShowIcon() {
    engine::Image* icon = iconRI.Get();
    if (!icon) return;
    const bool has = sprites && thoughtIndex < static_cast<int>(sprites->size());
    icon->sprite = has ? (*sprites)[static_cast<size_t>(thoughtIndex)] : engine::Sprite{};
    icon->color.a = has ? 1.0f : 0.0f;
}

void BubbleComponentThought::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    if (!roundedRI) Awake();
    // A bubble without a list leaves the previous sprites in place.
    if (owner->Sprites()) sprites = owner->Sprites();
    thoughtIndex = 0;
    timeLeftForChange = thoughtDelayBetweenSprites;
    if (sprites) ShowIcon();
    owner->SetMasksEnabled(false);
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(true);
    if (engine::RectTransform* text = owner->TextRT()) text->gameObject()->SetActive(false);
    if (engine::RectTransform* items = owner->ItemsRT()) items->gameObject()->SetActive(false);
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(false);
    const engine::Vec2 cloud = roundedRI->SpriteSize();
    // The cloud stands above the tip, so a cloud 80 high with a tip margin of 20 needs a bubble
    // 100 high.
    const engine::Vec2 size{cloud.x, owner->margins.tipMarginY + cloud.y};
    owner->SetSize(size);
    if (engine::RectTransform* rect = owner->BubbleRT()) rect->SetSizeDelta(size);
    if (engine::RectTransform* group = owner->BackgroundsRT()) {
        group->SetAnchoredPosition({group->AnchoredPosition().x, owner->margins.tipMarginY});
        group->SetSizeDelta(cloud);
    }
}

void BubbleComponentThought::Update() {
    // Returning before the subtraction freezes the countdown, so the current sprite keeps its
    // remaining time until the minigame ends.
    if (MinigameActive()) return;
    timeLeftForChange -= GetWorld().GetTime().DeltaTime();
    if (timeLeftForChange > 0 || !sprites || sprites->empty()) return;
    timeLeftForChange = thoughtDelayBetweenSprites;
    // Wraps round to the start: with three sprites the index goes 0, 1, 2, 0, and a single sprite
    // stays at 0. The empty list was ruled out above, as it would mean a division by zero.
    thoughtIndex = (thoughtIndex + 1) % static_cast<int>(sprites->size());
    ShowIcon();
}

void BubbleComponentThought::OnSetAlpha(float alpha) {
    if (engine::Image* cloud = roundedRI.Get()) cloud->color.a = alpha;
}

}  // namespace Root
