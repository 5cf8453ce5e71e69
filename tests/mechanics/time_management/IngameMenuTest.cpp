// The time-management in-game menu: which HUD is its own, the inventory's orientation on each
// HUD, its popups and the UI manager's menu, and the start of gameplay's banner.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_ScoreBased_HUD.h"
#include "support/FakeLevelLauncher.h"
#include "ui/Popup.h"
#include "ui/SkinableImage.h"

namespace {

using TimeManagement::TM_HUD;
using TimeManagement::TM_IngameMenu;

class IngameMenuTest : public tmtest::ScreensFixture {
protected:
    // A menu whose two HUDs are time-management ones, each with an inventory strip, unless
    // the vertical one is asked to be a plain score HUD. Enabled at the end, as a scene would.
    TM_IngameMenu* Menu(bool plainVerticalHud = false) {
        engine::GameObject* root = UiObject("IngameMenu", nullptr, false);
        engine::GameObject* horizontal = UiObject("HUD Horizontal", root);
        bottom = horizontal->AddComponent<TM_HUD>();
        bottomStrip = UiObject("Inventory", horizontal)->AddComponent<TimeManagement::InventoryView>();
        bottom->inventory.Reset(bottomStrip);
        engine::GameObject* vertical = UiObject("HUD Vertical", root);
        if (plainVerticalHud) {
            vertical->AddComponent<Root::ROOT_ScoreBased_HUD>();
        } else {
            left = vertical->AddComponent<TM_HUD>();
            leftStrip = UiObject("Inventory", vertical)->AddComponent<TimeManagement::InventoryView>();
            left->inventory.Reset(leftStrip);
        }
        auto* menu = root->AddComponent<TM_IngameMenu>();
        dayEnd = PopupOn("DayEndPopup");
        minigameFinish = PopupOn("MinigameFinishPopup");
        menu->dayEndPopup.Reset(dayEnd);
        menu->minigameFinishPopup.Reset(minigameFinish);
        root->SetActive(true);
        return menu;
    }
    Root::Popup* PopupOn(const std::string& name) {
        engine::GameObject* o = UiObject(name);
        o->AddComponent<engine::Canvas>();
        return o->AddComponent<Root::Popup>();
    }
    // The game's menu with its start-of-gameplay banner, hidden.
    Root::ROOT_IngameMenu* GameMenu() {
        engine::GameObject* o = UiObject("GameplayMenu");
        auto* game = o->AddComponent<Root::ROOT_IngameMenu>();
        banner = UiObject("StartGameplayInfo", o, false);
        game->_startGameplayInfo.Reset(banner);
        ui->gamePlayMenu.Reset(game);
        return game;
    }

    TM_HUD* bottom = nullptr;
    TM_HUD* left = nullptr;
    TimeManagement::InventoryView* bottomStrip = nullptr;
    TimeManagement::InventoryView* leftStrip = nullptr;
    Root::Popup* dayEnd = nullptr;
    Root::Popup* minigameFinish = nullptr;
    engine::GameObject* banner = nullptr;
};

TEST_F(IngameMenuTest, TheLeftHudAnimatesItsInventoryVerticallyAndTheBottomHudHorizontally) {
    TM_IngameMenu* menu = Menu();
    menu->ShowHudVerticalLeft();
    EXPECT_EQ(menu->CurrentTMHUD(), left);
    EXPECT_TRUE(leftStrip->inventoryVertical);
    menu->ShowHudHorizontalBottom();
    EXPECT_EQ(menu->CurrentTMHUD(), bottom);
    EXPECT_FALSE(bottomStrip->inventoryVertical);
    menu->ShowHudVerticalLeft();
    EXPECT_TRUE(leftStrip->inventoryVertical);
    EXPECT_FALSE(bottomStrip->inventoryVertical) << "only the current HUD's strip is told";
}

TEST_F(IngameMenuTest, AHudThatIsNotATimeManagementHudLeavesTheMenuWithoutACurrentHud) {
    TM_IngameMenu* menu = Menu(true);
    menu->ShowHudHorizontalBottom();
    EXPECT_EQ(menu->currentHUD(), bottom);
    menu->ShowHudVerticalLeft();
    EXPECT_EQ(menu->currentHUD(), nullptr);
    EXPECT_EQ(menu->CurrentTMHUD(), nullptr);
}

TEST_F(IngameMenuTest, EnablingInitialisesThePopupsAndHudsAndMakesItTheUIManagersMenu) {
    TM_IngameMenu* first = Menu();
    EXPECT_TRUE(first->Initialized());
    EXPECT_EQ(tmUi->TM_gamePlayMenu.Get(), first);
    EXPECT_TRUE(bottom->Initialized());
    EXPECT_TRUE(left->Initialized());
    EXPECT_FALSE(bottom->GetGameObject().ActiveSelf()) << "no HUD shows before gameplay";

    dayEnd->isOpen = true;
    minigameFinish->isOpen = true;
    first->GetGameObject().SetActive(false);
    first->GetGameObject().SetActive(true);
    EXPECT_FALSE(dayEnd->isOpen) << "every enabling starts the popups afresh";
    EXPECT_FALSE(minigameFinish->isOpen);

    TM_IngameMenu* second = Menu();
    EXPECT_EQ(tmUi->TM_gamePlayMenu.Get(), second) << "the last one initialised";
}

// The script's ENDLEVEL row opens the menu's day-end popup, and only that one; a menu
// without one, or no menu at all, leaves everything closed.
TEST_F(IngameMenuTest, TheDayEndOpensTheDayEndPopupWhenTheMenuHasOne) {
    auto* timeline = world->CreateObject("Timeline")->AddComponent<TimeManagement::TM_Timeline>();
    timeline->OnEndLevelPlayed();  // no menu yet

    TM_IngameMenu* menu = Menu();
    timeline->OnEndLevelPlayed();
    EXPECT_TRUE(dayEnd->IsOpen());
    EXPECT_FALSE(minigameFinish->IsOpen());

    dayEnd->Close(true);
    menu->dayEndPopup.Reset(nullptr);
    timeline->OnEndLevelPlayed();
    EXPECT_FALSE(dayEnd->IsOpen());
    EXPECT_FALSE(minigameFinish->IsOpen());
}

// The core asks the UI manager, as the shell's screens, to fly the found critter's marker:
// without a menu or a marker it refuses, so the core reports the find itself; with one the
// marker takes the difficulty's skin and reports its arrival once.
TEST_F(IngameMenuTest, TheCritterMarkerFliesOnlyWhenTheMenuHasOne) {
    TimeManagement::TM_ShellScreens* screens = tmUi;
    int arrivals = 0;
    EXPECT_FALSE(screens->FlyCritterMarker(Root::Difficulty::Hard, [&arrivals] { ++arrivals; }));  // no menu

    TM_IngameMenu* menu = Menu();
    EXPECT_FALSE(screens->FlyCritterMarker(Root::Difficulty::Hard, [&arrivals] { ++arrivals; }));  // no marker

    engine::GameObject* markerObject = UiObject("CritterSet", &menu->GetGameObject(), false);
    auto* marker = markerObject->AddComponent<Root::ObjectiveSet>();
    auto* picture = UiObject("Critter", markerObject)->AddComponent<Root::SkinableImage>();
    menu->CritterSet.Reset(marker);
    ASSERT_TRUE(screens->FlyCritterMarker(Root::Difficulty::Hard, [&arrivals] { ++arrivals; }));
    EXPECT_TRUE(markerObject->ActiveSelf());
    EXPECT_EQ(picture->skinType, Root::ImageSkinType::PopupCritterHard);
    EXPECT_EQ(arrivals, 0) << "the find is reported at the flight's end";
    for (int i = 0; i < 120 && arrivals == 0; ++i) world->Step(1.0f / 60.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(markerObject->ActiveSelf()) << "the marker leaves at its target";
}

TEST_F(IngameMenuTest, TheStartOfGameplayBannerWaitsForTheCurtainUnlessAStandaloneCutsceneOrADebugReloadPlays) {
    struct Case {
        const char* what;
        bool standalone;
        bool reloading;
        bool banner;
    };
    auto* launcher = UiObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>();
    auto* debug = UiObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    Root::ROOT_IngameMenu* game = GameMenu();
    TM_IngameMenu* menu = Menu();
    for (const Case& c : {Case{"gameplay", false, false, true}, Case{"standalone cutscene", true, false, false},
                          Case{"debug reload", false, true, false}}) {
        SCOPED_TRACE(c.what);
        launcher->standalone = c.standalone;
        debug->isReloading = c.reloading;
        banner->SetActive(false);
        game->SetVisibleHUD(false);
        ui->curtainShown = true;
        menu->StartGameplay(true);
        EXPECT_TRUE(game->CurrentVisibilityHUD());
        EXPECT_NE(menu->currentHUD(), nullptr);
        EXPECT_FALSE(debug->isReloading) << "a reload's flag is cleared";
        Frames(3);
        EXPECT_FALSE(banner->ActiveSelf()) << "not while the curtain covers the screen";
        ui->curtainShown = false;
        Frames(2);
        EXPECT_EQ(banner->ActiveSelf(), c.banner);
    }
}

// The mechanic's minigames end through their own popups: the HUD stays as it was.
TEST_F(IngameMenuTest, TheEndOfAMinigameLeavesTheHudAsItWas) {
    TM_IngameMenu* menu = Menu();
    menu->ShowHudHorizontalBottom();
    for (bool shown : {false, true}) {
        bottom->GetGameObject().SetActive(shown);
        menu->OnMinigameFinish();
        EXPECT_EQ(bottom->GetGameObject().ActiveSelf(), shown);
        EXPECT_EQ(menu->CurrentTMHUD(), bottom);
    }
}

}  // namespace
