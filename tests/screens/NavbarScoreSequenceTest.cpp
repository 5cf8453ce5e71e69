/*
 * Plays through what the navbar does after a level: the played level's button runs its score clip,
 * then the next level's button unlocks, turning the page first when that button is on another one.
 * Refresh picks the button whose score is due, Open starts the clip, and its end leads to
 * OnScoreAnimationEnd; some tests call that method directly to skip the clip. The fixture collects
 * score-end and page-change events in one list, so their order can be compared. Tests with a table
 * of cases rebuild the fixture between rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavbarFixture.h"
#include "core/ROOT_EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "mechanics/example/E_LevelButton.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace {

using navbar_test::NavbarFixture;

// Page 0 holds 4_1..4_3, page 1 holds 4_4 and 4_5; the player has just played a level.
class NavbarScoreSequence : public NavbarFixture {
protected:
    void SetUp() override {
        // Fresh runs SetUp again on the same fixture object, so events of the previous case would
        // otherwise remain in the list.
        events.clear();
        NavbarFixture::SetUp();
        Build({{"ep_1", {"4_1", "4_2", "4_3"}}, {"ep_1", {"4_4", "4_5"}}});
        // Page 0 is unlocked with its animations counted as played; 4_4 and 4_5 stay locked until
        // a test opens them.
        for (const char* id : {"4_1", "4_2", "4_3"}) Unlock(id);
        navbar->fromGameplay = true;
        hub->NavbarScoreAnimationEnd.Add([this](const std::string& id) { events.push_back("score end " + id); });
        snap->onPageChange.Add([this](int page) { events.push_back("page " + std::to_string(page)); });
    }
    // The played level earned a star; the next one is open but its unlock never played.
    void Played(const std::string& level, const std::string& next) {
        // A star value of -1 means not earned, while 0 and above counts as earned, so this record
        // lights the first and third star.
        Record(level).stars = {1, -1, 0};
        if (!next.empty()) Unlock(next, false);
        profile->LastPlayedLevel(level);
    }
    bool InState(const std::string& id, const std::string& state) {
        return Button(id)->_animator->GetCurrentStateInfo(0).IsName(state);
    }
    // Every case after the first starts from a fresh world.
    template <class C>
    void Fresh(const C& c, const std::vector<C>& cases) {
        // The addresses are compared, so the loops must hand over a reference to the vector's own
        // element. The first case uses the world that the test framework has already set up.
        if (&c == &cases.front()) return;
        TearDown();
        SetUp();
    }
    std::vector<std::string> events;
};

// In the first case both levels are on page 0, so no page event comes. In the second, 4_3 closes
// page 0 and 4_4 opens page 1, so the page turns before the score end is announced.
TEST_F(NavbarScoreSequence, ScoreThenUnlockThenPageTurn) {
    struct Case {
        std::string level, next;
        int finalPage;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"4_2", "4_3", 0, {"score end 4_2"}},
        {"4_3", "4_4", 1, {"page 1", "score end 4_3"}},
    };
    for (const Case& c : cases) {
        Fresh(c, cases);
        Played(c.level, c.next);
        navbar->Refresh(false);
        ASSERT_EQ(navbar->_levelButtonToPlayScore.Get(), Button(c.level)) << c.level;
        const float speed = snap->transitionSpeed;
        navbar->Open("4_workshop", {}, "4_workshop", c.level, c.next, true);
        // Open takes the waiting button and clears the reference, so the same score is not started
        // a second time.
        EXPECT_EQ(navbar->_levelButtonToPlayScore.Get(), nullptr);
        EXPECT_TRUE(Button(c.level)->PlayingScoreAnimaton()) << c.level;
        // The next level's button waits, locked-looking, for the score to end.
        EXPECT_TRUE(Button(c.next)->GetGameObject().Find("Visual/Lock")->ActiveSelf()) << c.level;
        Step(2);
        EXPECT_TRUE(navbar->IsOpen()) << c.level;
        // Opening must leave the scroll speed as it was.
        EXPECT_FLOAT_EQ(snap->transitionSpeed, speed) << c.level;
        EXPECT_TRUE(events.empty()) << c.level;
        // A click while the score plays is ignored.
        Click(c.level);
        EXPECT_TRUE(navbar->briefings.empty()) << c.level;

        Step(90);  // the score clip ends (1.3 s) and the unlock starts
        EXPECT_FALSE(Button(c.level)->PlayingScoreAnimaton()) << c.level;
        EXPECT_TRUE(navbar->ScoreAnimated()) << c.level;
        // The record is marked when the unlock starts, not when it ends: the animator is still in
        // the Unlock state on the next line.
        EXPECT_TRUE(Record(c.next).unlockAnimationPlayed) << c.level;
        EXPECT_TRUE(InState(c.next, "Unlock")) << c.level;
        EXPECT_EQ(events, c.events) << c.level;
        Step(60);  // the unlock clip ends
        EXPECT_TRUE(InState(c.next, "Open")) << c.level;
        EXPECT_FALSE(Button(c.next)->GetGameObject().Find("Visual/Lock")->ActiveSelf()) << c.level;
        EXPECT_EQ(snap->CurrentPage(), c.finalPage) << c.level;
        EXPECT_EQ(events, c.events) << c.level;  // the second page request changed nothing
        // The played level shows the stars it earned.
        auto* played = dynamic_cast<Example::E_LevelButton*>(Button(c.level));
        ASSERT_NE(played, nullptr);
        // The record {1, -1, 0} shows as on, off, on.
        EXPECT_TRUE(played->starImages[0]->GetGameObject().ActiveSelf());
        EXPECT_FALSE(played->starImages[1]->GetGameObject().ActiveSelf());
        EXPECT_TRUE(played->starImages[2]->GetGameObject().ActiveSelf());
        Click(c.next);
        EXPECT_EQ(navbar->briefings.size(), 1u) << c.level;
    }
}

// The first row meets all conditions and each later row breaks exactly one of them, so a failing
// row points at the condition that was missed.
TEST_F(NavbarScoreSequence, TheScoreWaitsOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        bool lastPlayed, star, alreadyAnimated, fromGameplay, launcher, waits;
    };
    const std::vector<Case> cases = {
        {"all", true, true, false, true, true, true},
        {"other level played", false, true, false, true, true, false},
        {"no star", true, false, false, true, true, false},
        {"score animated", true, true, true, true, true, false},
        {"not from gameplay", true, true, false, false, true, false},
        {"launcher says no", true, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        Fresh(c, cases);
        // An earned star is written as 0, the lowest value that counts, so a check for values
        // above 0 would fail here.
        Record("4_2").stars = {c.star ? 0 : -1, -1, -1};
        profile->LastPlayedLevel(c.lastPlayed ? "4_2" : "4_1");
        navbar->ScoreAnimated(c.alreadyAnimated);
        navbar->fromGameplay = c.fromGameplay;
        navbar->launcherAllowsScore = c.launcher;
        navbar->Refresh(false);
        // This asks only about 4_2; a different button waiting counts as "does not wait".
        EXPECT_EQ(navbar->_levelButtonToPlayScore.Get() == Button("4_2"), c.waits) << c.name;
    }
}

TEST_F(NavbarScoreSequence, AfterTheGamesLastLevelTheScoreEndOnlyMarksAndTells) {
    for (const char* id : {"4_4", "4_5"}) Unlock(id);
    Played("4_5", "");
    navbar->Refresh(false);
    navbar->OnScoreAnimationEnd("4_5");
    EXPECT_TRUE(navbar->ScoreAnimated());
    // The list holds the score end alone, so no page was requested either.
    EXPECT_EQ(events, std::vector<std::string>{"score end 4_5"});
    for (const auto& [id, button] : navbar->levelButtons) EXPECT_FALSE(InState(id, "Unlock")) << id;
}

TEST_F(NavbarScoreSequence, ACompletedNextLevelIsNotUnlockedAgain) {
    Played("4_2", "4_3");
    Record("4_3").completed = true;
    navbar->Refresh(false);
    navbar->OnScoreAnimationEnd("4_2");
    // The unlock was still waiting, yet completion wins: the clip is skipped and the record is not
    // marked.
    EXPECT_FALSE(Record("4_3").unlockAnimationPlayed);
}

TEST_F(NavbarScoreSequence, ShowingTheBarOutsideGameplayPlaysTheUnlocksThatWait) {
    const std::vector<std::pair<bool, bool>> cases = {{false, true}, {true, false}};  // from gameplay, unlock plays
    for (const auto& c : cases) {
        Fresh(c, cases);
        const auto& [fromGameplay, plays] = c;
        Unlock("4_4", false);
        navbar->fromGameplay = fromGameplay;
        navbar->Refresh(false);
        // The shown hook is called directly, without the open clip that the next test relies on.
        navbar->OnPopupShow();
        Step();
        EXPECT_EQ(Record("4_4").unlockAnimationPlayed, plays) << fromGameplay;
        EXPECT_EQ(InState("4_4", "Unlock"), plays) << fromGameplay;
        // 4_2 is open as well, but its unlock counts as played since SetUp, so it must not run
        // again.
        EXPECT_FALSE(InState("4_2", "Unlock")) << fromGameplay;
    }
}

TEST_F(NavbarScoreSequence, OpeningTheBarOnTheMapPlaysTheUnlocksThatWait) {
    // Its open clip reports the popup shown.
    Unlock("4_4", false);
    navbar->Refresh(false);
    navbar->fromGameplay = false;
    navbar->Open("4_workshop", {}, "", "", "", true);
    Step(2);
    EXPECT_TRUE(navbar->IsOpen());
    // IsOpen is already true here, but the unlock waits until the popup is reported shown, which
    // falls within the next 30 steps.
    EXPECT_FALSE(Record("4_4").unlockAnimationPlayed);
    Step(30);
    EXPECT_TRUE(Record("4_4").unlockAnimationPlayed);
    EXPECT_TRUE(InState("4_4", "Unlock"));
}

TEST_F(NavbarScoreSequence, TheScoreEndLiftsTheBoosterInputBlockOnce) {
    auto* ui = world->CreateObject("UIManager")->AddComponent<Root::ROOT_UIManager>();
    auto* blocker = world->CreateObject("ButtonBlocker", nullptr, true)->AddComponent<Root::ROOT_ButtonBlocker>();
    ui->buttonBlocker = blocker;
    navbar->Refresh(false);
    // With the flag off the blocker stays up; with it on, the score end hides the blocker and
    // clears the flag, so a later score end leaves a new block alone.
    for (bool blocked : {false, true}) {
        // The cast selects the overload that takes a Button pointer.
        blocker->Show(static_cast<engine::Button*>(nullptr));
        ASSERT_TRUE(blocker->blockerShown);
        navbar->onBoosterUnlockInputBlock = blocked;
        navbar->OnScoreAnimationEnd("4_1");
        EXPECT_EQ(blocker->blockerShown, !blocked) << blocked;
        EXPECT_FALSE(navbar->onBoosterUnlockInputBlock);
    }
}

TEST_F(NavbarScoreSequence, AButtonFlaggedAsTheNextLevelIsNotUnlocked) {
    Unlock("4_4", false);
    navbar->Refresh(false);
    Button("4_4")->IsNextLevel = true;
    navbar->UnlockLevel("4_4");
    // The skipped unlock is not recorded as played, so the same call can still run it once the
    // flag is off.
    EXPECT_FALSE(Record("4_4").unlockAnimationPlayed);
    Button("4_4")->IsNextLevel = false;
    navbar->UnlockLevel("4_4");
    EXPECT_TRUE(Record("4_4").unlockAnimationPlayed);
}

}  // namespace
