/*
 * Drives a single level button through a real world, animator and layout element, and checks what
 * Init and the later calls leave behind. The fixture builds a four-level story and profile first,
 * then the button, because Init receives only an id and a record and has to learn from the profile
 * which level is current. Clicks enter through the skinable button and come back as counts in the
 * fixture. Animation results need frames, so those tests step the world at 60 frames a second
 * before they read a state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Layout.h"
#include "progress/ProgressFixture.h"
#include "screens/ROOT_LevelButton.h"
#include "ui/SkinableButton.h"
#include "ui/SkinTypes.h"

namespace {

using Root::ButtonSkinType;

// A base level button on an object with a skinable button, the level button's state machine
// and a layout rectangle 100 wide, over a story of four workshop levels; "4_2" is current.
class LevelButtonTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        UseLevels({{"4_1", "1", "ep", "4_workshop"}, {"4_2", "2", "ep", "4_workshop"}, {"4_3", "3", "ep", "4_workshop"},
                   {"4_9d", "9", "ep", "4_workshop"}},
                  {{"4_workshop", "E", "workshop_gameplay"}});
        profile = StartProfile();
        profile->SetCurrentLevelWithoutLogic("4_2");
        MakeButton();
    }
    // A fresh button object: each case starts from the template's state.
    void MakeButton() {
        // Every call adds one more object to the same world and repoints the fixture's pointers at
        // it. The click counters are not reset here.
        engine::GameObject* o = world->CreateObject("LevelButton", nullptr, true);
        skinable = o->AddComponent<Root::SkinableButton>();
        animator = o->AddComponent<engine::Animator>();
        animator->SetController("level_button");
        layout = o->AddComponent<engine::LayoutElement>();
        // With a starting width of 100, the expected width is simply 100 times the scale, such as
        // 120 at scale 1.2.
        layout->preferredWidth = 100;
        button = o->AddComponent<Root::ROOT_LevelButton>();
        button->_layoutElement = layout;
    }
    Root::LevelData Data(bool unlocked, std::vector<int> stars = {-1, -1, -1}, bool animated = false) {
        Root::LevelData data;
        data.RootData().unlocked = unlocked;
        data.RootData().unlockAnimationPlayed = animated;
        data.RootData().stars = std::move(stars);
        return data;
    }
    void Init(const std::string& id, const Root::LevelData& data, int index = 3) {
        // The callbacks count into the fixture, so a case can compare counts before and after. The
        // 1.5f is the growth of the current level: 0.8 * 1.5 = 1.2.
        button->Init(id, data, index, [this] { ++clicks; }, [this] { ++scoreEnds; }, [] {}, 1.5f, 1.3f, "7", false);
    }
    std::string State() { return animator->GetCurrentStateInfo(0).name; }
    void Step() { world->Step(1.0f / 60); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::SkinableButton* skinable = nullptr;
    engine::Animator* animator = nullptr;
    engine::LayoutElement* layout = nullptr;
    Root::ROOT_LevelButton* button = nullptr;
    int clicks = 0, scoreEnds = 0;
};

TEST_F(LevelButtonTest, StatesOfALevelButton) {
    struct Case {
        std::string level;
        bool unlocked;
        ButtonSkinType skin;
        bool clickable;
        bool currentFlag;
        float scale;  // the default 0.8, grown by 1.5 for the current level
    };
    const std::vector<Case> cases = {
        {"4_2", true, ButtonSkinType::levelButtonCurrent, true, true, 1.2f},
        {"4_1", true, ButtonSkinType::levelButtonUnlocked, true, false, 0.8f},
        {"4_3", false, ButtonSkinType::none, false, false, 0.8f},  // no skin, no action: the mechanic adds the locked look
        {"4_9d", true, ButtonSkinType::DebugLevel, true, false, 0.8f},
    };
    for (const Case& c : cases) {
        MakeButton();
        // The counter runs on across the cases, so each one measures only its own press.
        const int before = clicks;
        Init(c.level, Data(c.unlocked));
        EXPECT_EQ(skinable->skinType, c.skin) << c.level;
        EXPECT_EQ(animator->GetBool("current"), c.currentFlag) << c.level;
        EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, c.scale) << c.level;
        EXPECT_FLOAT_EQ(layout->preferredWidth, 100 * c.scale) << c.level;
        // No label was assigned, so Init also has to cope with a number text and nowhere to show
        // it.
        EXPECT_EQ(button->levelNumberLabel.Get(), nullptr);
        skinable->Press();
        EXPECT_EQ(clicks - before, c.clickable ? 1 : 0) << c.level;
    }
}

TEST_F(LevelButtonTest, TheFirstButtonRestsOpenWithoutItsUnlockHavingPlayed) {
    // Index 0 opens whatever the flag says, while index 2 opens only when its unlock has already
    // played.
    const std::vector<std::tuple<int, bool, std::string>> cases = {
        // index, unlock animation played, state after a frame
        {0, false, "Open"}, {2, true, "Open"}, {2, false, "Idle"},
    };
    for (const auto& [index, animated, state] : cases) {
        // The cases share one animator. Without going back to the start, the Open state of an
        // earlier case could pass for the result of the Idle one.
        animator->Rebind();
        Init("4_1", Data(true, {-1, -1, -1}, animated), index);
        Step();
        EXPECT_EQ(State(), state) << index << " " << animated;
    }
}

TEST_F(LevelButtonTest, InitialisedAgainItCallsItsActionOncePerClick) {
    Init("4_1", Data(true));
    // The second Init has to replace the first binding. If it added one, the single press below
    // would count 2.
    Init("4_1", Data(true));
    skinable->Press();
    EXPECT_EQ(clicks, 1);
    // A locked re-initialisation leaves the bound action as it was.
    Init("4_3", Data(false));
    skinable->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(LevelButtonTest, ADoubleClickRunsTheActionOncePerClickAndNothingMore) {
    Init("4_1", Data(true));
    skinable->Press();
    skinable->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(LevelButtonTest, ScalesChangeTheLayoutWidthWithThem) {
    Init("4_1", Data(true));
    ASSERT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.8f);
    // The growth multiplies the present scale: 0.8 * 1.5 = 1.2, which takes the width from 100 to
    // 120.
    button->ChangeButtonScale(1.5f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().y, 1.2f);
    EXPECT_FLOAT_EQ(layout->preferredWidth, 120);
    // The value becomes the new scale rather than a factor (1.2 * 0.6 would give 0.72). The width
    // follows the ratio of new to old: 120 * 0.6 / 1.2 = 60.
    button->SetButtonScale(0.6f);  // relative to the scale it has
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(layout->preferredWidth, 60);
}

TEST_F(LevelButtonTest, TheUnlockRecordsItselfAndEndsWithItsCallbacksOnce) {
    Init("4_1", Data(true));
    std::vector<std::string> order;
    // Both callbacks write to one list, so the order they run in is checked as well as their
    // number.
    button->_onUnlockAnimationEnd = [&] { order.push_back("own end"); };
    button->HandleUnlock([&] { order.push_back("callback"); });
    // The record is already written before any frame has run, so it does not depend on the clip
    // reaching its end.
    EXPECT_TRUE(profile->GetLevelData("4_1")->unlockAnimationPlayed);
    Step();
    EXPECT_EQ(State(), "Unlock");
    EXPECT_TRUE(order.empty());
    // The limit of 60 frames, one simulated second, ends the loop even if the event never arrives;
    // the comparison below then fails instead of the test hanging.
    for (int i = 0; i < 60 && order.empty(); ++i) Step();  // the clip's end event
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "own end"}));
    // A further end event finds both callbacks used up, so the list stays at two entries.
    button->OnUnlockAnimationEnd();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(LevelButtonTest, WithoutAClipTheUnlockEndsAtOnce) {
    // This object gets no animator, so no end event can come. HandleUnlock has to run the callback
    // itself, which is why no frame is stepped before the check.
    auto* bare = world->CreateObject("BareButton", nullptr, true)->AddComponent<Root::ROOT_LevelButton>();
    bare->Init("4_1", Data(true), 1, [] {}, [] {}, [] {}, 1, 1, "1", false);
    int ends = 0;
    bare->HandleUnlock([&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(profile->GetLevelData("4_1")->unlockAnimationPlayed);
}

TEST_F(LevelButtonTest, AThrowingScoreEndIsLoggedAndTheButtonStillLeavesItsScore) {
    Init("4_1", Data(true));
    int calls = 0;
    button->_onScoreAnimationEnd = [&] {
        ++calls;
        throw std::runtime_error("score end failed");
    };
    // With an argument the call sets the flag; without one it reads it.
    button->PlayingScoreAnimaton(true);
    button->OnScoreAnimationEnd();
    EXPECT_FALSE(button->PlayingScoreAnimaton());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().message, "score end failed");
    button->OnScoreAnimationEnd();  // kept: it runs again
    EXPECT_EQ(calls, 2);
    // This callback returns normally, so the first call takes the count from 2 to 3 and the second
    // finds nothing to run.
    button->_onScoreAnimationEnd = [&] { ++calls; };
    button->OnScoreAnimationEnd();
    button->OnScoreAnimationEnd();  // cleared after it ran
    EXPECT_EQ(calls, 3);
}

TEST_F(LevelButtonTest, UnlockedNeedsAnActiveObjectAndAnInteractableButton) {
    Init("4_1", Data(true));
    EXPECT_TRUE(button->Unlocked());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Unlocked());
    // Interactable is restored first, so the last check can fail only because of the inactive
    // object.
    button->SetInteractable(true);
    button->GetGameObject().SetActive(false);
    EXPECT_FALSE(button->Unlocked());
}

}  // namespace
