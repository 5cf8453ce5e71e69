// The café's time-management HUDs as the scene file holds them: each HUD has its parts and its
// critter slot wired, both share the one inventory strip, and the menu picks them up.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/ItemView.h"
#include "support/GameplayWorld.h"

namespace {

using TimeManagement::TM_HUD;

// Loads the shipped café scene afresh for each test, so the HUD switching in one test can't leak
// into another. Both tests read the objects the scene file itself provides and build none of their
// own.
class CafeHudSceneTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        // A fatal assertion inside the loader only returns from the loader. The wrapper makes it
        // end SetUp as well, and GoogleTest then skips the test body instead of running it on a
        // half-loaded scene.
        ASSERT_NO_FATAL_FAILURE(LoadShippedScene("1_cafe", false));
    }
    // Finds a HUD by its object's exact name, first match wins. The result is null when no name
    // fits, so callers assert on it before use.
    TM_HUD* Hud(const std::string& name) {
        for (TM_HUD* hud : world->FindObjectsOfType<TM_HUD>(true))
            if (hud->GetGameObject().Name() == name) return hud;
        return nullptr;
    }
};

TEST_F(CafeHudSceneTest, EachHudHasItsPartsAndCritterSlotAndBothShareOneInventoryStrip) {
    auto* menu = world->FindObjectOfType<TimeManagement::TM_IngameMenu>(true);
    ASSERT_NE(menu, nullptr);
    // The count comes first because the lookup below returns just one strip. With exactly one in
    // the scene, comparing each HUD's inventory with that pointer proves that they share it.
    EXPECT_EQ(world->FindObjectsOfType<TimeManagement::InventoryView>(true).size(), 1u) << "the model knows one strip";
    TimeManagement::InventoryView* strip = world->FindObjectOfType<TimeManagement::InventoryView>(true);
    for (const char* name : {"HUD Horizontal", "HUD Vertical"}) {
        SCOPED_TRACE(name);
        TM_HUD* hud = Hud(name);
        ASSERT_NE(hud, nullptr);
        EXPECT_NE(hud->scoreLabel.Get(), nullptr);
        EXPECT_NE(hud->levelLabel.Get(), nullptr);
        EXPECT_NE(hud->menuButton.Get(), nullptr);
        EXPECT_NE(hud->progressSlider.Get(), nullptr);
        for (const engine::Animator* star : {hud->star1Animator.Get(), hud->star2Animator.Get(), hud->star3Animator.Get()})
            EXPECT_NE(star, nullptr);
        // These two are fatal checks because the lines after them dereference the image and its
        // parent.
        ASSERT_NE(hud->critterRawImage.Get(), nullptr);
        ASSERT_NE(hud->critterRawImage->GetGameObject().Parent(), nullptr);
        EXPECT_EQ(hud->critterRawImage->GetGameObject().Parent()->Name(), "CritterSlot");
        EXPECT_EQ(hud->inventory.Get(), strip);
        EXPECT_FALSE(hud->GetGameObject().GetComponent<engine::Image>()->raycastTarget)
            << "the panel lets taps through to the café";
    }
    ASSERT_EQ(strip->itemViews.size(), 4u);
    // The order of the list counts, not just its content: index 0 must be Slot_01 and index 3 must
    // be Slot_04.
    for (size_t i = 0; i < strip->itemViews.size(); ++i) {
        const TimeManagement::ItemView* view = strip->itemViews[i].Get();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetGameObject().Name(), "Slot_0" + std::to_string(i + 1));
        EXPECT_NE(view->cancelMark.Get(), nullptr);
    }
    EXPECT_NE(strip->critterParent.Get(), nullptr);
    EXPECT_NE(strip->itemsParentObject.Get(), nullptr);
}

// The inventory strip stands beside the HUDs, which share it: it goes when the HUD goes (a
// level's summary, a cutscene) and comes back with it, whichever HUD is current. Its canvas is
// switched, never its object, whose routines (a throw-away countdown) would end half way.
TEST_F(CafeHudSceneTest, TheInventoryStripHidesAndShowsWithTheHud) {
    auto* menu = world->FindObjectOfType<TimeManagement::TM_IngameMenu>(true);
    TimeManagement::InventoryView* strip = world->FindObjectOfType<TimeManagement::InventoryView>(true);
    ASSERT_TRUE(menu && strip);
    engine::Canvas* canvas = strip->GetGameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << "the strip has no canvas of its own to hide it by";
    // Taken before any HUD call, so the loop compares against the state the scene loaded with,
    // whether active or not.
    const bool stripActive = strip->GetGameObject().ActiveSelf();
    struct Step {
        const char* what;
        bool vertical, visible;
    };
    // The steps run on one menu, each starting from the state the last one left. The third changes
    // the layout while everything is hidden, so a switch of HUD must not bring the strip back.
    for (const Step& step : {Step{"the bottom HUD shown", false, true}, Step{"hidden", false, false},
                             Step{"the left HUD while hidden", true, false}, Step{"shown again", true, true},
                             Step{"hidden again", true, false}}) {
        SCOPED_TRACE(step.what);
        // The layout is picked before the visibility is set, so the visibility lands on the HUD
        // that CurrentTMHUD returns below.
        if (step.vertical) menu->ShowHudVerticalLeft();
        else menu->ShowHudHorizontalBottom();
        menu->SetHudVisibility(step.visible);
        world->Step(1.0f / 60.0f);
        ASSERT_NE(menu->CurrentTMHUD(), nullptr);
        EXPECT_EQ(menu->CurrentTMHUD()->GetGameObject().ActiveSelf(), step.visible);
        EXPECT_EQ(canvas->Enabled(), step.visible);
        EXPECT_EQ(strip->GetGameObject().ActiveSelf(), stripActive);
    }
}

}  // namespace
