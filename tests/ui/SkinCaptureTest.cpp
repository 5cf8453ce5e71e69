/*
 * Checks how template widgets are turned into skin records. Each test builds a widget with known
 * values, attaches a skin template that lists the types it serves, and calls config_->Init(),
 * which has the templates copy their look into the record of each listed type and then hide. The
 * tests then fetch the record from config_ by type and compare it with the widget. Widgets and
 * switches must be in place before Init, because the capture happens there; aspects that are not
 * captured are expected to keep the record's defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Log.h"
#include "support/SkinFixture.h"
#include "ui/AnimationSkinTemplate.h"
#include "ui/Button.h"
#include "ui/ButtonSkinTemplate.h"
#include "ui/Checkbox.h"
#include "ui/CheckboxSkinTemplate.h"
#include "ui/Gradient.h"
#include "ui/ImageSkinTemplate.h"
#include "ui/Outline.h"
#include "ui/Panel.h"
#include "ui/PanelSkinTemplate.h"
#include "ui/Scrollbar.h"
#include "ui/ScrollbarSkinTemplate.h"
#include "ui/Slider.h"
#include "ui/SliderSkinTemplate.h"
#include "ui/TextSkinTemplate.h"

namespace {

using namespace Root;
using engine::Color;

// What a button or text record holds for a colour that was not captured: black with zero alpha.
// Image records start from white instead, so this constant does not fit them.
constexpr Color kZero{0, 0, 0, 0};

// Adds builders for button and text templates to the shared fixture. Their literal values (sizes
// 31 and 28, style 1, multiplier 2) are repeated in the expectations below, so change both
// together.
class SkinCaptureTest : public SkinFixture {
protected:
    // Filled by position in the tests, so the order matters: {false, false, true, false} means
    // text alone.
    struct ButtonSwitches {
        bool sprite = false, color = false, text = false, material = false;
    };

    // A template button with all seven image parts ("<part>.png", each its own colour and
    // material) and a label.
    ButtonSkinTemplate* AddButtonTemplate(const std::string& name, ButtonSwitches on, std::vector<ButtonSkinType> types,
                                          bool withShine = true) {
        engine::GameObject* object = world_.CreateObject(name, nullptr, true);
        auto* button = object->AddComponent<Button>();
        // The red channel grows by 0.1 per part, so swapped parts show up as a wrong colour:
        // selectionFrame gets about 0.1, background 0.2, and so on up to icon at 0.7. Without the
        // shine the later parts each move down one step, shadow to 0.4 instead of 0.5.
        float shade = 0.1f;
        auto part = [&](engine::Weak<Image>& slot, const std::string& partName) {
            Image* image = AddImage(object, partName, name + "_" + partName + ".png", Color{shade, 0.5f, 0.5f, 1});
            image->material = name + "_" + partName + "_material";
            slot.Reset(image);
            shade += 0.1f;
        };
        part(button->selectionFrame, "selectionFrame");
        part(button->background, "background");
        part(button->frame, "frame");
        // Skipping the call leaves button->shine unset, which is how a test gets a button that
        // lacks one part.
        if (withShine) part(button->shine, "shine");
        part(button->shadow, "shadow");
        part(button->highlight, "highlight");
        part(button->icon, "icon");
        Text* label = AddText(object, "label");
        label->fontSize = 31;
        label->color = Color{0.2f, 0.3f, 0.4f, 1};
        button->text.Reset(label);
        button->normalColor = Color{0.9f, 0.1f, 0.1f, 1};
        button->pressedColor = Color{0.1f, 0.9f, 0.1f, 1};
        button->highlightedColor = Color{0.1f, 0.1f, 0.9f, 1};
        button->disabledColor = Color{0.5f, 0.5f, 0.5f, 0.5f};
        // Set to something other than zero on purpose: the capture must not take it, and a zero
        // here would hide a wrongful copy.
        button->selectedColor = Color{0.3f, 0.3f, 0.3f, 1};
        // Differs from the 0 that an untouched record holds, so the colour switch has a visible
        // effect on the multiplier too.
        button->colorMultiplier = 2;
        auto* t = object->AddComponent<ButtonSkinTemplate>();
        t->changeSprite = on.sprite;
        t->changeColor = on.color;
        t->changeText = on.text;
        t->changeMaterial = on.material;
        t->buttonSkinTypes = std::move(types);
        return t;
    }

    // Puts the template on the same object as its Text. No switch is set here, so a test that
    // wants the gradient, shadow or outline has to turn it on itself.
    TextSkinTemplate* AddTextTemplate(const std::string& name, std::vector<TextSkinType> types) {
        Text* text = AddText(nullptr, name);
        text->font = "TemplateFont";
        text->fontSize = 28;
        text->fontStyle = 1;
        text->color = Color{0.7f, 0.6f, 0.5f, 1};
        auto* t = text->gameObject()->AddComponent<TextSkinTemplate>();
        t->textSkinTypes = std::move(types);
        return t;
    }
};

// Runs each of the four switches alone and then all together, so an aspect captured under the
// wrong switch fails in at least one case.
TEST_F(SkinCaptureTest, ButtonTemplateTakesOnlyTheAspectsItsSwitchesName) {
    struct Case {
        const char* name;
        ButtonSwitches on;
    };
    const Case cases[] = {
        {"sprite", {true, false, false, false}}, {"color", {false, true, false, false}}, {"text", {false, false, true, false}},
        {"material", {false, false, false, true}}, {"all", {true, true, true, true}},
    };
    // Each case takes the next enum value from play onwards, so no case inherits a record another
    // one filled. That needs as many consecutive valid types as there are cases; a gap in the enum
    // would give no record and stop at the ASSERT below.
    int type = static_cast<int>(ButtonSkinType::play);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto skinType = static_cast<ButtonSkinType>(type++);
        ButtonSkinTemplate* t = AddButtonTemplate(c.name, c.on, {skinType});
        config_->Init();
        std::shared_ptr<ButtonSkin> record = config_->GetButtonSkin(skinType);
        ASSERT_TRUE(record);
        // Expected values are read from the live widget instead of being repeated, so the
        // comparison follows whatever the builder assigned.
        const Button& button = *t->_button;
        // Pairs each image part with the settings it should land in, so a capture that mixes up
        // two parts is caught by their differing textures, colours and materials.
        const std::pair<const SkinImageSettings*, const Image*> parts[] = {
            {&record->selectionFrameSettings, button.selectionFrame.Get()}, {&record->backgroundImageSettings, button.background.Get()},
            {&record->frameSettings, button.frame.Get()},       {&record->shineSettings, button.shine.Get()},
            {&record->shadowSettings, button.shadow.Get()},     {&record->highlightSettings, button.highlight.Get()},
            {&record->iconSettings, button.icon.Get()},
        };
        for (auto [settings, image] : parts) {
            // The change flag and the value go together: with the switch off the flag is false and
            // the value stays at its default, so the old sprite, colour or material is not carried
            // along unused.
            EXPECT_EQ(settings->changeSprite, c.on.sprite);
            EXPECT_EQ(settings->sprite.texture, c.on.sprite ? image->sprite.texture.str() : "");
            EXPECT_EQ(settings->changeColor, c.on.color);
            EXPECT_EQ(settings->color, c.on.color ? image->color : kZero);
            EXPECT_EQ(settings->changeMaterial, c.on.material);
            EXPECT_EQ(settings->material, c.on.material ? image->material : "");
        }
        // The button's state colours hang on the same switch as the image colours; there is no
        // separate one for them.
        const ColorBlock& block = record->backgroundColorBlock;
        EXPECT_EQ(block.normalColor, c.on.color ? button.normalColor : kZero);
        EXPECT_EQ(block.pressedColor, c.on.color ? button.pressedColor : kZero);
        EXPECT_EQ(block.highlightedColor, c.on.color ? button.highlightedColor : kZero);
        EXPECT_EQ(block.disabledColor, c.on.color ? button.disabledColor : kZero);
        EXPECT_FLOAT_EQ(block.colorMultiplier, c.on.color ? 2.f : 0.f);
        // Never the selected colour or the fade: those stay the record's own zeros.
        EXPECT_EQ(block.selectedColor, kZero);
        EXPECT_FLOAT_EQ(block.fadeDuration, 0);
        EXPECT_EQ(record->buttonText.changeSize, c.on.text);
        EXPECT_EQ(record->buttonText.textSize, c.on.text ? 31 : 0);
        EXPECT_FALSE(t->gameObject()->ActiveSelf()) << "a template hides after its capture";
    }
}

// The switches ask for sprite and colour, yet the shine flags must stay false because there is no
// image to read. The frame, captured under the same switches, shows that the template itself did
// run.
TEST_F(SkinCaptureTest, APartTheTemplateButtonLacksLeavesItsSettingsAlone) {
    AddButtonTemplate("noShine", {true, true, false, false}, {ButtonSkinType::close}, false);
    config_->Init();
    std::shared_ptr<ButtonSkin> record = config_->GetButtonSkin(ButtonSkinType::close);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->shineSettings.changeSprite);
    EXPECT_FALSE(record->shineSettings.changeColor);
    EXPECT_TRUE(record->frameSettings.changeSprite);
}

// A template writes only what its switches name and does not reset the rest. For normal, the first
// gives the sprite and the second adds the colour, so both flags end up true; cancel is listed by
// the second alone and so gets no sprite.
TEST_F(SkinCaptureTest, TwoTemplatesOfOneTypeAccumulateIntoOneRecord) {
    AddButtonTemplate("first", {true, false, false, false}, {ButtonSkinType::normal});
    AddButtonTemplate("second", {false, true, false, false}, {ButtonSkinType::normal, ButtonSkinType::cancel});
    config_->Init();
    std::shared_ptr<ButtonSkin> shared = config_->GetButtonSkin(ButtonSkinType::normal);
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->backgroundImageSettings.changeSprite);
    EXPECT_EQ(shared->backgroundImageSettings.sprite.texture, "first_background.png");
    EXPECT_TRUE(shared->backgroundImageSettings.changeColor);
    std::shared_ptr<ButtonSkin> second = config_->GetButtonSkin(ButtonSkinType::cancel);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->backgroundImageSettings.changeSprite);
    // Counts templates, not the types they list: two templates with three type entries between
    // them give 2.
    EXPECT_EQ(config_->skinTemplates.size(), 2u);
}

// Covers two ways for a capture to come to nothing: the template has no list of types, or there is
// no game skin to write to.
TEST_F(SkinCaptureTest, NoTypeListOrNoGameSkinCapturesNothing) {
    ButtonSkinTemplate* listless = AddButtonTemplate("listless", {true, true, true, true}, {ButtonSkinType::arrow});
    // The list is optional, and reset() removes it altogether, which is not the same as leaving an
    // empty list.
    listless->buttonSkinTypes.reset();
    config_->Init();
    EXPECT_FALSE(listless->gameObject()->ActiveSelf()) << "hidden even without a list";
    EXPECT_FALSE(config_->GetButtonSkin(ButtonSkinType::arrow));

    // Without a registry on the UI manager there is no game skin to capture into.
    world_.Destroy(skins_);
    // Created after the registry is gone and initialised directly, not through config_->Init(), so
    // the template has to look for the game skin by itself. config_ still exists and can be asked
    // whether anything reached it. skins_ must not be used from here on.
    ButtonSkinTemplate* orphan = AddButtonTemplate("orphan", {true, false, false, false}, {ButtonSkinType::debug});
    orphan->Init();
    EXPECT_FALSE(config_->GetButtonSkin(ButtonSkinType::debug));
}

// Bad data must cost a warning and nothing more: no exception, no record for the bad entry, and no
// effect on the good ones.
TEST_F(SkinCaptureTest, AnUnknownTypeOrAMissingWidgetIsReportedAndIgnored) {
    // Has to exist before Init, since the warnings are written during the capture.
    engine::LogCapture log;
    // 38 is a gap in the enum, between mysteryButton (37) and storyReelButton (39). It stands
    // first in the list, so a record for normal proves that the capture goes on past it.
    AddButtonTemplate("stale", {true, false, false, false}, {static_cast<ButtonSkinType>(38), ButtonSkinType::normal});
    // An object with a text template but no Text beside it, so there is nothing to read the look
    // from.
    world_.CreateObject("widgetless", nullptr, true)->AddComponent<TextSkinTemplate>()->textSkinTypes =
        std::vector<TextSkinType>{TextSkinType::dayEnd};
    EXPECT_NO_THROW(config_->Init());
    EXPECT_TRUE(log.Contains("unknown skin type 38", engine::LogLevel::Warning));
    EXPECT_FALSE(config_->GetButtonSkin(static_cast<ButtonSkinType>(38)));
    ASSERT_TRUE(config_->GetButtonSkin(ButtonSkinType::normal)) << "the known types of the list still capture";
    EXPECT_TRUE(config_->GetButtonSkin(ButtonSkinType::normal)->backgroundImageSettings.changeSprite);
    EXPECT_TRUE(log.Contains("widgetless has no Root.Text", engine::LogLevel::Warning));
    EXPECT_FALSE(config_->GetTextSkin(TextSkinType::dayEnd));
}

// Crosses the effect switches with the presence of the effects: the first case has effects and no
// switches, the last has switches and no effects.
TEST_F(SkinCaptureTest, TextTemplateTakesItsEffectsOnlyUnderTheirSwitches) {
    struct Case {
        const char* name;
        bool gradient, shadow, outline, withEffects;
    };
    const Case cases[] = {
        {"none", false, false, false, true},   {"gradient", true, false, false, true}, {"shadow", false, true, false, true},
        {"outline", false, false, true, true}, {"switches, no effects", true, true, true, false},
    };
    // Successive types from popupContent on, one per case, so effects captured by one case cannot
    // show up in the record of another.
    int type = static_cast<int>(TextSkinType::popupContent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto skinType = static_cast<TextSkinType>(type++);
        TextSkinTemplate* t = AddTextTemplate(c.name, {skinType});
        t->changeGradient = c.gradient;
        t->changeShadowColor = c.shadow;
        t->changeOutline = c.outline;
        Gradient* gradient = nullptr;
        Outline* outline = nullptr;
        // No plain Shadow is added, only an Outline. The shadow case therefore has to find the
        // outline through its base class.
        if (c.withEffects) {
            gradient = t->gameObject()->AddComponent<Gradient>();
            outline = t->gameObject()->AddComponent<Outline>();
            outline->effectColor = Color{1, 0, 0, 1};
            outline->effectDistance = {2, -2};
        }
        config_->Init();
        std::shared_ptr<TextSkin> record = config_->GetTextSkin(skinType);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->textFont, "TemplateFont");
        // The builder sets none of these switches, so size, style and colour are captured by the
        // template's own defaults, unlike the effects, which have to be asked for.
        EXPECT_TRUE(record->changeSize && record->changeStyle && record->changeColor);
        EXPECT_EQ(record->textSize, 28);
        EXPECT_EQ(record->style, 1);
        // The enabled outline's look is part of every capture.
        EXPECT_EQ(record->outlineColor, c.withEffects ? (Color{1, 0, 0, 1}) : kZero);
        // The flag mirrors the switch even when the effect is missing: in the last case
        // changeGradient is true while gradient is null. Code that applies a record therefore has
        // to check the pointer as well as the flag.
        EXPECT_EQ(record->changeGradient, c.gradient);
        EXPECT_EQ(record->gradient.Get(), c.gradient ? gradient : nullptr);
        EXPECT_EQ(record->changeShadowColor, c.shadow);
        EXPECT_EQ(record->shadow.Get(), c.shadow ? static_cast<Shadow*>(outline) : nullptr) << "an outline is a shadow";
        EXPECT_EQ(record->changeOutline, c.outline);
        EXPECT_EQ(record->outline.Get(), c.outline ? outline : nullptr);
    }
}

// The outline gets a visible colour and distance before it is switched off, so the zeros in the
// record can only come from its being disabled.
TEST_F(SkinCaptureTest, ADisabledOutlineCapturesATransparentNothing) {
    TextSkinTemplate* t = AddTextTemplate("dimmed", {TextSkinType::popupHeader});
    auto* outline = t->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color{0, 1, 0, 1};
    outline->effectDistance = {3, 3};
    outline->SetEnabled(false);
    config_->Init();
    std::shared_ptr<TextSkin> record = config_->GetTextSkin(TextSkinType::popupHeader);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->outlineColor, kZero);
    EXPECT_EQ(record->outlineDistance, engine::Vec2(0, 0));
}

// Follows one record through three languages: the variant is chosen at capture and chosen again
// whenever the hub reports that the language's sprites have loaded.
TEST_F(SkinCaptureTest, LanguageVariantsFollowTheLanguageWhenItsSpritesLoad) {
    // The language is static state shared with other tests, so it is remembered here and put back
    // at the end.
    const CONSTANTS::SupportedLanguages before = CONSTANTS::LANGUAGE();
    // Set before Init, because the capture already picks the variant.
    CONSTANTS::LANGUAGE(CONSTANTS::SupportedLanguages::ja);
    TextSkinTemplate* t = AddTextTemplate("localised", {TextSkinType::mainWelcome});
    t->languageDependent = true;
    using L = CONSTANTS::SupportedLanguages;
    // Each entry is language, size, style. Japanese matches the first and the third entry, and the
    // later one overrides the earlier, giving size 34 and style 2.
    t->languageVariants = {{L::ja, 30, 1}, {L::ru, 20, 0}, {L::ja, 34, 2}};
    config_->Init();
    std::shared_ptr<TextSkin> record = config_->GetTextSkin(TextSkinType::mainWelcome);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->textSize, 34) << "the last matching variant wins";
    EXPECT_EQ(record->style, 2);

    CONSTANTS::LANGUAGE(L::ru);
    // The record fetched above is kept and not asked for again, so these checks show that the
    // event rewrites the existing record in place; code already holding it sees the new size.
    hub_->OnLanguageSpritesLoaded();
    EXPECT_EQ(record->textSize, 20);
    EXPECT_EQ(record->style, 0);

    CONSTANTS::LANGUAGE(L::de);  // no variant: the template's own look
    hub_->OnLanguageSpritesLoaded();
    // 28 is the size the builder gave the Text. The template must still know it after two variants
    // have been applied, and not leave the Russian 20 standing.
    EXPECT_EQ(record->textSize, 28);
    CONSTANTS::LANGUAGE(before);
}

// The two switches alone and together; each case uses its own type, counted up from
// HudInventorySlot, and so its own record.
TEST_F(SkinCaptureTest, ImageTemplateTakesSpriteAndColourUnderTheirSwitches) {
    struct Case {
        const char* name;
        bool sprite, color;
    };
    const Case cases[] = {{"sprite", true, false}, {"color", false, true}, {"both", true, true}};
    int type = static_cast<int>(ImageSkinType::HudInventorySlot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto skinType = static_cast<ImageSkinType>(type++);
        Image* image = AddImage(nullptr, c.name, std::string(c.name) + ".png", Color{0.25f, 0.5f, 0.75f, 1});
        // Not the default type, so the test can tell whether it was captured.
        image->type = engine::Image::Type::Sliced;
        auto* t = image->gameObject()->AddComponent<ImageSkinTemplate>();
        t->changeSprite = c.sprite;
        t->changeColor = c.color;
        t->imageSkinTypes = std::vector<ImageSkinType>{skinType};
        config_->Init();
        std::shared_ptr<ImageSkin> record = config_->GetImageSkin(skinType);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->changeSprite, c.sprite);
        EXPECT_EQ(record->sprite.texture, c.sprite ? image->sprite.texture.str() : "");
        // The image type travels with the sprite and has no switch of its own: with colour alone
        // it stays Simple although the widget is Sliced.
        EXPECT_EQ(record->type, c.sprite ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
        EXPECT_EQ(record->changeColor, c.color);
        // An image record's uncaptured colour is white, not the transparent black of the button
        // settings.
        EXPECT_EQ(record->color, c.color ? image->color : Color::White());
    }
}

// Sprite and colour of the slider's images are captured without any switch; only the fill method,
// its origin and the slider direction wait for changeSliderType.
TEST_F(SkinCaptureTest, SliderTemplateTakesItsImagesWholeAndItsFillKindOnRequest) {
    for (bool changeType : {false, true}) {
        SCOPED_TRACE(changeType ? "with fill kind" : "images only");
        engine::GameObject* object = world_.CreateObject(changeType ? "typed" : "plain", nullptr, true);
        auto* slider = object->AddComponent<Slider>();
        slider->background.Reset(AddImage(object, "bg", "slider_bg.png"));
        slider->handle.Reset(AddImage(object, "handle", "slider_handle.png", Color{1, 0, 0, 1}));
        Image* fill = AddImage(object, "fill", "slider_fill.png");
        // Method, origin and direction all differ from the defaults expected in the first pass
        // (Horizontal, 0, LeftToRight), so a capture without the switch would be noticed.
        fill->fillMethod = engine::Image::FillMethod::Radial180;
        fill->fillOrigin = 2;
        fill->fillClockwise = false;
        slider->fill.Reset(fill);
        slider->direction = engine::SliderDirection::TopToBottom;
        auto* t = object->AddComponent<SliderSkinTemplate>();
        t->changeSliderType = changeType;
        // A separate type for each pass keeps the second from building on the first one's record.
        const SliderSkinType type = changeType ? SliderSkinType::Clock : SliderSkinType::Settings;
        t->sliderSkinTypes = std::vector<SliderSkinType>{type};
        config_->Init();
        std::shared_ptr<SliderSkin> record = config_->GetSliderSkin(type);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->background.changeSprite && record->background.changeColor);
        EXPECT_EQ(record->handle.sprite.texture, "slider_handle.png");
        EXPECT_EQ(record->handle.color, (Color{1, 0, 0, 1}));
        EXPECT_FALSE(record->foreground.changeSprite) << "the slider has no foreground";
        EXPECT_EQ(record->changeSliderType, changeType);
        EXPECT_EQ(record->fillMethod, changeType ? engine::Image::FillMethod::Radial180 : engine::Image::FillMethod::Horizontal);
        EXPECT_EQ(record->fillOrigin, changeType ? 2 : 0);
        EXPECT_EQ(record->sliderDirection, changeType ? engine::SliderDirection::TopToBottom : engine::SliderDirection::LeftToRight);
        // Stays off in both passes, even though the fill runs counter-clockwise and the second
        // pass captures the fill kind.
        EXPECT_FALSE(record->overrideFillDirection);
    }
}

// Builds one widget of each kind and captures them all with a single Init, each under its own
// type.
TEST_F(SkinCaptureTest, ScrollbarCheckboxAndPanelTemplatesTakeTheirParts) {
    engine::GameObject* bar = world_.CreateObject("bar", nullptr, true);
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    scrollbar->background.Reset(AddImage(bar, "bg", "bar_bg.png"));
    scrollbar->handle.Reset(AddImage(bar, "handle", "bar_handle.png"));
    // Differs from the default LeftToRight, so the check below can tell an uncaptured direction
    // from a captured one.
    scrollbar->direction = engine::SliderDirection::BottomToTop;
    bar->AddComponent<ScrollbarSkinTemplate>()->scrollbarSkinTypes = std::vector<ScrollbarSkinType>{ScrollbarSkinType::journal};

    engine::GameObject* box = world_.CreateObject("box", nullptr, true);
    auto* checkbox = box->AddComponent<Checkbox>();
    checkbox->background.Reset(AddImage(box, "bg", "box_bg.png"));
    checkbox->checkmark.Reset(AddImage(box, "mark", "box_mark.png"));
    box->AddComponent<CheckboxSkinTemplate>()->checkboxSkinTypes = std::vector<CheckboxSkinType>{CheckboxSkinType::settings};

    engine::GameObject* plate = world_.CreateObject("plate", nullptr, true);
    auto* panel = plate->AddComponent<Panel>();
    panel->background.Reset(AddImage(plate, "bg", "plate_bg.png", Color{0, 0, 1, 1}));
    panel->frame.Reset(AddImage(plate, "frame", "plate_frame.png"));
    Text* label = AddText(plate, "label");
    label->fontSize = 40;
    panel->text.Reset(label);
    auto* panelTemplate = plate->AddComponent<PanelSkinTemplate>();
    // The sprite switch is left alone, and the panel record is expected to have the colour without
    // the sprite.
    panelTemplate->changeColor = true;
    panelTemplate->changeText = true;
    panelTemplate->panelSkinTypes = std::vector<PanelSkinType>{PanelSkinType::PopupHeader};

    config_->Init();
    std::shared_ptr<ScrollbarSkin> barRecord = config_->GetScrollbarSkin(ScrollbarSkinType::journal);
    ASSERT_TRUE(barRecord);
    EXPECT_EQ(barRecord->handle.sprite.texture, "bar_handle.png");
    EXPECT_EQ(barRecord->sliderDirection, engine::SliderDirection::LeftToRight) << "the direction is not captured";
    std::shared_ptr<CheckboxSkin> boxRecord = config_->GetCheckboxSkin(CheckboxSkinType::settings);
    ASSERT_TRUE(boxRecord);
    EXPECT_EQ(boxRecord->checkmark.sprite.texture, "box_mark.png");
    // The checkbox was given no frame, so those settings stay untouched while the checkmark is
    // captured.
    EXPECT_FALSE(boxRecord->frame.changeSprite);
    std::shared_ptr<PanelSkin> panelRecord = config_->GetPanelSkin(PanelSkinType::PopupHeader);
    ASSERT_TRUE(panelRecord);
    EXPECT_FALSE(panelRecord->backgroundImageSettings.changeSprite);
    EXPECT_TRUE(panelRecord->backgroundImageSettings.changeColor);
    EXPECT_EQ(panelRecord->backgroundImageSettings.color, (Color{0, 0, 1, 1}));
    // A panel's label goes into a field called buttonText, the name button records use as well.
    EXPECT_EQ(panelRecord->buttonText.textSize, 40);
}

// Frames come from the children in order, one per child, so an index always matches a position in
// the strip. Skipping the gap would move frame_3.png from index 2 to index 1.
TEST_F(SkinCaptureTest, AnimationTemplateKeepsAnEmptyFrameForAChildWithoutImage) {
    engine::GameObject* strip = world_.CreateObject("counter", nullptr, true);
    AddImage(strip, "one", "frame_1.png");
    world_.CreateObject("gap", strip, true);
    AddImage(strip, "three", "frame_3.png");
    auto* t = strip->AddComponent<AnimationSkinTemplate>();
    t->animationSkinTypes = std::vector<AnimationSkinType>{AnimationSkinType::stockerCounterStates};

    // Never given a list of types. A button template in that state still hides, an animation
    // template does not.
    engine::GameObject* listless = world_.CreateObject("listless", nullptr, true);
    AddImage(listless, "one", "unused.png");
    listless->AddComponent<AnimationSkinTemplate>();

    config_->Init();
    std::shared_ptr<AnimationSkin> frames = config_->GetAnimationSkin(AnimationSkinType::stockerCounterStates);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 3u);
    EXPECT_EQ((*frames)[0].texture, "frame_1.png");
    EXPECT_TRUE((*frames)[1].Empty());
    EXPECT_EQ((*frames)[2].texture, "frame_3.png");
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_TRUE(listless->ActiveSelf()) << "without types an animation template stays as it is";
}

}  // namespace
