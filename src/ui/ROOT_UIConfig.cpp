/*
 * Fills a skin's record tables from the templates in the scene and hands the records out by type.
 * Init does this for the game skin, leaving out templates that belong to a location skin, while
 * Capture can also fill the tables for a skin that is not the game's. The captured templates are
 * remembered weakly, so that they can be refreshed when the language sprites have loaded.
 */
#include "ui/ROOT_UIConfig.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/SkinTemplate.h"
#include "ui/UILocationConfig.h"

namespace Root {

namespace {

// Templates below a location skin's object are that location's, not the game's.
bool UnderLocationSkin(const engine::GameObject* object) {
    // The walk starts at the object itself, so a template on the same object as the location skin
    // counts as well.
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsAlive() && dynamic_cast<const UILocationConfig*>(component.get())) return true;
    return false;
}

}  // namespace

void ROOT_UIConfig::Init() {
    // Registering comes before Capture, so the templates' Init can already reach this skin through
    // the registry.
    if (ROOT_SkinableManager* skins = Reach<ROOT_SkinableManager>()) skins->gameSkin.Reset(this);
    std::vector<SkinTemplate*> found;
    for (SkinTemplate* t : engine::World::Current().FindObjectsOfType<SkinTemplate>())
        if (!UnderLocationSkin(t->gameObject())) found.push_back(t);
    Capture(found, true);
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    // The flag keeps a repeated Init from subscribing twice. If there is no event manager yet it
    // stays false, and a later Init can still subscribe.
    if (hub && !listening_) {
        hub->LanguageSpritesLoaded.Add(this, [this] { RefreshTemplates(); });
        listening_ = true;
    }
}

void ROOT_UIConfig::Capture(const std::vector<SkinTemplate*>& templates, bool asGameSkin) {
    // Every table is emptied first, so a second Capture replaces the old records instead of mixing
    // with them.
    _buttonSkin.clear();
    _textSkin.clear();
    _imageSkin.clear();
    _panelSkin.clear();
    _sliderSkin.clear();
    _scrollbarSkin.clear();
    _checkboxSkin.clear();
    _animationSkin.clear();
    skinTemplates.clear();
    for (SkinTemplate* t : templates) skinTemplates.emplace_back(t);
    // Each template hides itself as it goes; every one was found while still shown.
    for (SkinTemplate* t : templates) {
        if (!t->IsAlive()) continue;
        if (asGameSkin) {
            t->Init();
        } else {
            // The template writes its record straight into this config. The qualified call after
            // it runs the base Init even where the template's class overrides it, so the
            // override's own steps are left out for a skin that is not the game's.
            t->CaptureInto(*this);
            t->SkinTemplate::Init();
        }
    }
}

void ROOT_UIConfig::RefreshTemplates() {
    // Templates destroyed since the capture come back null from the weak reference and are
    // skipped.
    for (const engine::Weak<SkinTemplate>& t : skinTemplates)
        if (SkinTemplate* live = t.Get()) live->Refresh();
}

// This getter and those below differ only in the table they search. Passing forceCreate as false
// is how ROOT_SkinableManager looks a type up without adding a record.
std::shared_ptr<ButtonSkin> ROOT_UIConfig::GetButtonSkin(ButtonSkinType type, bool forceCreate) {
    return GetSkin(_buttonSkin, type, forceCreate);
}
std::shared_ptr<TextSkin> ROOT_UIConfig::GetTextSkin(TextSkinType type, bool forceCreate) {
    return GetSkin(_textSkin, type, forceCreate);
}
std::shared_ptr<ImageSkin> ROOT_UIConfig::GetImageSkin(ImageSkinType type, bool forceCreate) {
    return GetSkin(_imageSkin, type, forceCreate);
}
std::shared_ptr<PanelSkin> ROOT_UIConfig::GetPanelSkin(PanelSkinType type, bool forceCreate) {
    return GetSkin(_panelSkin, type, forceCreate);
}
std::shared_ptr<SliderSkin> ROOT_UIConfig::GetSliderSkin(SliderSkinType type, bool forceCreate) {
    return GetSkin(_sliderSkin, type, forceCreate);
}
std::shared_ptr<ScrollbarSkin> ROOT_UIConfig::GetScrollbarSkin(ScrollbarSkinType type, bool forceCreate) {
    return GetSkin(_scrollbarSkin, type, forceCreate);
}
std::shared_ptr<CheckboxSkin> ROOT_UIConfig::GetCheckboxSkin(CheckboxSkinType type, bool forceCreate) {
    return GetSkin(_checkboxSkin, type, forceCreate);
}
std::shared_ptr<AnimationSkin> ROOT_UIConfig::GetAnimationSkin(AnimationSkinType type, bool forceCreate) {
    return GetSkin(_animationSkin, type, forceCreate);
}

}  // namespace Root
