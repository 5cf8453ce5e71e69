#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ImageSkin.h"
#include "ui/SkinTypes.h"
#include "core/Reach.h"

namespace Root {

class ROOT_UIConfig;
class UILocationConfig;
class ISkinableObject;

// The skin registry on the UI manager's object: the game skin, an optional location skin
// over it, and built-in pictures for the stars, crowns, critters and counters. Lookups go
// location skin, game skin, built-in table, and never create records.
class ROOT_SkinableManager : public engine::Component {
public:
    engine::Weak<ROOT_UIConfig> gameSkin;
    engine::Weak<UILocationConfig> locationSkin;

    // Scene data of the built-in tables. Every colour starts white.
    std::vector<engine::Sprite> dotSprites, paymentSprites, stockerCounterSprites;
    engine::Sprite exclamationMark;
    engine::Color exclamationMarkColor = engine::Color::White();
    engine::Sprite starOffSprite;
    engine::Color starOffColor = engine::Color::White();
    engine::Sprite starSilverSprite, hudStarSilverSprite;
    engine::Color starSilverColor = engine::Color::White();
    engine::Sprite starGoldSprite, hudStarGoldSprite;
    engine::Color starGoldColor = engine::Color::White();
    engine::Sprite starRainbowSprite, hudStarRainbowSprite;
    engine::Color starRainbowColor = engine::Color::White();
    engine::Sprite critterHudEasySprite, critterHudNormalSprite, critterHudHardSprite;
    engine::Sprite critterPopupEasySprite, critterPopupNormalSprite, critterPopupHardSprite;
    engine::Sprite diamondHudEasySprite, diamondHudNormalSprite, diamondHudHardSprite;
    engine::Sprite diamondPopupEasySprite, diamondPopupNormalSprite, diamondPopupHardSprite;
    engine::Sprite transparentSprite;
    std::vector<engine::Sprite> objectiveProgressFrames;

    // Builds the built-in tables from the fields above.
    void Start() override;
    void BuildTables();

    // The game skin registers itself here; a location skin is filled from its own templates
    // when it has not been yet.
    void SetLocationSkin(UILocationConfig* skin);

    // The sprite of an image type (a fresh copy), or an empty sprite. changeSprite says whether
    // it came from a skin record rather than the built-in table.
    engine::Sprite GetImage(ImageSkinType type) const;
    engine::Sprite GetImage(ImageSkinType type, bool& changeSprite) const;
    // The colour of an image type; white when nothing has one.
    engine::Color GetColor(ImageSkinType type) const;
    // changeColor: true when a skin record gave the colour; otherwise false when the last skin
    // asked (the game skin, else the location skin) has a record for the type, true when not.
    engine::Color GetColor(ImageSkinType type, bool& changeColor) const;
    // The frames of an animation type; null when none has it. An empty list counts as found.
    const std::vector<engine::Sprite>* GetAnimationFrames(AnimationSkinType type) const;

    // Kept for the screens that hand their widgets over; nothing reads the list.
    void AddSkinableObjectToControll(ISkinableObject* widget) { _skinableObjects.push_back(widget); }

    const std::map<ImageSkinType, ImageSkin>& BuiltInImages() const { return _images; }

private:
    std::map<ImageSkinType, ImageSkin> _images;
    std::map<AnimationSkinType, std::vector<engine::Sprite>> _animations;
    std::vector<ISkinableObject*> _skinableObjects;
};

// The UI manager's skin registry; null without a UI manager.
template <>
struct Lookup<ROOT_SkinableManager> {
    static ROOT_SkinableManager* Find();
};

}  // namespace Root
