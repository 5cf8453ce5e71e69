#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IUIConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/ButtonSkin.h"
#include "ui/CheckboxSkin.h"
#include "ui/ImageSkin.h"
#include "ui/LevelRewardUIData.h"
#include "ui/PanelSkin.h"
#include "ui/ResourceUIData.h"
#include "ui/ScrollbarSkin.h"
#include "ui/SkinTypes.h"
#include "ui/SliderSkin.h"
#include "ui/TextSkin.h"

namespace Root {

class SkinTemplate;

using AnimationSkin = std::vector<engine::Sprite>;

// The game skin: one dictionary of skin records per widget kind, filled by the skin
// templates at start-up, and a few UI settings of the "config" scene.
class ROOT_UIConfig : public engine::Component, public IUIConfig {
public:
    enum class ClockType { Clock = 0, Hourglass = 1 };

    // What the briefing and summary show for a reward id, and the icon of a resource id.
    using LevelRewardUI = LevelRewardUIData;

    ClockType clockType = ClockType::Clock;
    float _levelButtonsDefaultScale = 0.8f;
    float _defaultLocationMarkerScale = 1;
    float _selectedLocationMarkerScale = 1;
    float _currentLocationMarkerScale = 1;
    float _lockedLocationMarkerScale = 1;
    float _unlockedLocationMarkerScale = 1;
    engine::Sprite boosterDefaultLockSprite;
    engine::Sprite boosterShopGameplayIcon;
    std::vector<engine::Weak<SkinTemplate>> skinTemplates;  // found at Init, in find order
    std::vector<engine::Sprite> payoutSpritesFlying;
    std::vector<LevelRewardUIData> _levelRewardUIs;
    std::vector<ResourceUIData> _resourcesUIDatas;

    float LevelButtonsDefaultScale() const { return _levelButtonsDefaultScale; }
    float DefaultLocationMarkerScale() const { return _defaultLocationMarkerScale; }
    float SelectedLocationMarkerScale() const { return _selectedLocationMarkerScale; }
    float CurrentLocationMarkerScale() const { return _currentLocationMarkerScale; }
    float LockedLocationMarkerScale() const { return _lockedLocationMarkerScale; }
    float UnlockedLocationMarkerScale() const { return _unlockedLocationMarkerScale; }
    const std::vector<engine::Sprite>& PayoutSpritesFlying() const { return payoutSpritesFlying; }
    const std::vector<LevelRewardUIData>& LevelRewardUIs() const { return _levelRewardUIs; }
    const std::vector<ResourceUIData>& ResourceUIDatas() const { return _resourcesUIDatas; }
    const engine::Sprite& GetBoosterDefaultLockSprite() const { return boosterDefaultLockSprite; }
    const engine::Sprite& GetBoosterShopGameplayIcon() const { return boosterShopGameplayIcon; }

    // Registers as the skinable manager's game skin, empties the dictionaries, captures every
    // active template of the loaded scenes and re-captures on LanguageSpritesLoaded.
    void Init() override;
    // Refresh on every kept template, in find order.
    void RefreshTemplates();

    // The record of a type; with forceCreate a missing one is made empty and kept. Templates
    // create, widgets and lookups never do.
    std::shared_ptr<ButtonSkin> GetButtonSkin(ButtonSkinType type, bool forceCreate = false);
    std::shared_ptr<TextSkin> GetTextSkin(TextSkinType type, bool forceCreate = false);
    std::shared_ptr<ImageSkin> GetImageSkin(ImageSkinType type, bool forceCreate = false);
    std::shared_ptr<PanelSkin> GetPanelSkin(PanelSkinType type, bool forceCreate = false);
    std::shared_ptr<SliderSkin> GetSliderSkin(SliderSkinType type, bool forceCreate = false);
    std::shared_ptr<ScrollbarSkin> GetScrollbarSkin(ScrollbarSkinType type, bool forceCreate = false);
    std::shared_ptr<CheckboxSkin> GetCheckboxSkin(CheckboxSkinType type, bool forceCreate = false);
    std::shared_ptr<AnimationSkin> GetAnimationSkin(AnimationSkinType type, bool forceCreate = false);

    // The same eight by the type's kind, for code that is written once for every kind.
    std::shared_ptr<ButtonSkin> GetSkinOf(ButtonSkinType t, bool c) { return GetButtonSkin(t, c); }
    std::shared_ptr<TextSkin> GetSkinOf(TextSkinType t, bool c) { return GetTextSkin(t, c); }
    std::shared_ptr<ImageSkin> GetSkinOf(ImageSkinType t, bool c) { return GetImageSkin(t, c); }
    std::shared_ptr<PanelSkin> GetSkinOf(PanelSkinType t, bool c) { return GetPanelSkin(t, c); }
    std::shared_ptr<SliderSkin> GetSkinOf(SliderSkinType t, bool c) { return GetSliderSkin(t, c); }
    std::shared_ptr<ScrollbarSkin> GetSkinOf(ScrollbarSkinType t, bool c) { return GetScrollbarSkin(t, c); }
    std::shared_ptr<CheckboxSkin> GetSkinOf(CheckboxSkinType t, bool c) { return GetCheckboxSkin(t, c); }
    std::shared_ptr<AnimationSkin> GetSkinOf(AnimationSkinType t, bool c) { return GetAnimationSkin(t, c); }

    template <class Type, class Record>
    using Dictionary = std::map<Type, std::shared_ptr<Record>>;

    // The one lookup behind the eight above.
    template <class Type, class Record>
    static std::shared_ptr<Record> GetSkin(Dictionary<Type, Record>& dictionary, Type type, bool forceCreate) {
        auto found = dictionary.find(type);
        if (found != dictionary.end()) return found->second;
        if (!forceCreate) return nullptr;
        return dictionary[type] = std::make_shared<Record>();
    }

protected:
    // Empties the eight dictionaries and captures the given templates in order.
    void Capture(const std::vector<SkinTemplate*>& templates, bool asGameSkin);

    Dictionary<ButtonSkinType, ButtonSkin> _buttonSkin;
    Dictionary<TextSkinType, TextSkin> _textSkin;
    Dictionary<ImageSkinType, ImageSkin> _imageSkin;
    Dictionary<PanelSkinType, PanelSkin> _panelSkin;
    Dictionary<SliderSkinType, SliderSkin> _sliderSkin;
    Dictionary<ScrollbarSkinType, ScrollbarSkin> _scrollbarSkin;
    Dictionary<CheckboxSkinType, CheckboxSkin> _checkboxSkin;
    Dictionary<AnimationSkinType, AnimationSkin> _animationSkin;

private:
    bool listening_ = false;  // to LanguageSpritesLoaded, once however often Init runs
};

}  // namespace Root
