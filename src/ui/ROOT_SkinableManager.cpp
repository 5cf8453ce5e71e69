/*
 * Answers which sprite, colour or animation frames a skin type has by asking the location skin,
 * then the game skin, then tables built from the scene fields. Start fills those tables, so before
 * it runs only the two skins can answer. SetLocationSkin swaps the first layer at runtime, and the
 * next lookup sees the change because no result is cached.
 */
#include "ui/ROOT_SkinableManager.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"

#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/UILocationConfig.h"

namespace Root {

namespace {

// What GetImage hands out: a sprite made from the chosen one's picture, not the record's own.
engine::Sprite FreshCopy(const engine::Sprite& chosen) {
    // An empty sprite stays empty. Otherwise just these four fields are carried over, so a field
    // added to Sprite has to be copied here too if callers need it.
    if (chosen.Empty()) return {};
    engine::Sprite copy;
    copy.texture = chosen.texture;
    copy.rect = chosen.rect;
    copy.pivot = chosen.pivot;
    copy.pixelsPerUnit = chosen.pixelsPerUnit;
    return copy;
}

}  // namespace

void ROOT_SkinableManager::Start() {
    BuildTables();
    if (UILocationConfig* location = locationSkin.Get(); location && !location->Filled()) location->Init();
}

// The tables hold copies of the fields, so changing a field later has no effect on lookups until
// this runs again.
void ROOT_SkinableManager::BuildTables() {
    _images.clear();
    // Sets only the sprite and the colour. The entry's changeSprite and changeColor flags keep
    // their defaults, which is harmless as the lookups read those flags on skin records alone.
    auto put = [this](ImageSkinType type, const engine::Sprite& sprite, engine::Color color) {
        ImageSkin& entry = _images[type];
        entry.sprite = sprite;
        entry.color = color;
    };
    const engine::Color white = engine::Color::White();
    put(ImageSkinType::IconExclamationMark, exclamationMark, exclamationMarkColor);
    put(ImageSkinType::MiscSlotBackground, starOffSprite, starOffColor);
    put(ImageSkinType::PopupStarEasy, starSilverSprite, starSilverColor);
    // Popup and HUD stars of one difficulty differ in sprite but share one colour field.
    put(ImageSkinType::HudStarEasy, hudStarSilverSprite, starSilverColor);
    put(ImageSkinType::PopupStarNormal, starGoldSprite, starGoldColor);
    put(ImageSkinType::HudStarNormal, hudStarGoldSprite, starGoldColor);
    put(ImageSkinType::PopupStarHard, starRainbowSprite, starRainbowColor);
    put(ImageSkinType::HudStarHard, hudStarRainbowSprite, starRainbowColor);
    put(ImageSkinType::PopupCrownEasy, diamondPopupEasySprite, white);
    put(ImageSkinType::PopupCrownNormal, diamondPopupNormalSprite, white);
    put(ImageSkinType::PopupCrownHard, diamondPopupHardSprite, white);
    put(ImageSkinType::PopupCritterEasy, critterPopupEasySprite, white);
    put(ImageSkinType::PopupCritterNormal, critterPopupNormalSprite, white);
    put(ImageSkinType::PopupCritterHard, critterPopupHardSprite, white);
    put(ImageSkinType::HudCrownEasy, diamondHudEasySprite, white);
    put(ImageSkinType::HudCrownNormal, diamondHudNormalSprite, white);
    put(ImageSkinType::HudCrownHard, diamondHudHardSprite, white);
    put(ImageSkinType::HudCritterEasy, critterHudEasySprite, white);
    put(ImageSkinType::HudCritterNormal, critterHudNormalSprite, white);
    put(ImageSkinType::HudCritterHard, critterHudHardSprite, white);

    // Clearing destroys the frame lists, so a pointer handed out earlier by GetAnimationFrames
    // from this table is no longer valid.
    _animations.clear();
    _animations[AnimationSkinType::cash] = paymentSprites;
    _animations[AnimationSkinType::dot] = dotSprites;
    _animations[AnimationSkinType::objectivesProgressFrames] = objectiveProgressFrames;
    _animations[AnimationSkinType::stockerCounterStates] = stockerCounterSprites;
}

void ROOT_SkinableManager::SetLocationSkin(UILocationConfig* skin) {
    // Null is allowed: it drops the location layer, and lookups start at the game skin.
    locationSkin.Reset(skin);
    if (skin && !skin->Filled()) skin->Init();
}

engine::Sprite ROOT_SkinableManager::GetImage(ImageSkinType type) const {
    bool changeSprite = false;
    return GetImage(type, changeSprite);
}

engine::Sprite ROOT_SkinableManager::GetImage(ImageSkinType type, bool& changeSprite) const {
    changeSprite = true;
    for (ROOT_UIConfig* skin : {static_cast<ROOT_UIConfig*>(locationSkin.Get()), gameSkin.Get()}) {
        if (!skin) continue;
        std::shared_ptr<ImageSkin> record = skin->GetImageSkin(type, false);
        // A record wins by its flag, not by its picture: one with changeSprite set and an empty
        // sprite returns an empty sprite and hides the layers below. One without the flag is
        // passed over, so a location record that only recolours still lets the game skin supply
        // the sprite.
        if (record && record->changeSprite) return FreshCopy(record->sprite);
    }
    changeSprite = false;
    auto builtIn = _images.find(type);
    return builtIn != _images.end() ? FreshCopy(builtIn->second.sprite) : engine::Sprite{};
}

engine::Color ROOT_SkinableManager::GetColor(ImageSkinType type) const {
    bool changeColor = false;
    return GetColor(type, changeColor);
}

engine::Color ROOT_SkinableManager::GetColor(ImageSkinType type, bool& changeColor) const {
    changeColor = true;
    ROOT_UIConfig* lastAsked = nullptr;
    for (ROOT_UIConfig* skin : {static_cast<ROOT_UIConfig*>(locationSkin.Get()), gameSkin.Get()}) {
        if (!skin) continue;
        // Ends as the game skin whenever there is one, even if the location skin was asked first.
        lastAsked = skin;
        std::shared_ptr<ImageSkin> record = skin->GetImageSkin(type, false);
        if (record && record->changeColor) return record->color;
    }
    // No skin changes it: a skin that knows the type says "leave it"; one that does not leaves
    // the caller free to colour it.
    changeColor = !(lastAsked && lastAsked->GetImageSkin(type, false));
    auto builtIn = _images.find(type);
    return builtIn != _images.end() ? builtIn->second.color : engine::Color::White();
}

const std::vector<engine::Sprite>* ROOT_SkinableManager::GetAnimationFrames(AnimationSkinType type) const {
    for (ROOT_UIConfig* skin : {static_cast<ROOT_UIConfig*>(locationSkin.Get()), gameSkin.Get()}) {
        if (!skin) continue;
        // The pointer is borrowed from the skin's own record, so callers should not keep it across
        // a new Capture of that skin.
        if (std::shared_ptr<AnimationSkin> frames = skin->GetAnimationSkin(type, false)) return frames.get();
    }
    auto builtIn = _animations.find(type);
    return builtIn != _animations.end() ? &builtIn->second : nullptr;
}

ROOT_SkinableManager* Lookup<ROOT_SkinableManager>::Find() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return nullptr;
    if (ROOT_SkinableManager* kept = ui->SkinableManager()) return kept;
    // Before the UI manager has looked for its registry, it is still the one on its object.
    return ui->GetComponent<ROOT_SkinableManager>();
}

}  // namespace Root
