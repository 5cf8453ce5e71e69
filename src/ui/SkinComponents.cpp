/*
 * Describes the UI widgets, their skinable variants, the skin templates and the configuration
 * components to the component registry, so that their fields can be stored and loaded by name. The
 * codecs at the top convert small value types to and from JSON; on reading, ReadMembers walks the
 * keys of an object and hands each one to the codec's own callback. RegisterSkinComponents is the
 * way in: it registers the groups one after another, with the widgets ahead of the classes that
 * build on them, and returns early once that has been done.
 */
#include "ui/UiComponents.h"

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/OptionalListCodec.h"
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/AnimationSkinTemplate.h"
#include "ui/ButtonSkinTemplate.h"
#include "ui/CheckboxSkinTemplate.h"
#include "ui/Gradient.h"
#include "ui/InputField.h"
#include "ui/LevelMenuButtonSkin.h"
#include "ui/ImageSkinTemplate.h"
#include "ui/Outline.h"
#include "ui/PanelSkinTemplate.h"
#include "ui/PlatfromButtonImage.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ScrollbarSkinTemplate.h"
#include "ui/SkinableButton.h"
#include "ui/SkinableCheckbox.h"
#include "ui/SkinableImage.h"
#include "ui/SkinablePanel.h"
#include "ui/SkinableScrollbar.h"
#include "ui/SkinableSlider.h"
#include "ui/SkinableText.h"
#include "ui/SliderSkinTemplate.h"
#include "ui/TextSkinTemplate.h"
#include "ui/UILocationConfig.h"

namespace engine {

namespace {

// Reads the named members of an object; a member left out keeps its default.
template <class Each>
bool ReadMembers(const nlohmann::json& j, LoadContext& ctx, const char* shape, Each each) {
    // Anything but an object, null and arrays included, is reported with the expected shape and a
    // preview of what came. The callback is then not called, so the target stays as it was.
    if (!j.is_object()) {
        ctx.Error(std::string("expects ") + shape + ", got " + JsonFile::Preview(j));
        return false;
    }
    bool ok = true;
    // The callback stands before && so that it runs for each member even after one has failed; the
    // other way round, the first bad member would keep the later ones from being read and
    // reported. One failure makes the whole result false, yet members that were read properly keep
    // their new values.
    for (auto& [key, value] : j.items()) ok = each(key, value) && ok;
    return ok;
}

}  // namespace

// {"language": "ja", "size": 30, "style": 1}; the language by its stored name.
template <>
struct FieldCodec<Root::TextSkinTemplate::LanguageFontVariant> {
    // Size and style are plain numbers for the int codec, while the language needs a lookup by
    // name. Keys are matched exactly, so a misspelt one fails the read and is not passed over.
    static bool Read(const nlohmann::json& j, Root::TextSkinTemplate::LanguageFontVariant& v, LoadContext& ctx) {
        return ReadMembers(j, ctx, "a font variant {\"language\": .., \"size\": .., \"style\": ..}", [&](const std::string& key, const nlohmann::json& x) {
            if (key == "size") return FieldCodec<int>::Read(x, v.size, ctx);
            if (key == "style") return FieldCodec<int>::Read(x, v.style, ctx);
            // Other keys are turned away here, so the loop below deals with the language alone.
            if (key != "language") {
                ctx.Error("unknown font variant field " + key);
                return false;
            }
            // The lookup relies on the languages being numbered from 0 without gaps up to the
            // count. Write takes its names from the same GetLanguageName, so what it stores for a
            // language in this range can be found again.
            for (int i = 0; i < Root::CONSTANTS::SupportedLanguagesCount; ++i) {
                const auto language = static_cast<Root::CONSTANTS::SupportedLanguages>(i);
                // The type test has to come first, because get<std::string> throws on a value of
                // another type. A number therefore runs through the loop unmatched and ends in the
                // error below.
                if (x.is_string() && Root::FUNCTIONS::GetLanguageName(language) == x.get<std::string>()) {
                    v.language = language;
                    return true;
                }
            }
            // Misspelt names and values that are not strings both end here, and the variant keeps
            // the language it had.
            ctx.Error("unknown language " + JsonFile::Preview(x));
            return false;
        });
    }
    // All three members are written even when they equal the defaults, so a stored variant does
    // not change if the defaults do.
    static nlohmann::json Write(const Root::TextSkinTemplate::LanguageFontVariant& v, SaveContext&) {
        return {{"language", Root::FUNCTIONS::GetLanguageName(v.language)}, {"size", v.size}, {"style", v.style}};
    }
};

// {"type": <0 None, 1 FlyToCurrencyCanvas>, "parameter": ..}
template <>
struct FieldCodec<Root::RewardAction> {
    static bool Read(const nlohmann::json& j, Root::RewardAction& v, LoadContext& ctx) {
        return ReadMembers(j, ctx, "a reward action {\"type\": .., \"parameter\": ..}",
                           [&](const std::string& key, const nlohmann::json& x) {
                               if (key == "parameter") return FieldCodec<std::string>::Read(x, v._parameter, ctx);
                               if (key == "type") {
                                   // The number goes into a local first, so that an unknown one is
                                   // refused before the cast and the action keeps its former type.
                                   // A stored 2, for example, is reported and changes nothing.
                                   int type = 0;
                                   if (!FieldCodec<int>::Read(x, type, ctx)) return false;
                                   // A new action type has to be admitted here as well as in the
                                   // enum; otherwise Write would store its number and Read would
                                   // refuse it.
                                   if (type != 0 && type != 1) {
                                       ctx.Error("unknown reward action type " + std::to_string(type));
                                       return false;
                                   }
                                   v._actionType = static_cast<Root::RewardAction::ActionType>(type);
                                   return true;
                               }
                               ctx.Error("unknown reward action field " + key);
                               return false;
                           });
    }
    // The type goes out as its number, which is the form Read expects, and not as a name like the
    // language above.
    static nlohmann::json Write(const Root::RewardAction& v, SaveContext&) {
        return {{"type", static_cast<int>(v._actionType)}, {"parameter", v._parameter}};
    }
};

// {"id": .., "rewardTemplate": <template name>, "rewardAction": <reward action>}
template <>
struct FieldCodec<Root::LevelRewardUIData> {
    static bool Read(const nlohmann::json& j, Root::LevelRewardUIData& v, LoadContext& ctx) {
        return ReadMembers(j, ctx, "a reward display {\"id\": .., \"rewardTemplate\": .., \"rewardAction\": ..}",
                           [&](const std::string& key, const nlohmann::json& x) {
                               if (key == "id") return FieldCodec<std::string>::Read(x, v._id, ctx);
                               // The key differs from the member's name. Write uses the same key,
                               // so the two have to change together or stored templates are no
                               // longer found.
                               if (key == "rewardTemplate") return FieldCodec<std::string>::Read(x, v._rewardPrefab, ctx);
                               // The nested object goes to the reward action codec above. If that
                               // codec fails, its false is returned here and fails the whole
                               // display as well.
                               if (key == "rewardAction") return FieldCodec<Root::RewardAction>::Read(x, v._rewardAction, ctx);
                               ctx.Error("unknown reward display field " + key);
                               return false;
                           });
    }
    // The context is handed down because the nested Write takes one too.
    static nlohmann::json Write(const Root::LevelRewardUIData& v, SaveContext& ctx) {
        return {{"id", v._id},
                {"rewardTemplate", v._rewardPrefab},
                {"rewardAction", FieldCodec<Root::RewardAction>::Write(v._rewardAction, ctx)}};
    }
};

// {"id": .., "icon": <sprite>}
template <>
struct FieldCodec<Root::ResourceUIData> {
    static bool Read(const nlohmann::json& j, Root::ResourceUIData& v, LoadContext& ctx) {
        return ReadMembers(j, ctx, "a resource display {\"id\": .., \"icon\": ..}", [&](const std::string& key, const nlohmann::json& x) {
            if (key == "id") return FieldCodec<std::string>::Read(x, v._id, ctx);
            // The form of an icon in JSON is the sprite codec's business, for reading here and for
            // writing below; this codec only passes the value and the result along.
            if (key == "icon") return FieldCodec<Sprite>::Read(x, v._icon, ctx);
            ctx.Error("unknown resource display field " + key);
            return false;
        });
    }
    static nlohmann::json Write(const Root::ResourceUIData& v, SaveContext& ctx) {
        return {{"id", v._id}, {"icon", FieldCodec<Sprite>::Write(v._icon, ctx)}};
    }
};

}  // namespace engine

namespace Root {

namespace {

// Each registration ties a type name to a class, and each field ties a key to a member pointer.
// The strings are separate from the C++ names, so a member can be renamed without touching stored
// data as long as its string stays. The Root. prefix is on the widgets that share their class name
// with the engine class they build on; Checkbox, built on engine::Toggle, goes without.
void RegisterWidgets(engine::ComponentRegistry& r) {
    r.Register<Image>("Root.Image").Base<engine::Image>().Field("material", &Image::material);
    // No fields are added here, as with InputField below, but the class still needs its own entry
    // to be known by name.
    r.Register<Text>("Root.Text").Base<engine::Text>();
    r.Register<Shadow>("Shadow")
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    // Outline lists nothing of its own: the colour and distance that its Apply reads are members
    // of Shadow, reached through the base. Shadow is registered just before it.
    r.Register<Outline>("Outline").Base<Shadow>();
    r.Register<Gradient>("Gradient")
        .Field("gradientType", &Gradient::gradientType)
        .Field("offset", &Gradient::offset)
        .Field("startColor", &Gradient::startColor)
        .Field("endColor", &Gradient::endColor);
    r.Register<Button>("Root.Button")
        .Base<engine::Button>()
        .Field("selectionFrame", &Button::selectionFrame)
        .Field("background", &Button::background)
        .Field("shadow", &Button::shadow)
        .Field("frame", &Button::frame)
        .Field("highlight", &Button::highlight)
        .Field("shine", &Button::shine)
        .Field("icon", &Button::icon)
        .Field("text", &Button::text)
        .Field("platformButtonImage", &Button::platformButtonImage);
    r.Register<InputField>("Root.InputField").Base<engine::InputField>();
    r.Register<Panel>("Panel").Field("background", &Panel::background).Field("frame", &Panel::frame).Field("text", &Panel::text);
    r.Register<Slider>("Root.Slider")
        .Base<engine::Slider>()
        .Field("background", &Slider::background)
        .Field("foreground", &Slider::foreground)
        .Field("handle", &Slider::handle)
        .Field("fill", &Slider::fill);
    r.Register<Scrollbar>("Root.Scrollbar")
        .Base<engine::Scrollbar>()
        .Field("background", &Scrollbar::background)
        .Field("handle", &Scrollbar::handle);
    r.Register<Checkbox>("Checkbox")
        .Base<engine::Toggle>()
        .Field("background", &Checkbox::background)
        .Field("checkmark", &Checkbox::checkmark)
        .Field("frame", &Checkbox::frame);
}

// The skin type member as a member of the skinable class itself, which the registry asks for.
template <class S>
auto SkinTypeMember() {
    // For an inherited member, &S::skinType has the type of a pointer into the base class that
    // declares it, and code deducing the class from it would see that base in place of S.
    // Converting a base member pointer to one of the derived class is allowed by the language, and
    // the cast does just that. Using decltype takes over the member's own type, so one helper
    // serves classes whose skin types differ.
    return static_cast<decltype(S::skinType) S::*>(&S::skinType);
}

// Each class here names as its base a widget from RegisterWidgets and adds a single field, its
// skin type. A new skinable follows the same pattern: its widget goes into the function above, and
// its skin type goes through SkinTypeMember.
void RegisterSkinables(engine::ComponentRegistry& r) {
    r.Register<SkinableButton>("SkinableButton").Base<Button>().Field("skinType", SkinTypeMember<SkinableButton>());
    r.Register<SkinableText>("SkinableText").Base<Text>().Field("skinType", SkinTypeMember<SkinableText>());
    // The key is imageSkinType here and skinType for the other six, although the C++ member is
    // called skinType in all of them. Making the keys alike would cut off values stored under the
    // present one.
    r.Register<SkinableImage>("SkinableImage").Base<Image>().Field("imageSkinType", SkinTypeMember<SkinableImage>());
    r.Register<SkinablePanel>("SkinablePanel").Base<Panel>().Field("skinType", SkinTypeMember<SkinablePanel>());
    r.Register<SkinableSlider>("SkinableSlider").Base<Slider>().Field("skinType", SkinTypeMember<SkinableSlider>());
    r.Register<SkinableScrollbar>("SkinableScrollbar").Base<Scrollbar>().Field("skinType", SkinTypeMember<SkinableScrollbar>());
    r.Register<SkinableCheckbox>("SkinableCheckbox").Base<Checkbox>().Field("skinType", SkinTypeMember<SkinableCheckbox>());
}

// None of the templates names a base, so a field that several have, such as changeSprite, is
// listed again for each class that has it. A switch added to one template has to be added to the
// others by hand.
void RegisterTemplates(engine::ComponentRegistry& r) {
    r.Register<ButtonSkinTemplate>("ButtonSkinTemplate")
        .Field("_button", &ButtonSkinTemplate::_button)
        .Field("changeSprite", &ButtonSkinTemplate::changeSprite)
        .Field("changeColor", &ButtonSkinTemplate::changeColor)
        .Field("changeText", &ButtonSkinTemplate::changeText)
        .Field("changeMaterial", &ButtonSkinTemplate::changeMaterial)
        .Field("buttonSkinTypes", &ButtonSkinTemplate::buttonSkinTypes);
    // The entries of languageVariants take the JSON form set by the LanguageFontVariant codec at
    // the top.
    r.Register<TextSkinTemplate>("TextSkinTemplate")
        .Field("textSkinTypes", &TextSkinTemplate::textSkinTypes)
        .Field("_text", &TextSkinTemplate::_text)
        .Field("languageDependent", &TextSkinTemplate::languageDependent)
        .Field("changeGradient", &TextSkinTemplate::changeGradient)
        .Field("changeShadowColor", &TextSkinTemplate::changeShadowColor)
        .Field("changeOutline", &TextSkinTemplate::changeOutline)
        .Field("languageVariants", &TextSkinTemplate::languageVariants);
    r.Register<ImageSkinTemplate>("ImageSkinTemplate")
        .Field("_image", &ImageSkinTemplate::_image)
        .Field("changeSprite", &ImageSkinTemplate::changeSprite)
        .Field("changeColor", &ImageSkinTemplate::changeColor)
        .Field("imageSkinTypes", &ImageSkinTemplate::imageSkinTypes)
        .Field("languageDependent", &ImageSkinTemplate::languageDependent)
        .Field("languageSpriteType", &ImageSkinTemplate::languageSpriteType);
    r.Register<PanelSkinTemplate>("PanelSkinTemplate")
        .Field("_panel", &PanelSkinTemplate::_panel)
        .Field("changeSprite", &PanelSkinTemplate::changeSprite)
        .Field("changeColor", &PanelSkinTemplate::changeColor)
        .Field("changeText", &PanelSkinTemplate::changeText)
        .Field("panelSkinTypes", &PanelSkinTemplate::panelSkinTypes);
    r.Register<SliderSkinTemplate>("SliderSkinTemplate")
        .Field("changeSliderType", &SliderSkinTemplate::changeSliderType)
        .Field("sliderSkinTypes", &SliderSkinTemplate::sliderSkinTypes)
        .Field("_slider", &SliderSkinTemplate::_slider);
    r.Register<ScrollbarSkinTemplate>("ScrollbarSkinTemplate")
        .Field("scrollbarSkinTypes", &ScrollbarSkinTemplate::scrollbarSkinTypes)
        .Field("_scrollbar", &ScrollbarSkinTemplate::_scrollbar);
    r.Register<CheckboxSkinTemplate>("CheckboxSkinTemplate")
        .Field("checkboxSkinTypes", &CheckboxSkinTemplate::checkboxSkinTypes)
        .Field("_checkbox", &CheckboxSkinTemplate::_checkbox);
    r.Register<AnimationSkinTemplate>("AnimationSkinTemplate").Field("animationSkinTypes", &AnimationSkinTemplate::animationSkinTypes);
}

void RegisterRegistry(engine::ComponentRegistry& r) {
    using Config = ROOT_UIConfig;
    // The reward and resource lists at the end of this chain depend on the codecs at the top of
    // the file. Those specialisations have to stay above this point, since C++ does not allow a
    // template to be specialised for a type after it has been instantiated for it.
    r.Register<Config>("ROOT_UIConfig")
        .Field("clockType", &Config::clockType)
        .Field("_levelButtonsDefaultScale", &Config::_levelButtonsDefaultScale)
        .Field("_defaultLocationMarkerScale", &Config::_defaultLocationMarkerScale)
        .Field("_selectedLocationMarkerScale", &Config::_selectedLocationMarkerScale)
        .Field("_currentLocationMarkerScale", &Config::_currentLocationMarkerScale)
        .Field("_lockedLocationMarkerScale", &Config::_lockedLocationMarkerScale)
        .Field("_unlockedLocationMarkerScale", &Config::_unlockedLocationMarkerScale)
        .Field("boosterDefaultLockSprite", &Config::boosterDefaultLockSprite)
        .Field("boosterShopGameplayIcon", &Config::boosterShopGameplayIcon)
        .Field("payoutSpritesFlying", &Config::payoutSpritesFlying)
        .Field("_levelRewardUIs", &Config::_levelRewardUIs)
        .Field("_resourcesUIDatas", &Config::_resourcesUIDatas);
    // This one adds no fields and takes those of ROOT_UIConfig through the base, so it comes after
    // it. A field added to the chain above serves both.
    r.Register<UILocationConfig>("UILocationConfig").Base<ROOT_UIConfig>();
    // All seven keys also occur in Root.Button, but the class is not registered as built on it, so
    // a part added to one is not picked up by the other.
    r.Register<LevelMenuButtonSkin>("LevelMenuButtonSkin")
        .Field("background", &LevelMenuButtonSkin::background)
        .Field("frame", &LevelMenuButtonSkin::frame)
        .Field("shadow", &LevelMenuButtonSkin::shadow)
        .Field("shine", &LevelMenuButtonSkin::shine)
        .Field("highlight", &LevelMenuButtonSkin::highlight)
        .Field("icon", &LevelMenuButtonSkin::icon)
        .Field("text", &LevelMenuButtonSkin::text);
    using M = ROOT_SkinableManager;
    // This name doubles as the mark by which RegisterSkinComponents knows that it has already run,
    // so it has to change in both places at once. The critter and diamond sprites form a full
    // grid: two kinds, two places (hud and popup) and three difficulties make twelve keys, and one
    // more difficulty would need four new ones.
    r.Register<M>("ROOT_SkinableManager")
        .Field("gameSkin", &M::gameSkin)
        .Field("locationSkin", &M::locationSkin)
        .Field("dotSprites", &M::dotSprites)
        .Field("paymentSprites", &M::paymentSprites)
        .Field("stockerCounterSprites", &M::stockerCounterSprites)
        .Field("exclamationMark", &M::exclamationMark)
        .Field("exclamationMarkColor", &M::exclamationMarkColor)
        .Field("starOffSprite", &M::starOffSprite)
        .Field("starOffColor", &M::starOffColor)
        .Field("starSilverSprite", &M::starSilverSprite)
        .Field("hudStarSilverSprite", &M::hudStarSilverSprite)
        .Field("starSilverColor", &M::starSilverColor)
        .Field("starGoldSprite", &M::starGoldSprite)
        .Field("hudStarGoldSprite", &M::hudStarGoldSprite)
        .Field("starGoldColor", &M::starGoldColor)
        .Field("starRainbowSprite", &M::starRainbowSprite)
        .Field("hudStarRainbowSprite", &M::hudStarRainbowSprite)
        .Field("starRainbowColor", &M::starRainbowColor)
        .Field("critterHudEasySprite", &M::critterHudEasySprite)
        .Field("critterHudNormalSprite", &M::critterHudNormalSprite)
        .Field("critterHudHardSprite", &M::critterHudHardSprite)
        .Field("critterPopupEasySprite", &M::critterPopupEasySprite)
        .Field("critterPopupNormalSprite", &M::critterPopupNormalSprite)
        .Field("critterPopupHardSprite", &M::critterPopupHardSprite)
        .Field("diamondHudEasySprite", &M::diamondHudEasySprite)
        .Field("diamondHudNormalSprite", &M::diamondHudNormalSprite)
        .Field("diamondHudHardSprite", &M::diamondHudHardSprite)
        .Field("diamondPopupEasySprite", &M::diamondPopupEasySprite)
        .Field("diamondPopupNormalSprite", &M::diamondPopupNormalSprite)
        .Field("diamondPopupHardSprite", &M::diamondPopupHardSprite)
        .Field("transparentSprite", &M::transparentSprite)
        .Field("objectiveProgressFrames", &M::objectiveProgressFrames);
}

}  // namespace

void RegisterSkinComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The type looked for is the last to be registered, so finding it means that an earlier call
    // went through to the end. Without this test a second call would register all the types again.
    // A type registered after it would weaken the mark, so new ones belong before it.
    if (r.Find("ROOT_SkinableManager")) return;
    // The widgets go first because the skinables name them as bases. The templates and the
    // configuration classes use no base from the earlier groups.
    RegisterWidgets(r);
    RegisterSkinables(r);
    RegisterTemplates(r);
    RegisterRegistry(r);
}

}  // namespace Root
