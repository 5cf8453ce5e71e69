/*
 * Skins widgets from two configurations, config_ for the game and location_ for the current place,
 * and checks which record's sprite, colour or size ends up on the widget. A test writes records,
 * adds a widget with its fields already set, then triggers skinning through uiManager_->Init(),
 * hub_->OnRefreshUI() or a direct call on the widget. The order matters: an image that starts
 * before the manager is ready is skinned by Init() and follows later refreshes, while one made
 * afterwards is skinned on enabling and ignores them. Records in location_ count once
 * SetLocationSkin() has put that configuration in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SkinFixture.h"
#include "ui/Outline.h"
#include "ui/SkinableButton.h"
#include "ui/SkinableCheckbox.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableScrollbar.h"
#include "ui/SkinableSlider.h"
#include "ui/SkinableText.h"
#include "ui/UILocationConfig.h"

namespace {

using namespace Root;
using engine::Color;

class SkinableWidgetTest : public SkinFixture {
protected:
    void SetUp() override {
        // The lines below use config_ and world_ from the base fixture, so its setup comes first.
        SkinFixture::SetUp();
        config_->Init();
        // The location configuration exists from the start but is not in force. A test has to pass
        // it to skins_->SetLocationSkin() before its records can win over the game's.
        location_ = world_.CreateObject("LocationSkin")->AddComponent<UILocationConfig>();
        location_->Init();
    }

    // A widget of kind W on a new object, its fields set by `setup` before it is enabled.
    template <class W, class Setup>
    W* AddWidget(const std::string& name, Setup setup) {
        engine::GameObject* object = world_.CreateObject(name, nullptr, true);
        // The object is switched off before the component is added, so nothing reacts to the
        // widget while its skinType still has the default value. With the UI ready,
        // SetActive(true) below skins the widget at once, and callers can check the result without
        // stepping the world.
        object->SetActive(false);
        W* widget = object->AddComponent<W>();
        setup(*widget);
        object->SetActive(true);
        return widget;
    }

    std::shared_ptr<ImageSkin> ImageRecord(ROOT_UIConfig& skin, ImageSkinType type, const std::string& texture) {
        // Passing true creates the record when the type has none; without it the lookup can come
        // back empty. The pointer refers to the configuration's own record, so edits through it
        // are what the widgets later read.
        auto record = skin.GetImageSkin(type, true);
        // The flag is what makes the sprite count. Set without a sprite it takes the picture away,
        // which other tests here use on purpose.
        record->changeSprite = true;
        record->sprite = SpriteOf(texture);
        return record;
    }

    // The default texture marks the unskinned state: as long as a test still reads "authored.png",
    // no record has been applied.
    SkinableImage* AddSkinableImage(const std::string& name, ImageSkinType type, const std::string& texture = "authored.png") {
        return AddWidget<SkinableImage>(name, [&](SkinableImage& image) {
            image.skinType = type;
            image.sprite = SpriteOf(texture);
        });
    }

    UILocationConfig* location_ = nullptr;
};

TEST_F(SkinableWidgetTest, AWidgetWaitingForTheUIIsSkinnedWhenItIsReadyAndAgainOnRefresh) {
    ImageRecord(*config_, ImageSkinType::HudStarEasy, "game_star.png");
    SkinableImage* image = AddSkinableImage("Star", ImageSkinType::HudStarEasy);
    world_.Step(0.1f);  // starts before the UI is ready
    EXPECT_FALSE(image->Skinned());
    EXPECT_EQ(image->sprite.texture, "authored.png");

    // Init() reaches the waiting image directly; no further frame is needed between this call and
    // the checks.
    uiManager_->Init();
    EXPECT_TRUE(image->Skinned());
    EXPECT_EQ(image->sprite.texture, "game_star.png");

    // RefreshUI prefers the location skin, and falls back to the kept game record.
    ImageRecord(*location_, ImageSkinType::HudStarEasy, "location_star.png");
    // The new record has no effect until the location skin is in force and a refresh runs, so both
    // calls are needed before the sprite changes.
    skins_->SetLocationSkin(location_);
    hub_->OnRefreshUI();
    EXPECT_EQ(image->sprite.texture, "location_star.png");
    skins_->SetLocationSkin(nullptr);
    hub_->OnRefreshUI();
    EXPECT_EQ(image->sprite.texture, "game_star.png");
}

TEST_F(SkinableWidgetTest, AWidgetMadeAfterTheUIIsReadyIsSkinnedAtOnceAndLeftOutOfRefreshes) {
    // Here the manager is ready before the widget exists, the reverse of the test above, and that
    // alone decides that the image takes no part in refreshes.
    uiManager_->Init();
    ImageRecord(*config_, ImageSkinType::HudStarEasy, "game_star.png");
    SkinableImage* image = AddSkinableImage("LateStar", ImageSkinType::HudStarEasy);
    EXPECT_TRUE(image->Skinned());
    EXPECT_EQ(image->sprite.texture, "game_star.png");
    // A frame passes so that the widget has had its chance to start. Even then it does not join
    // the refreshes, as the last check shows.
    world_.Step(0.1f);

    ImageRecord(*location_, ImageSkinType::HudStarEasy, "location_star.png");
    skins_->SetLocationSkin(location_);
    hub_->OnRefreshUI();
    EXPECT_EQ(image->sprite.texture, "game_star.png");
}

TEST_F(SkinableWidgetTest, ANewSkinTypeTakesEffectOnlyThroughUIGameSkin) {
    uiManager_->Init();
    ImageRecord(*config_, ImageSkinType::PopupCrownEasy, "crown_easy.png");
    ImageRecord(*config_, ImageSkinType::PopupCrownHard, "crown_hard.png");
    SkinableImage* crown = AddSkinableImage("Crown", ImageSkinType::PopupCrownEasy);
    // Writing skinType is a plain assignment: the easy crown stays on screen until UIGameSkin()
    // looks up the record for the new type.
    crown->skinType = ImageSkinType::PopupCrownHard;
    EXPECT_EQ(crown->sprite.texture, "crown_easy.png");
    crown->UIGameSkin();
    EXPECT_EQ(crown->sprite.texture, "crown_hard.png");
}

TEST_F(SkinableWidgetTest, WithoutAUIManagerAWidgetStaysAsAuthored) {
    ImageRecord(*config_, ImageSkinType::HudStarEasy, "game_star.png");
    // The manager goes before the widget is created, so the widget finds none when it is enabled
    // or when it starts.
    world_.Destroy(uiManager_);
    SkinableImage* image = AddSkinableImage("Star", ImageSkinType::HudStarEasy);
    world_.Step(0.1f);
    // The event is raised by hand, since no manager is left to raise it. The widget must stay
    // unskinned even though a matching record exists.
    hub_->OnUIInitialized();
    EXPECT_FALSE(image->Skinned());
    EXPECT_EQ(image->sprite.texture, "authored.png");
}

TEST_F(SkinableWidgetTest, ATypeWithoutARecordKeepsNothingOrAnEmptyRecordByKind) {
    // None of the types below is given a record, so each widget shows what it does when its lookup
    // finds nothing. Buttons and images keep a null record, while texts, checkboxes, scrollbars
    // and sliders make a blank one of their own.
    uiManager_->Init();
    auto* button = AddWidget<SkinableButton>("Button", [](SkinableButton& b) { b.skinType = ButtonSkinType::shopButton; });
    auto* image = AddSkinableImage("Image", ImageSkinType::MiscCoin);
    auto* text = AddWidget<SkinableText>("Text", [](SkinableText& t) { t.skinType = TextSkinType::dayEnd; });
    auto* checkbox = AddWidget<SkinableCheckbox>("Box", [](SkinableCheckbox& c) { c.skinType = CheckboxSkinType::settings_hints; });
    auto* scrollbar = AddWidget<SkinableScrollbar>("Bar", [](SkinableScrollbar& s) { s.skinType = ScrollbarSkinType::previously; });
    auto* slider = AddWidget<SkinableSlider>("Slider", [](SkinableSlider& s) { s.skinType = SliderSkinType::Minigame; });
    EXPECT_FALSE(button->KeptSkin());
    EXPECT_FALSE(image->KeptSkin());
    EXPECT_EQ(image->sprite.texture, "authored.png");
    // This has to be an ASSERT because the next line dereferences the record; the same goes for
    // the slider below.
    ASSERT_TRUE(text->KeptSkin());
    EXPECT_FALSE(text->KeptSkin()->changeSize);
    EXPECT_TRUE(checkbox->KeptSkin());
    EXPECT_TRUE(scrollbar->KeptSkin());
    ASSERT_TRUE(slider->KeptSkin());
    // The blank slider record is not entirely blank: the slider switches this flag on in whatever
    // record it keeps.
    EXPECT_TRUE(slider->KeptSkin()->changeSliderType);
    EXPECT_FALSE(config_->GetTextSkin(TextSkinType::dayEnd)) << "a widget's own record is not the skin's";
}

TEST_F(SkinableWidgetTest, SkinningNeverEnablesADisabledImage) {
    uiManager_->Init();
    ImageRecord(*config_, ImageSkinType::MiscCoin, "coin.png");
    auto* shown = AddSkinableImage("Shown", ImageSkinType::MiscCoin, "");
    EXPECT_TRUE(shown->Enabled());
    EXPECT_EQ(shown->sprite.texture, "coin.png");

    // This image is skinned on creation, because the UI is ready, so it already shows the coin
    // when it is disabled. The second pass then applies the same record to a disabled image and
    // must leave it disabled.
    auto* hidden = AddWidget<SkinableImage>("Hidden", [](SkinableImage& i) { i.skinType = ImageSkinType::MiscCoin; });
    hidden->SetEnabled(false);
    hidden->UIGameSkin();
    EXPECT_EQ(hidden->sprite.texture, "coin.png");
    EXPECT_FALSE(hidden->Enabled());

    auto blank = config_->GetImageSkin(ImageSkinType::MiscFrames, true);
    blank->changeSprite = true;  // a record that takes the sprite away switches the image off
    // The same image now asks for the blank record, so this pass removes the coin it was showing.
    shown->skinType = ImageSkinType::MiscFrames;
    shown->UIGameSkin();
    EXPECT_FALSE(shown->Enabled());
}

TEST_F(SkinableWidgetTest, AButtonSkinWithoutAShineSpriteHidesTheShine) {
    uiManager_->Init();
    auto record = config_->GetButtonSkin(ButtonSkinType::play, true);
    record->backgroundImageSettings.changeSprite = true;
    record->backgroundImageSettings.sprite = SpriteOf("play_bg.png");
    record->shineSettings.changeSprite = true;  // no sprite
    // This flag sits in the image settings, but the colours it lets through come from
    // backgroundColorBlock and end up on the button itself. The block is taken as a whole:
    // selectedColor is left unset here, so the button receives its zero value too.
    record->backgroundImageSettings.changeColor = true;
    record->backgroundColorBlock.normalColor = Color{0, 1, 0, 1};
    record->buttonText.changeSize = true;
    record->buttonText.textSize = 44;

    Image *background = nullptr, *shine = nullptr;
    Text* label = nullptr;
    // The child images and the label are made inside the setup callback because the button is
    // skinned as soon as AddWidget enables it. References filled in after that call would miss the
    // pass.
    auto* withShine = AddWidget<SkinableButton>("Play", [&](SkinableButton& b) {
        b.skinType = ButtonSkinType::play;
        background = AddImage(b.gameObject(), "bg", "authored_bg.png");
        shine = AddImage(b.gameObject(), "shine", "authored_shine.png");
        label = AddText(b.gameObject(), "label");
        b.background.Reset(background);
        b.shine.Reset(shine);
        b.text.Reset(label);
    });
    EXPECT_EQ(background->sprite.texture, "play_bg.png");
    EXPECT_TRUE(background->gameObject()->ActiveSelf());
    // A missing shine sprite deactivates the shine's whole object, where a plain SkinableImage
    // only has its component disabled.
    EXPECT_FALSE(shine->gameObject()->ActiveSelf());
    EXPECT_EQ(label->fontSize, 44);
    EXPECT_EQ(withShine->normalColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(withShine->selectedColor, (Color{0, 0, 0, 0})) << "the record's own selected colour";

    // The second button uses the same record but has neither shine nor label. Both references stay
    // empty, and skinning must step over them and still reach the background.
    Image* plainBackground = nullptr;
    AddWidget<SkinableButton>("Plain", [&](SkinableButton& b) {
        b.skinType = ButtonSkinType::play;
        plainBackground = AddImage(b.gameObject(), "bg", "authored_bg.png");
        b.background.Reset(plainBackground);
    });
    EXPECT_EQ(plainBackground->sprite.texture, "play_bg.png") << "a button without a shine is skinned all the same";
}

TEST_F(SkinableWidgetTest, AnOutlineRecordAddsTheOutlineOrSwitchesItOff) {
    // hadOutline is the state before skinning and outlineOn the state expected after it. The
    // record's colour and distance decide between them: zero alpha or zero distance means there is
    // nothing to draw.
    struct Case {
        const char* name;
        Color color;
        engine::Vec2 distance;
        bool hadOutline, outlineOn;
    };
    const Case cases[] = {
        {"transparent colour", {1, 0, 0, 0}, {2, 2}, true, false},
        {"no distance", {1, 0, 0, 1}, {0, 0}, true, false},
        {"transparent, no effect yet", {1, 0, 0, 0}, {2, 2}, false, false},
        {"visible", {1, 0, 0, 1}, {2, -3}, false, true},
    };
    uiManager_->Init();
    int type = static_cast<int>(TextSkinType::popupContent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes the next enum value, so it gets a record of its own and does not inherit
        // settings from the case before. The values after popupContent must therefore be valid
        // text types, one for each further case.
        const auto skinType = static_cast<TextSkinType>(type++);
        auto record = config_->GetTextSkin(skinType, true);
        record->changeOutline = true;
        record->outlineColor = c.color;
        record->outlineDistance = c.distance;
        auto* text = AddWidget<SkinableText>(c.name, [&](SkinableText& t) {
            t.skinType = skinType;
            // The existing outline starts with a visible distance, so if it ends up off, the
            // record did it.
            if (c.hadOutline) t.gameObject()->AddComponent<Outline>()->effectDistance = {1, 1};
        });
        Outline* outline = text->FindOutline();
        if (!c.hadOutline && !c.outlineOn) {
            EXPECT_FALSE(outline) << "no effect is added for an invisible outline";
            continue;
        }
        ASSERT_TRUE(outline);
        EXPECT_EQ(outline->Enabled(), c.outlineOn);
        // The visible case has the distance {2, -3} and expects a width of 3, so the negative y
        // does not make the width negative. An outline that is switched off gives 0.
        EXPECT_EQ(text->effects.outlineWidth, c.outlineOn ? 3 : 0);
        if (c.outlineOn) {
            EXPECT_EQ(text->effects.outlineColor, c.color);
        }
    }
}

TEST_F(SkinableWidgetTest, SlidersSkinOnUIInitializedAndSkipLaterRefreshes) {
    auto record = config_->GetSliderSkin(SliderSkinType::Settings, true);
    record->fill.changeSprite = true;
    record->fill.sprite = SpriteOf("game_fill.png");
    record->fillMethod = engine::Image::FillMethod::Vertical;
    Image* fill = nullptr;
    auto* slider = AddWidget<SkinableSlider>("Volume", [&](SkinableSlider& s) {
        s.skinType = SliderSkinType::Settings;
        fill = AddImage(s.gameObject(), "fill", "authored_fill.png");
        s.fill.Reset(fill);
    });
    // The slider starts while the UI is not ready, so it is Init() below that skins it. An image
    // made in this order would follow refreshes as well; a slider does not.
    world_.Step(0.1f);
    uiManager_->Init();
    EXPECT_TRUE(slider->Skinned());
    EXPECT_EQ(fill->sprite.texture, "game_fill.png");
    // The kept record is the skin's: its fill settings are now on for every slider of the type.
    EXPECT_TRUE(record->changeSliderType);

    auto local = location_->GetSliderSkin(SliderSkinType::Settings, true);
    local->fill.changeSprite = true;
    local->fill.sprite = SpriteOf("location_fill.png");
    skins_->SetLocationSkin(location_);
    hub_->OnRefreshUI();
    EXPECT_EQ(fill->sprite.texture, "game_fill.png") << "a slider never joins RefreshUI";
    // A direct UISkin() call does consult the location skin, so the refresh had no effect because
    // the slider was not listening, not because the record was unusable.
    slider->UISkin();
    EXPECT_EQ(fill->sprite.texture, "location_fill.png");
}

TEST_F(SkinableWidgetTest, AScrollbarRefreshAppliesOnlyALocationRecord) {
    auto record = config_->GetScrollbarSkin(ScrollbarSkinType::journal, true);
    record->handle.changeSprite = true;
    record->handle.sprite = SpriteOf("game_handle.png");
    Image* handle = nullptr;
    auto* bar = AddWidget<SkinableScrollbar>("Journal", [&](SkinableScrollbar& s) {
        s.skinType = ScrollbarSkinType::journal;
        handle = AddImage(s.gameObject(), "handle", "authored_handle.png");
        s.handle.Reset(handle);
    });
    world_.Step(0.1f);
    uiManager_->Init();
    EXPECT_EQ(handle->sprite.texture, "game_handle.png");
    // This sprite is in neither record, so it acts as a marker. Had the refresh applied the kept
    // game record again, "game_handle.png" would be back.
    handle->sprite = SpriteOf("moved_on.png");
    hub_->OnRefreshUI();
    EXPECT_EQ(handle->sprite.texture, "moved_on.png") << "no location skin: nothing is applied";
    auto local = location_->GetScrollbarSkin(ScrollbarSkinType::journal, true);
    local->handle.changeSprite = true;
    local->handle.sprite = SpriteOf("location_handle.png");
    // With a location record in force the same refresh does write to the handle, which shows that
    // the scrollbar was listening all along.
    skins_->SetLocationSkin(location_);
    hub_->OnRefreshUI();
    EXPECT_EQ(handle->sprite.texture, "location_handle.png");
    EXPECT_TRUE(bar->Skinned());
}

TEST_F(SkinableWidgetTest, ADestroyedWidgetIgnoresRefreshes) {
    ImageRecord(*config_, ImageSkinType::HudStarEasy, "game_star.png");
    SkinableImage* image = AddSkinableImage("Star", ImageSkinType::HudStarEasy);
    // The image has to start before the UI is ready, otherwise it would not be listening for
    // refreshes and destroying it would prove nothing.
    world_.Step(0.1f);
    uiManager_->Init();
    world_.Destroy(image->gameObject());
    world_.Step(0.1f);
    ImageRecord(*location_, ImageSkinType::HudStarEasy, "location_star.png");
    // The location record gives the refresh something to apply, so an image still registered after
    // its destruction would be written to.
    skins_->SetLocationSkin(location_);
    EXPECT_NO_FATAL_FAILURE(hub_->OnRefreshUI());
}

}  // namespace
