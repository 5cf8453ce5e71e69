// The mechanic's UI manager's critter pictures, and the confirmation popups' handler that
// keeps the tutorial spotlight above them.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/TM_ConfirmationPopupUIHandler.h"
#include "story/ROOT_TutorialManager.h"

namespace {

using Root::Difficulty;

// Adds nothing to the shared screens fixture; it only gives these tests a suite name of their own.
class TMUIManagerTest : public tmtest::ScreensFixture {};

TEST_F(TMUIManagerTest, EachDifficultyGivesItsHudOrPopupCritterAndAnyOtherValueNone) {
    struct Case {
        int difficulty;
        bool hud;
        const char* texture;  // empty: no sprite
    };
    // Difficulties 0 to 2 each have one picture for the HUD and another for the popup. The values
    // -1 and 3 lie just outside the two ends and must give an empty sprite, not the nearest
    // picture.
    for (const Case& c : {Case{0, true, "HudCritterEasy"}, Case{1, true, "HudCritterNormal"}, Case{2, true, "HudCritterHard"},
                          Case{0, false, "PopupCritterEasy"}, Case{1, false, "PopupCritterNormal"},
                          Case{2, false, "PopupCritterHard"}, Case{-1, true, ""}, Case{-1, false, ""}, Case{3, true, ""}}) {
        SCOPED_TRACE(std::to_string(c.difficulty) + (c.hud ? " hud" : " popup"));
        const engine::Sprite sprite = tmUi->GetDifficultyCritterSprite(static_cast<Difficulty>(c.difficulty), c.hud);
        EXPECT_EQ(sprite.texture, c.texture);
        EXPECT_EQ(sprite.Empty(), std::string(c.texture).empty());
    }
}

// The skin is the source of the pictures, so with a null skin both the general lookup and
// critterNormalSprite must return an empty sprite.
TEST_F(TMUIManagerTest, WithoutAUISkinThereIsNoCritterPicture) {
    skins->gameSkin.Reset(nullptr);
    EXPECT_TRUE(tmUi->GetDifficultyCritterSprite(Difficulty::Hard, true).Empty());
    EXPECT_TRUE(tmUi->critterNormalSprite().Empty());
}

// The spotlight sits under the tutorial layer's parent while a confirmation popup is on top,
// first or last as asked, and goes back home when the popup closes.
class ConfirmationPopupHandlerTest : public tmtest::ScreensFixture {
protected:
    // Layers gets Popup as child 0 and the bubble canvas as child 1, so a spotlight added behind
    // them lands at index 2. SpotLight is set before Init, while it is still a child of home, the
    // parent the tests expect it to return to.
    void SetUp() override {
        ScreensFixture::SetUp();
        home = UiObject("SpotlightHome");
        spot = UiObject("TutorialSpotLight", home);
        layers = UiObject("Layers");
        UiObject("Popup", layers);
        ui->UITutorialBubbleCanvas.Reset(UiObject("UITutorialBubbleCanvas", layers));
        tutorials = UiObject("Tutorials")->AddComponent<Root::ROOT_TutorialManager>();
        tutorials->SpotLight.Reset(spot);
        tutorials->Init();
    }
    engine::GameObject* home = nullptr;
    engine::GameObject* spot = nullptr;
    engine::GameObject* layers = nullptr;
    Root::ROOT_TutorialManager* tutorials = nullptr;
};

// Both SetTop calls keep the spotlight under layers: true puts it last, at index 2, and false puts
// it first, at 0. Only the close event gives it back to home.
TEST_F(ConfirmationPopupHandlerTest, APopupOnTopLiftsTheSpotlightAndItsCloseBringsItBack) {
    UiObject("Handler")->AddComponent<TimeManagement::TM_ConfirmationPopupUIHandler>();
    Frames(1);  // the handler subscribes as the scene starts
    hub->OnConfirmationPopupSetTop(true);
    ASSERT_EQ(spot->Parent(), layers);
    EXPECT_EQ(spot->SiblingIndex(), 2) << "last";
    hub->OnConfirmationPopupSetTop(false);
    EXPECT_EQ(spot->SiblingIndex(), 0) << "first";
    hub->OnConfirmationPopupClose();
    EXPECT_EQ(spot->Parent(), home);
}

TEST_F(ConfirmationPopupHandlerTest, WithoutAHandlerOrAfterItIsGoneTheSpotlightStaysWhereItIs) {
    hub->OnConfirmationPopupSetTop(true);
    EXPECT_EQ(spot->Parent(), home);
    engine::GameObject* handler = UiObject("Handler");
    handler->AddComponent<TimeManagement::TM_ConfirmationPopupUIHandler>();
    // The handler has to subscribe first. Otherwise the zero count below would only show that it
    // never listened, not that it let go of the event when destroyed.
    Frames(1);
    world->Destroy(handler);
    Frames(1);
    EXPECT_EQ(hub->ConfirmationPopupSetTop.Count(), 0u);
    hub->OnConfirmationPopupSetTop(true);
    EXPECT_EQ(spot->Parent(), home);
}

}  // namespace
