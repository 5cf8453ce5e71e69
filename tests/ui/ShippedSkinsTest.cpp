/*
 * Loads the game's real configuration scene and checks the skins captured from it, where the other
 * skin tests build their own templates. SetUp swaps the fixture's configuration for the scene's,
 * counts the template widgets, then runs Init, which captures every template into shipped_ and
 * hides it. The tests then read the captured records, either straight from shipped_ or through the
 * registry skins_, which has to have picked up the same object as its game skin.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "support/SkinFixture.h"
#include "ui/SkinTemplate.h"

namespace {

using namespace Root;

// The configuration scene the game ships, with its template widgets, captured as at start-up.
class ShippedSkinsTest : public SkinFixture {
protected:
    void SetUp() override {
        // Registered before the scene is loaded, so that the loader can create the components the
        // scene names.
        Root::RegisterCoreComponents();
        SkinFixture::SetUp();
        world_.Destroy(config_->gameObject());  // the scene brings its own
        engine::SceneFiles::Of(world_).SetSceneFolder(std::filesystem::path(GAME_TEST_DATA_DIR) / "scenes");
        ASSERT_TRUE(engine::SceneFiles::Of(world_).LoadScene("config"));
        shipped_ = world_.FindObjectOfType<ROOT_UIConfig>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // shipped_ without a null check.
        ASSERT_TRUE(shipped_);
        // Counted before Init: captured templates are hidden and the search no longer finds them,
        // so a later count would be 0.
        templates_ = world_.FindObjectsOfType<SkinTemplate>().size();
        shipped_->Init();
    }

    ROOT_UIConfig* shipped_ = nullptr;
    size_t templates_ = 0;
    // Constructed with the fixture, ahead of SetUp, so the error count also covers loading the
    // scene and the capture.
    engine::LogCapture log_;
};

TEST_F(ShippedSkinsTest, EveryTemplateIsCapturedAndHidden) {
    EXPECT_GT(templates_, 20u);
    EXPECT_EQ(shipped_->skinTemplates.size(), templates_);
    EXPECT_TRUE(world_.FindObjectsOfType<SkinTemplate>().empty()) << "every template hides after its capture";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(skins_->gameSkin.Get(), shipped_);
}

TEST_F(ShippedSkinsTest, TheScreensFindTheLooksTheyAskFor) {
    std::shared_ptr<ButtonSkin> confirm = shipped_->GetButtonSkin(ButtonSkinType::confirmation);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->backgroundImageSettings.sprite.texture, "art/ui/button.png");
    EXPECT_TRUE(confirm->backgroundImageSettings.changeColor);
    EXPECT_TRUE(confirm->buttonText.changeSize);
    std::shared_ptr<ButtonSkin> locked = shipped_->GetButtonSkin(ButtonSkinType::levelButtonLocked);
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->backgroundImageSettings.changeSprite) << "level buttons keep their own pictures";
    EXPECT_TRUE(locked->backgroundImageSettings.changeColor);
    std::shared_ptr<TextSkin> header = shipped_->GetTextSkin(TextSkinType::popupHeader);
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->changeOutline && header->outline);
    ASSERT_TRUE(shipped_->GetTextSkin(TextSkinType::currencyScore));
    EXPECT_TRUE(shipped_->GetTextSkin(TextSkinType::currencyScore)->shadow);
    EXPECT_EQ(skins_->GetImage(ImageSkinType::HudStarNormal).texture, "art/ui/skins/star_gold.png");
    ASSERT_TRUE(skins_->GetAnimationFrames(AnimationSkinType::objectivesProgressFrames));
    EXPECT_EQ(skins_->GetAnimationFrames(AnimationSkinType::objectivesProgressFrames)->size(), 5u);
    // Only presence matters for these four kinds; EXPECT with the name lets one run report each
    // one that is missing.
    for (auto [name, present] : {std::pair{"panel", bool(shipped_->GetPanelSkin(PanelSkinType::ConfirmationPopupBackground))},
                                 std::pair{"slider", bool(shipped_->GetSliderSkin(SliderSkinType::Settings))},
                                 std::pair{"scrollbar", bool(shipped_->GetScrollbarSkin(ScrollbarSkinType::journal))},
                                 std::pair{"checkbox", bool(shipped_->GetCheckboxSkin(CheckboxSkinType::settings_sound))}})
        EXPECT_TRUE(present) << name;
}

}  // namespace
