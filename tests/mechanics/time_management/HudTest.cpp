// The time-management HUD: the critter slot through a level, the star objects and the
// inventory strip it prepares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/ItemView.h"

namespace {

using Root::Difficulty;
using TimeManagement::TM_HUD;

// Builds a HUD with a critter slot, three stars and a two-slot inventory strip, then checks how it
// answers to Init, to events and to its toggles. SetUp only wires the references; each test calls
// Init itself where it needs it. A critter find travels from the event bus to the HUD, which
// enables the critter image with a texture chosen by the profile's difficulty, and a score reset
// disables the image again.
class HudTest : public tmtest::ScreensFixture {
protected:
    // The references are set here, before any test calls Init, so that Init finds the critter
    // image and the strip already in place.
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::GameObject* hudObject = UiObject("HUD Horizontal");
        hud = hudObject->AddComponent<TM_HUD>();
        slot = UiObject("CritterSlot", hudObject);
        critter = UiObject("Critter", slot)->AddComponent<engine::Image>();
        hud->critterRawImage.Reset(critter);
        engine::GameObject* stars = UiObject("Stars", hudObject);
        for (int i = 0; i < 3; ++i) starObjects.push_back(UiObject("Star" + std::to_string(i + 1), stars));
        hud->star1Animator.Reset(starObjects[0]->AddComponent<engine::Animator>());
        hud->star2Animator.Reset(starObjects[1]->AddComponent<engine::Animator>());
        hud->star3Animator.Reset(starObjects[2]->AddComponent<engine::Animator>());
        engine::GameObject* strip = UiObject("Inventory", hudObject);
        inventory = strip->AddComponent<TimeManagement::InventoryView>();
        for (int i = 1; i <= 2; ++i)
            inventory->itemViews.emplace_back(UiObject("Slot_0" + std::to_string(i), strip)->AddComponent<TimeManagement::ItemView>());
        hud->inventory.Reset(inventory);
    }
    // Reads each star object's own active flag, in star order, so a hidden parent would not change
    // the result.
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        for (const engine::GameObject* o : starObjects) shown.push_back(o->ActiveSelf());
        return shown;
    }

    TM_HUD* hud = nullptr;
    // The slot object's active flag and the critter image's enabled flag are separate states: the
    // slot can show while its image is still off.
    engine::GameObject* slot = nullptr;
    engine::Image* critter = nullptr;
    std::vector<engine::GameObject*> starObjects;
    TimeManagement::InventoryView* inventory = nullptr;
};

TEST_F(HudTest, TheCritterSlotIsEmptyUntilTheCritterIsFoundThenShowsTheHudCritterOfThePlayersDifficulty) {
    struct Case {
        Difficulty difficulty;
        const char* texture;
    };
    for (const Case& c : {Case{Difficulty::Easy, "HudCritterEasy"}, Case{Difficulty::Medium, "HudCritterNormal"},
                          Case{Difficulty::Hard, "HudCritterHard"}}) {
        SCOPED_TRACE(c.texture);
        profile->SetCurrentDifficulty(c.difficulty);
        // Spoils the image first, so that the disabled state must come from Init and the texture
        // from this row's event, not from the row before.
        critter->SetEnabled(true);
        critter->sprite = {};
        hud->Init();
        EXPECT_FALSE(critter->Enabled()) << "empty before the critter is found";
        events->OnCritterFound("1_1");
        EXPECT_TRUE(critter->Enabled());
        EXPECT_EQ(critter->sprite.texture, c.texture);
        hud->ResetScoreView();
        EXPECT_FALSE(critter->Enabled()) << "a score reset empties the slot again";
    }
}

TEST_F(HudTest, InitRunForEveryLevelStillListensOnceAndAGoneHudListensNoMore) {
    Frames(1);  // the bus starts with its own log line's handler
    // The count is taken relative to the handlers already there. After two Init calls it must be
    // before + 1; a second subscription would make it before + 2.
    const size_t before = events->CritterFound.Count();
    hud->Init();
    hud->Init();
    EXPECT_EQ(events->CritterFound.Count(), before + 1);
    events->OnCritterFound("1_1");
    EXPECT_TRUE(critter->Enabled());
    world->Destroy(&hud->GetGameObject());
    // A frame passes after Destroy so that the HUD is really gone before the handlers are counted.
    Frames(1);
    EXPECT_EQ(events->CritterFound.Count(), before);
    events->OnCritterFound("1_2");  // must not reach the destroyed HUD
}

TEST_F(HudTest, PreparingTheHudOnEnableShowsTheCritterSlot) {
    hud->Init();
    hud->toggleCritter(false);
    EXPECT_FALSE(slot->ActiveSelf());
    // Init has disabled the image and toggleCritter(false) the slot object; only the slot may come
    // back here.
    hud->PrepareHUDOnEnable();
    EXPECT_TRUE(slot->ActiveSelf());
    EXPECT_FALSE(critter->Enabled()) << "the slot shows, still empty";
}

TEST_F(HudTest, ToggleStarSwitchesTheObjectOfThatStarsAnimatorOnly) {
    struct Case {
        int index;
        bool show;
        std::vector<bool> expected;
    };
    // The index counts from zero, so {1, false} hides the second star. An index of -1 or 3 has no
    // star and must leave all three as they were.
    const std::vector<Case> cases = {
        {0, false, {false, true, true}}, {1, false, {true, false, true}}, {2, false, {true, true, false}},
        {2, true, {true, true, true}},   {-1, false, {true, true, true}}, {3, false, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Each case hides at most one star and does not undo it, so all are shown again first.
        for (engine::GameObject* o : starObjects) o->SetActive(true);
        hud->ToggleStar(c.index, c.show);
        EXPECT_EQ(StarsShown(), c.expected);
    }
}

TEST_F(HudTest, InitStartsTheInventoryStripHiddenAndInactive) {
    hud->Init();
    // Init reaches the strip through hud->inventory, so both slot views must be hidden although
    // Activate was never called.
    for (const auto& view : inventory->itemViews) EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_FALSE(inventory->Activated());
}

TEST_F(HudTest, TheInventoryAnimationOrientationFollowsWhatTheHudIsTold) {
    // Both values are sent in turn, so a flag that stuck after the first call would fail.
    hud->SetInventoryAnimationOrientation(true);
    EXPECT_TRUE(inventory->inventoryVertical);
    hud->SetInventoryAnimationOrientation(false);
    EXPECT_FALSE(inventory->inventoryVertical);
}

}  // namespace
