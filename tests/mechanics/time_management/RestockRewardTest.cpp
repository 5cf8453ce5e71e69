/*
 * Checks how a restock reward passes data between an item maker, a minigame and the minigame's
 * popup. Connecting the reward gives a time-management gameplay core its star times and the maker
 * to restock; when an open run ends, the stars reached become the maker's increment. The fixture
 * builds the maker, the reward and a core that stands alone, and LaunchRestockRun connects,
 * initialises and activates them in that order. Further tests cover runs that must leave the maker
 * alone, a restart, and the sprites and animators the reward puts on the popup's stars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "mechanics/time_management/guidance/TM_RestockReward.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "minigames/MinigamePopup.h"
#include "minigames/ROOT_Minigame.h"
#include "support/FakeLevelLauncher.h"
#include "support/GameplayWorld.h"

namespace {

using TimeManagement::ItemMaker;
using TimeManagement::TM_GameplayCore;
using TimeManagement::TM_RestockReward;

// Four different paths, so a check can tell which sprite ended up on an image.
const engine::Sprite kBottle{"art/tm/items/bottle.png"};
const engine::Sprite kCrate{"art/tm/items/crate.png"};
const engine::Sprite kRing{"art/tm/items/ring.png"};
const engine::Sprite kStar{"art/ui/minigame/star.png"};

// A gameplay core standing alone: the mechanic's parts it reaches are only its bus.
class RestockCore : public TM_GameplayCore {
public:
    // Set by the fixture and not owned. It stays null until then, so it has to be filled in before
    // a run starts.
    TimeManagement::TM_EventManager* events = nullptr;

protected:
    TimeManagement::TM_EventManager* EventBus() const override { return events; }
    // The managers below are null throughout, so these tests also show that the runs they start
    // and finish get by without them.
    TimeManagement::TM_LevelManager* LevelManager() const override { return nullptr; }
    TimeManagement::TM_OrderManager* OrderManager() const override { return nullptr; }
    TimeManagement::TM_ShellScreens* Screens() const override { return nullptr; }
    engine::GameObject* DebugObject() const override { return nullptr; }
};

// Any reward that is not a restock one.
class CoinsReward : public Root::ROOT_MinigameReward {
public:
    // Left empty so that a maker already on the core stays there; the test with a different reward
    // relies on this.
    void ConnectMinigame(Root::ROOT_Minigame& /*minigame*/) override {}
};

// A restock reward for a crate maker, with the times a balance would give it, and a nested
// time-management gameplay it can be connected to.
class RestockRewardTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        world->CreateObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        events = world->CreateObject("TM Events")->AddComponent<TimeManagement::TM_EventManager>();
        maker = world->CreateObject("CrateMaker")->AddComponent<ItemMaker>();
        reward = world->CreateObject("Restock")->AddComponent<TM_RestockReward>();
        reward->itemMaker.Reset(maker);
        // Three different values, so star times taken over in the wrong order would be noticed.
        reward->minigameStar1Threshold = 40;
        reward->minigameStar2Threshold = 25;
        reward->minigameStar3Threshold = 10;
        core = world->CreateObject("RestockGameplay")->AddComponent<RestockCore>();
        core->events = events;
    }
    // What the minigame launcher does for a restock run: the reward connects the core, the
    // core starts with the reward in its parameters.
    void LaunchRestockRun() {
        // Connecting comes first, so the core already has its star times and its maker when Init
        // starts the run.
        reward->ConnectMinigame(*core);
        Root::MinigameParameters parameters;
        // Connecting alone does not make a restock run: the reward must also be in the parameters,
        // as the test with the other launches shows.
        parameters.minigameReward = reward;
        core->Init(parameters);
        core->GetGameObject().SetActive(true);
    }
    std::vector<int> Thresholds(const Root::ROOT_Minigame& m) const {
        return {m.Star1Treshold(), m.Star2Treshold(), m.Star3Treshold()};
    }

    TimeManagement::TM_EventManager* events = nullptr;
    ItemMaker* maker = nullptr;
    TM_RestockReward* reward = nullptr;
    RestockCore* core = nullptr;
};

TEST_F(RestockRewardTest, ATimeManagementGameplayTakesTheTimesAndTheMakerToRestock) {
    // No Init is needed for this: the times and the maker are handed over by the connection
    // itself.
    reward->ConnectMinigame(*core);
    EXPECT_EQ(Thresholds(*core), (std::vector<int>{40, 25, 10}));
    EXPECT_EQ(core->restockItemMaker.Get(), maker);
}

TEST_F(RestockRewardTest, AnyOtherMinigameIsLeftAsItWas) {
    auto* minigame = world->CreateObject("MinigameGears")->AddComponent<Root::ROOT_Minigame>();
    minigame->SetMinigameTimeTresholds(7, 5, 3);
    // Remembered so that the exact comparison below can show that the score per star was not
    // recalculated.
    const float scorePerStar = minigame->_scorePerStar;
    reward->ConnectMinigame(*minigame);
    EXPECT_EQ(Thresholds(*minigame), (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(minigame->_scorePerStar, scorePerStar);
    // The reward reaches only the minigame it is given; the fixture's core still has no maker.
    EXPECT_EQ(core->restockItemMaker.Get(), nullptr);
}

TEST_F(RestockRewardTest, TheRunsStartMarksTheMakerAsRestockedByAMinigameWithNothingWonYet) {
    // Stands for a win left over from an earlier run, which must not be counted again.
    maker->minigameIncrementValue = 4;
    reward->Init();
    EXPECT_TRUE(maker->thisISMinigameStocker);
    EXPECT_EQ(maker->minigameIncrementValue, 0);
    // Without a maker the start changes nothing.
    reward->itemMaker.Reset(nullptr);
    // No expectation follows: with no maker to mark, the call only has to return.
    reward->Init();
}

TEST_F(RestockRewardTest, TheFinishedRunsStarsBecomeTheMakersIncrementAndAnInterruptedRunWinsNone) {
    struct Case {
        int stars;
        bool interrupted;
        int increment;
    };
    // The stars carry over one to one, so 2 stars give 2 and none give 0. An interrupted run gives
    // 0 even with 3 stars reached.
    for (const Case& c : {Case{2, false, 2}, Case{3, false, 3}, Case{0, false, 0}, Case{3, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.stars) + (c.interrupted ? " interrupted" : ""));
        // No case expects -1, so neither a result left from the case before nor a value that was
        // never written can pass.
        maker->minigameIncrementValue = -1;
        // The same core is launched again in each case, so a new start has to open a run that was
        // finished before.
        LaunchRestockRun();
        core->starsReached = c.stars;
        core->OnMinigameFinish(c.interrupted);
        EXPECT_EQ(maker->minigameIncrementValue, c.increment);
        // A run finishes once: a later end does not change what was won.
        core->starsReached = 1;
        // The late end comes with one star and the opposite flag. After the interrupted case it
        // would turn 0 into 1, and after a won one it would turn 2 or 3 into 0, so a second count
        // would show.
        core->OnMinigameFinish(!c.interrupted);
        core->Finish("", !c.interrupted);
        EXPECT_EQ(maker->minigameIncrementValue, c.increment);
    }
}

// Only a run launched with a restock reward restocks; a maker left on the core by an earlier
// restock run (or set in the scene) stays as it is when the level's own run or any other
// minigame run ends, and when the run was already closed before its end.
TEST_F(RestockRewardTest, OnlyAnOpenRunWithARestockRewardRestocksItsMaker) {
    // A real reward of another kind, to separate this case from a run with no reward at all.
    auto* otherReward = world->CreateObject("Coins")->AddComponent<CoinsReward>();
    struct Case {
        const char* name;
        Root::ROOT_MinigameReward* launchedWith;
        bool closedFirst;  // the level closed the run before the minigame's end
    };
    for (const Case& c : {Case{"the level's own run", nullptr, false}, Case{"another reward", otherReward, false},
                          Case{"a run already closed", reward, true}}) {
        SCOPED_TRACE(c.name);
        // The maker is put on the core in each case, so what decides the outcome is the reward in
        // the parameters and whether the run is still open.
        reward->ConnectMinigame(*core);
        ASSERT_EQ(core->restockItemMaker.Get(), maker);
        Root::MinigameParameters parameters;
        parameters.minigameReward = c.launchedWith;
        core->Init(parameters);
        core->GetGameObject().SetActive(true);
        // Written after the launch, so nothing the start does to the maker can disturb it. The
        // value 5 differs from the 2 stars below, which makes an unwanted restock visible.
        maker->minigameIncrementValue = 5;
        core->starsReached = 2;
        // Only the third case closes the run early. It was launched with the restock reward, so
        // being closed is the only reason for it to win nothing.
        if (c.closedFirst) core->Finish("", false);
        core->OnMinigameFinish(false);
        EXPECT_EQ(maker->minigameIncrementValue, 5);
        core->Finish("", false);
        EXPECT_EQ(maker->minigameIncrementValue, 5) << "the level's finish restocks nothing";
    }
}

// Restarting a run starts it over as every minigame does (its listeners hear it, the timer bar
// is full again) and with all three stars.
TEST_F(RestockRewardTest, ARestartedRunStartsOverFullWithThreeStars) {
    auto* bar = world->CreateObject("TimerBar")->AddComponent<engine::Slider>();
    // A quarter full, so the expected value of 1 can come only from the restart.
    bar->SetValue(0.25f);
    core->minigameSlider.Reset(bar);
    core->starsReached = 1;
    int heard = 0;
    core->onRestart.Add([&] { ++heard; });
    // The restart is called directly, without a launch before it.
    core->OnMinigameRestart();
    EXPECT_EQ(heard, 1);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    // The one star set above is gone: a restart begins with the full number, whatever the run
    // before had reached.
    EXPECT_EQ(core->starsReached, 3);
}

// One row of the table below: which of the two parts the reward has, and whether the star is then
// expected to change.
struct StarCase {
    std::string name;
    bool sprite, animator;
    bool swapped;
};

TEST_F(RestockRewardTest, AStarShowsTheRestockedItemOnlyWithBothItsSpriteAndItsAnimator) {
    auto* restockAnimator = world->CreateObject("RestockIcon")->AddComponent<engine::Animator>();
    auto* starAnimator = world->CreateObject("StarAnimator")->AddComponent<engine::Animator>();
    const std::vector<StarCase> cases = {
        {"both", true, true, true},
        {"sprite only", true, false, false},
        {"animator only", false, true, false},
        {"neither", false, false, false},
    };
    using Prepare = bool (TM_RestockReward::*)(Root::MinigamePopup*, engine::Image*&, engine::Animator*&);
    // Four cases for each of the three stars, twelve calls in all, so the stars cannot differ in
    // this rule.
    for (const StarCase& c : cases)
        for (Prepare prepare : {&TM_RestockReward::PrepareStar1, &TM_RestockReward::PrepareStar2, &TM_RestockReward::PrepareStar3}) {
            SCOPED_TRACE(c.name);
            reward->restockItemSprite = c.sprite ? kBottle : engine::Sprite{};
            reward->restockItemAnimator.Reset(c.animator ? restockAnimator : nullptr);
            // A new image for each call, because a successful swap changes its sprite for good.
            auto* image = world->CreateObject("Star")->AddComponent<engine::Image>();
            image->sprite = kStar;
            engine::Image* in = image;
            // Starts as the star's own animator. The call replaces it with the restock animator on
            // a swap and with null otherwise, so a caller must not expect its old value back.
            engine::Animator* out = starAnimator;
            // The popup argument is null here: preparing a star works on the image and animator
            // passed in.
            EXPECT_EQ((reward->*prepare)(nullptr, in, out), c.swapped);
            EXPECT_EQ(out, c.swapped ? restockAnimator : nullptr);
            EXPECT_EQ(image->sprite, c.swapped ? kBottle : kStar);
        }
}

// An empty sprite in a row means that the reward has nothing set for that layer.
struct PaintCase {
    std::string name;
    engine::Sprite icon, background, frame;
};

TEST_F(RestockRewardTest, ThePopupsStarRowShowsEachSetSpriteOnAllThreeStars) {
    const engine::Sprite original{"art/ui/minigame/star_original.png"};
    const std::vector<PaintCase> cases = {
        {"all three", kBottle, kCrate, kRing},
        {"icon only", kBottle, {}, {}},
        {"background and frame", {}, kCrate, kRing},
        {"none", {}, {}, {}},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new popup for each case, so sprites painted by an earlier case cannot count as a
        // result.
        engine::GameObject* object = world->CreateObject("MinigamePopup1024x768");
        auto* popup = object->AddComponent<Root::MinigamePopup>();
        // The lists hold pointers to the popup's own reference slots, so the loop below can fill
        // all nine and the checks can read them back in the same way.
        std::vector<engine::Weak<engine::Image>*> icons{&popup->star1Image, &popup->star2Image, &popup->star3Image};
        std::vector<engine::Weak<engine::Image>*> backgrounds{&popup->star1Background, &popup->star2Background,
                                                              &popup->star3Background};
        std::vector<engine::Weak<engine::Image>*> frames{&popup->star1Frame, &popup->star2Frame, &popup->star3Frame};
        for (auto* list : {&icons, &backgrounds, &frames})
            for (engine::Weak<engine::Image>* slot : *list) {
                auto* image = world->CreateObject("Image", object)->AddComponent<engine::Image>();
                // All nine images start with the same sprite, one that no case sets, so an
                // untouched image is easy to recognise.
                image->sprite = original;
                slot->Reset(image);
            }
        reward->restockItemSprite = c.icon;
        reward->restockItemBackground = c.background;
        reward->restockItemFrame = c.frame;
        reward->SetPopupSprites(popup);
        // An empty sprite must leave the image as it was. With only the icon set, the three icons
        // show the bottle while the three backgrounds and three frames keep the original.
        auto expect = [&](const std::vector<engine::Weak<engine::Image>*>& list, const engine::Sprite& set, const char* what) {
            for (engine::Weak<engine::Image>* slot : list)
                EXPECT_EQ(slot->Get()->sprite, set.Empty() ? original : set) << what;
        };
        expect(icons, c.icon, "icon");
        expect(backgrounds, c.background, "background");
        expect(frames, c.frame, "frame");
    }
    // A missing popup is accepted as well; the call only has to return.
    reward->SetPopupSprites(nullptr);
}

}  // namespace
