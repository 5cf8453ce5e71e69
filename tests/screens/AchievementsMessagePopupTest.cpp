// The unlock notice: every announced unlock is shown, one at a time and in order, each with
// the title and opening it was announced with; it never pauses the game nor takes the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "progress/IAchievementNotice.h"
#include "screens/AchievementScreensFixture.h"
#include "screens/AchievementsMessagePopup.h"
#include "screens/ROOT_SummaryPopup.h"

namespace {

using achievement_test::FakeAchievement;
using Root::AchievementsMessagePopup;
using Root::IAchievementNotice;

class AchievementsMessagePopupTest : public achievement_test::AchievementScreensFixture {
protected:
    void SetUp() override {
        AchievementScreensFixture::SetUp();
        notice = AddPopup<AchievementsMessagePopup>("AchievementsMessagePopup");
        notice->achievementRow.Reset(MakeRow(&notice->GetGameObject(), "Row"));
        ui->achievementsMessagePopup.Reset(notice);
        world.Step(0.02f);
        notice->Init();
    }
    // The level's summary, known to the UI manager as the game's own.
    Root::ROOT_SummaryPopup* AddSummary() {
        auto* summary = AddPopup<Root::ROOT_SummaryPopup>("SummaryPopup");
        ui->summaryPopup.Reset(summary);
        summary->Init();
        return summary;
    }
    // Steps until the shown notice has been up for its whole time.
    void LetOneNoticePass() { Steps(static_cast<int>(notice->showSeconds / 0.02f) + 2); }

    AchievementsMessagePopup* notice = nullptr;
};

TEST_F(AchievementsMessagePopupTest, TheNoticeOfTheLoadedScenesIsTheOne) { EXPECT_EQ(Root::Reach<IAchievementNotice>(), notice); }

TEST_F(AchievementsMessagePopupTest, UnlocksShowOneAfterTheOtherInTheirOrder) {
    FakeAchievement& first = MakeAchievement("first", {1}, 1);
    FakeAchievement& second = MakeAchievement("second", {1}, 1);
    FakeAchievement& third = MakeAchievement("third", {1}, 1);
    for (FakeAchievement* a : {&first, &second, &third}) notice->Announce(*a, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    ASSERT_TRUE(notice->IsOpen());
    EXPECT_EQ(notice->Shown(), &first);
    EXPECT_EQ(notice->QueuedCount(), 2u) << "the others wait";
    EXPECT_EQ(ui->OpenedPopupsCount(), 1) << "listed once";
    std::vector<std::string> shown;
    for (int i = 0; i < 4 && notice->Shown(); ++i) {
        shown.push_back(notice->Shown()->Title());
        EXPECT_EQ(notice->achievementRow->title->text, "Achievement unlocked!");
        LetOneNoticePass();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_EQ(notice->QueuedCount(), 0u);
    EXPECT_EQ(ui->OpenedPopupsCount(), 0);
}

// An unlock while a notice shows waits for that one to close.
TEST_F(AchievementsMessagePopupTest, AnUnlockDuringANoticeWaitsForIt) {
    FakeAchievement& first = MakeAchievement("first", {1}, 1);
    FakeAchievement& later = MakeAchievement("later", {1}, 1);
    notice->Announce(first, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    Steps(50);
    notice->Announce(later, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    EXPECT_EQ(notice->Shown(), &first);
    notice->Open();  // asked again while showing: nothing changes
    EXPECT_EQ(notice->Shown(), &first);
    EXPECT_EQ(notice->QueuedCount(), 1u);
    Steps(80);
    EXPECT_EQ(notice->Shown(), &later);
}

// A story notice queued behind an ordinary one keeps its own title and plain opening.
TEST_F(AchievementsMessagePopupTest, EachNoticeKeepsItsTitleAndOpening) {
    FakeAchievement& ordinary = MakeAchievement("ordinary", {1}, 1);
    FakeAchievement& story = MakeAchievement("story", {1}, 1);
    notice->Announce(ordinary, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    notice->Announce(story, IAchievementNotice::STORY_TITLE_KEY, false);
    EXPECT_TRUE(notice->ShowOnTop());
    EXPECT_EQ(notice->CurrentRowPopupTitle(), "Achievement unlocked!");
    LetOneNoticePass();
    ASSERT_EQ(notice->Shown(), &story);
    EXPECT_FALSE(notice->ShowOnTop());
    EXPECT_EQ(notice->CurrentRowPopupTitle(), "New story poster!");
    EXPECT_EQ(notice->achievementRow->title->text, "New story poster!");
}

TEST_F(AchievementsMessagePopupTest, TheRowShowsTheUnlockedStage) {
    FakeAchievement& achievement = MakeAchievement("a", {1, 3}, 3);
    notice->Announce(achievement, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    EXPECT_EQ(notice->achievementRow->ShownAchievement(), &achievement);
    EXPECT_EQ(notice->achievementRow->progressText->text, "3 / 3");
    EXPECT_EQ(notice->achievementRow->description->text, "Finish a level");
    EXPECT_EQ(notice->achievementRow->currentStageIcon->color, engine::Color::White());
}

// The notice neither pauses nor dims, and the back key passes it to the popup below.
TEST_F(AchievementsMessagePopupTest, TheBackKeyGoesToThePopupBelow) {
    auto* below = AddPopup<frontend_test::CountingPopup>("Below");
    world.Step(0.02f);
    below->Init();
    below->Open();
    FakeAchievement& achievement = MakeAchievement("a", {1}, 1);
    notice->Announce(achievement, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    EXPECT_FALSE(notice->pauseGame);
    EXPECT_FALSE(notice->showPopupDim);
    bool handled = false;
    notice->Escape(handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(ui->TryHandlingEscapeByOpenedPopups());
    EXPECT_FALSE(below->IsOpen() && !below->IsClosing()) << "the popup below took the key";
    EXPECT_TRUE(notice->IsOpen());
}

TEST_F(AchievementsMessagePopupTest, NothingQueuedNothingShown) {
    notice->Open();
    notice->Open(false);
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_EQ(ui->OpenedPopupsCount(), 0);
}

// An achievement gone with its scene before its turn is skipped.
TEST_F(AchievementsMessagePopupTest, AGoneAchievementIsSkipped) {
    FakeAchievement& first = MakeAchievement("first", {1}, 1);
    engine::GameObject* other = Object("Other");
    FakeAchievement* gone = &other->AddComponent<FakeAchievement>()->Set("gone", {1}, 1);
    FakeAchievement& last = MakeAchievement("last", {1}, 1);
    for (FakeAchievement* a : {&first, gone, &last}) notice->Announce(*a, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    world.Destroy(other);
    LetOneNoticePass();
    EXPECT_EQ(notice->Shown(), &last);
}

}  // namespace

namespace {

// An unlock while the level's summary is up waits for it: the notice would cover the summary's
// banner and stars. Once the summary closes the waiting notices come in their order.
TEST_F(AchievementsMessagePopupTest, UnlocksDuringTheSummaryWaitForItToClose) {
    Root::ROOT_SummaryPopup* summary = AddSummary();
    summary->Open();
    ASSERT_TRUE(summary->IsOpen());
    FakeAchievement& first = MakeAchievement("first", {1}, 1);
    FakeAchievement& second = MakeAchievement("second", {1}, 1);
    notice->Announce(first, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    notice->Announce(second, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    Steps(10);
    EXPECT_FALSE(notice->IsOpen());
    EXPECT_EQ(notice->QueuedCount(), 2u);
    summary->Close();
    ASSERT_TRUE(notice->IsOpen());
    EXPECT_EQ(notice->Shown(), &first);
    LetOneNoticePass();
    EXPECT_EQ(notice->Shown(), &second);
}

// A notice already up when the summary opens would stay over its banner: it goes at once and
// comes back whole, before the ones that waited behind it, once the summary has closed.
TEST_F(AchievementsMessagePopupTest, ANoticeUpWhenTheSummaryOpensStepsAsideAndComesBackFirst) {
    Root::ROOT_SummaryPopup* summary = AddSummary();
    FakeAchievement& first = MakeAchievement("first", {1}, 1);
    FakeAchievement& second = MakeAchievement("second", {1}, 1);
    notice->Announce(first, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    notice->Announce(second, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    Steps(2);
    ASSERT_TRUE(notice->IsOpen());
    ASSERT_EQ(notice->Shown(), &first);
    summary->Open();
    ASSERT_TRUE(summary->IsOpen());
    Steps(10);
    EXPECT_FALSE(notice->IsOpen()) << "the notice stayed over the summary";
    EXPECT_EQ(notice->QueuedCount(), 2u);
    summary->Close();
    ASSERT_TRUE(notice->IsOpen());
    EXPECT_EQ(notice->Shown(), &first);
    LetOneNoticePass();
    EXPECT_EQ(notice->Shown(), &second);
    // Another popup opening leaves the notice where it is.
    auto* other = AddPopup<frontend_test::CountingPopup>("OtherPopup");
    world.Step(0.02f);
    other->Init();
    other->Open();
    EXPECT_TRUE(notice->IsOpen());
    EXPECT_EQ(notice->Shown(), &second);
}

// One who heard the summary open may have closed it already (the autoplay does), and its close
// was told before the notice heard of the show: the notice stays, or nothing would bring it back.
TEST_F(AchievementsMessagePopupTest, ASummaryClosedBeforeTheNoticeHearsItOpenLeavesTheNoticeUp) {
    Root::ROOT_SummaryPopup* summary = AddSummary();
    FakeAchievement& first = MakeAchievement("first", {1}, 1);
    notice->Announce(first, IAchievementNotice::UNLOCKED_TITLE_KEY, true);
    Steps(2);
    ASSERT_TRUE(notice->IsOpen());
    auto* hub = Root::Reach<Root::ROOT_EventManager>();
    ASSERT_NE(hub, nullptr);
    hub->OnPopupShow(summary);  // the show heard late, by a summary that is closed again
    EXPECT_TRUE(notice->IsOpen());
    EXPECT_EQ(notice->Shown(), &first);
    EXPECT_EQ(notice->QueuedCount(), 0u);
}

}  // namespace

// Where the notice stands, on a 1280 x 720 screen (y up) for a notice of 800 x 160 whose own
// place is at the top, centred: it keeps that place when it covers nothing that must stay
// clear, else takes the first clear place toward the middle, else the one that covers least.
TEST(NoticePlacement, TheNoticeTakesTheFirstPlaceClearOfTheHudAndPanels) {
    const engine::Rect screen{0, 0, 1280, 720};
    const engine::Vec2 size{800, 160};
    const engine::Vec2 top{640, 620};
    struct Case {
        const char* label;
        engine::Vec2 preferred;
        std::vector<engine::Rect> keepClear;
        engine::Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"nothing to keep clear", top, {}, top},
        {"a HUD bar at the bottom is not in the way", top, {{0, 0, 1280, 110}}, top},
        {"a panel at the top left: aside in its own row", top, {{200, 560, 200, 160}}, {880, 620}},
        {"a wide panel at the top: down, a quarter of its height a row, until clear", top, {{40, 480, 520, 150}}, {640, 380}},
        {"a notice at the bottom over the HUD bar moves up", {640, 100}, {{0, 0, 1280, 110}}, {640, 220}},
        {"nothing clear: the place covering least", top, {{0, 0, 450, 720}, {1100, 0, 180, 720}}, {880, 620}},
        {"covered wherever it goes, equally: its own place", top, {screen}, top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::Vec2 got = AchievementsMessagePopup::ChooseCentre(screen, size, c.preferred, c.keepClear);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

// The same screen and notice with guests' bubbles and floating labels about: the notice keeps
// off them too where the band the HUD leaves it has room (the least move from its own place,
// beside them with a sliver of air: a fiftieth of its height), and where it has none it stays
// where the HUD alone would put it rather than go deep into the play.
TEST(NoticePlacement, TheNoticeKeepsOffBubblesAndLabelsWhereTheTopBandHasRoom) {
    const engine::Rect screen{0, 0, 1280, 720};
    const engine::Vec2 size{800, 160};
    const engine::Vec2 top{640, 620};
    const float air = 160.0f / 50;
    const engine::Rect hudTopLeft{0, 560, 300, 160};
    struct Case {
        const char* label;
        std::vector<engine::Rect> keepClear, avoid;
        engine::Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"nothing about", {}, {}, top},
        {"a bubble below the band is not in the way", {}, {{500, 300, 150, 120}}, top},
        {"a bubble under its right end: it steps left, just clear", {}, {{900, 560, 120, 100}}, {900 - air - 400, 620}},
        {"a bubble under its left end: it steps right, just clear", {}, {{250, 560, 120, 100}}, {370 + air + 400, 620}},
        {"the HUD sends it right onto a bubble: it stands between them, nearest its own place",
         {hudTopLeft},
         {{1150, 540, 100, 120}},
         {300 + air + 400, 620}},
        {"a label across the band leaves no room: where the HUD alone puts it", {hudTopLeft}, {{500, 550, 700, 100}}, {880, 620}},
        {"a bubble in the middle of a band as narrow as the notice: it stays", {}, {{600, 560, 80, 100}}, top},
        {"a bubble whose top reaches into it: it rises just clear", {}, {{200, 400, 1000, 150}}, {640, 550 + air + 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::Vec2 got = AchievementsMessagePopup::ChooseCentre(screen, size, top, c.keepClear, c.avoid);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
        // Whatever it chooses, it never trades the HUD for a bubble.
        for (const engine::Rect& hud : c.keepClear)
            EXPECT_FALSE(got.x + size.x / 2 > hud.xMin() && got.x - size.x / 2 < hud.xMax() && got.y + size.y / 2 > hud.yMin() &&
                         got.y - size.y / 2 < hud.yMax());
    }
}
