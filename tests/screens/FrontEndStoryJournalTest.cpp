// The story journal: which rows it builds, what each row shows per watched state, and what a
// click replays (with the launcher's skip flags and standalone mark).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"
#include "screens/FrontEndFixture.h"
#include "screens/ROOT_IntroStoryJournalRow.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_OutroStoryJournalRow.h"
#include "screens/ROOT_StoryJournalRow.h"
#include "ui/ConfirmationPopup.h"
#include "ui/SelectableButton.h"
#include "ui/SkinableImage.h"

namespace {

using Root::ROOT_StoryJournalRow;
using Skips = Root::ILevelLauncher::Skips;

// Builds the journal with its three row templates, three levels, a profile and a confirmation
// popup for locked clicks. Tests set the level and slot states first and open the journal after,
// because the rows are built on opening and dropped after closing.
class StoryJournal : public frontend_test::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        // Titles are put together from these words and a number: "Part" + 1 gives "Part 1", and
        // "Play level" + 1 + "to unlock" gives "Play level 1 to unlock".
        lang->Translations({{"ui_storyJournal_part", "Part"},
                            {"ui_storyJournal_Playlevel", "Play level"},
                            {"ui_storyJournal_PlaylevelML", "Explore"},
                            {"ui_storyJournal_toUnlock", "to unlock"},
                            {"ui_game_intro", "Prologue"},
                            {"ui_game_intro_locked", "Prologue (locked)"},
                            {"ui_game_outro", "Epilogue"},
                            {"ui_game_outro_locked", "Epilogue (locked)"},
                            {"ui_navbar_locked_header", "Locked"},
                            {"ui_navbar_locked", "Play on to see it"},
                            {"ui_ok", "OK"}});
        journal_ = AddPopup<TimeManagement::TM_StoryJournalPopup>("StoryJournalPopup");
        engine::GameObject* popup = &journal_->GetGameObject();
        engine::GameObject* rows = Object("Rows", popup);
        rows->AddComponent<engine::RectTransform>();
        journal_->layoutGroup.Reset(rows->AddComponent<engine::VerticalLayoutGroup>());
        engine::GameObject* templates = Object("Templates", popup, false);
        journal_->rowTemplate.Reset(MakeRow<ROOT_StoryJournalRow>(templates, "LevelRow"));
        journal_->introRowTemplate.Reset(MakeRow<Root::ROOT_IntroStoryJournalRow>(templates, "IntroRow"));
        journal_->outroRowTemplate.Reset(MakeRow<Root::ROOT_OutroStoryJournalRow>(templates, "OutroRow"));
        confirmation_ = AddPopup<Root::ConfirmationPopup>("ConfirmationPopup");
        // A click on a locked cutscene finds the confirmation popup through the ui object. Without
        // this line the popup would exist but the journal could not reach it there.
        ui->confirmationPopup.Reset(confirmation_);
        UseLevels(3);
        UseProfile("Mia");
        world.Step(0.02f);
        journal_->Init();
        confirmation_->Init();
    }
    // Makes a full row for any of the three row classes, with both buttons even for the game rows,
    // which hide the one they do not use. The labels and lock icons are plain objects, because a
    // row shows them by switching the object on or off; the eye icons are components that are
    // enabled or disabled instead.
    template <class Row>
    Row* MakeRow(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = Object(name, parent);
        object->AddComponent<engine::RectTransform>();
        Row* row = object->AddComponent<Row>();
        engine::GameObject* buttons = Object("Buttons", object);
        buttons->AddComponent<engine::RectTransform>();
        buttons->AddComponent<Root::SelectableButton>();
        row->_buttonsParent.Reset(buttons->GetRectTransform());
        row->introButton.Reset(AddButton(buttons, "IntroButton"));
        row->outroButton.Reset(AddButton(buttons, "OutroButton"));
        row->introButtonText.Reset(Object("IntroLabel", buttons));
        row->outroButtonText.Reset(Object("OutroLabel", buttons));
        row->introLockedIcon.Reset(Object("IntroLock", buttons));
        row->outroLockedIcon.Reset(Object("OutroLock", buttons));
        row->introEyeIcon.Reset(Object("IntroEye", buttons)->AddComponent<Root::SkinableImage>());
        row->outroEyeIcon.Reset(Object("OutroEye", buttons)->AddComponent<Root::SkinableImage>());
        row->levelNumberText.Reset(AddText(object, "Title"));
        return row;
    }
    // Unlocked and completed are separate from the watched values, so a test can build mixed
    // states such as an outro already skipped on a level that is not completed. A failed ASSERT_NE
    // leaves this helper only, and the calling test goes on.
    void SetLevel(const std::string& id, bool unlocked, bool completed, int intro, int outro) {
        Root::ROOT_LevelData* record = profile->GetLevelData(id);
        ASSERT_NE(record, nullptr) << id;
        record->unlocked = unlocked;
        record->completed = completed;
        record->introWatched = intro;
        record->outroWatched = outro;
    }
    // Turns the journal's references into plain pointers for the checks. They last no longer than
    // the rows, so fetch them again after each Open and do not use them after Close.
    std::vector<ROOT_StoryJournalRow*> Rows() const {
        std::vector<ROOT_StoryJournalRow*> rows;
        for (const auto& row : journal_->Rows()) rows.push_back(row.Get());
        return rows;
    }
    // Asks for the object's own flag, so the answer does not depend on whether a parent is active.
    static bool Shown(const engine::Weak<engine::GameObject>& o) { return o->ActiveSelf(); }

    TimeManagement::TM_StoryJournalPopup* journal_ = nullptr;
    Root::ConfirmationPopup* confirmation_ = nullptr;
};

TEST_F(StoryJournal, RowsAreTheGameIntroEveryLevelOfTheSlotAndTheGameOutro) {
    struct Case {
        bool intro, outro;
        std::vector<std::string> numbers;
    };
    // With three levels the prologue takes number 0 and the epilogue the number after the last
    // level, 3 + 1 = 4. Leaving out the prologue does not shift the levels, which still start at
    // 1.
    const std::vector<Case> cases = {
        {true, true, {"0", "1", "2", "3", "4"}},
        {false, true, {"1", "2", "3", "4"}},
        {true, false, {"0", "1", "2", "3"}},
        {false, false, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.intro) + std::to_string(c.outro));
        app->gameIntro = c.intro;
        app->gameOutro = c.outro;
        // Set to true so that the check after opening proves that Open clears a mark left over
        // from an earlier replay.
        launcher->standalone = true;
        journal_->Open("");
        EXPECT_FALSE(launcher->standalone);
        std::vector<std::string> numbers;
        for (ROOT_StoryJournalRow* row : Rows()) numbers.push_back(row->LevelNumber());
        EXPECT_EQ(numbers, c.numbers);
        // The prologue pushes the first level from index 0 to index 1.
        EXPECT_EQ(Rows()[c.intro ? 1 : 0]->LevelName(), "1_1");
        EXPECT_NE(journal_->GetStartSelectableObject(), nullptr);
        journal_->Close();
        // The world takes a step after Close before the rows are expected to be gone, both from
        // the journal's list and from the layout. Rows left there would mix with those of the next
        // case.
        world.Step(0.02f);
        EXPECT_TRUE(journal_->Rows().empty());
        EXPECT_TRUE(journal_->layoutGroup->GetGameObject().Children().empty());
    }
}

TEST_F(StoryJournal, AnEpisodeListsOnlyItsNavbarLevelsWithoutTheGameRows) {
    // The list the app will hand out for an episode; askedEpisode below shows which episode the
    // journal asked for.
    app->episodeLevels = {"1_2", "1_3"};
    journal_->Open("episode_2");
    EXPECT_EQ(app->askedEpisode, "episode_2");
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0]->LevelName(), "1_2");
    // Rows are numbered by their place in the list, so level 1_2 is number 1 here. The game intro
    // and outro are not switched off in this test, yet only the two level rows appear.
    EXPECT_EQ(Rows()[0]->LevelNumber(), "1");
    EXPECT_EQ(Rows()[1]->LevelName(), "1_3");
}

TEST_F(StoryJournal, ALevelRowShowsItsWatchedState) {
    struct Case {
        const char* label;
        bool unlocked, completed, ml;
        int intro, outro;
        const char* title;
        bool introOpen, outroOpen, introEye, outroEye, outroButton;
    };
    // The title follows the unlocked flag, and an eye needs the value 2. The intro opens on an
    // unlocked level from value 1 on; in "seen but locked again" it is shut although its eye
    // stays. The outro also needs the level completed: with the outro skipped it is shut while
    // completed is false and open once it is true. Mystery rows hide the outro button altogether.
    const std::vector<Case> cases = {
        {"fresh", false, false, false, 0, 0, "Play level 1 to unlock", false, false, false, false, true},
        {"fresh mystery", false, false, true, 0, 0, "Explore 1 to unlock", false, false, false, false, false},
        {"intro skipped", true, false, false, 1, 0, "Part 1", true, false, false, false, true},
        {"intro watched", true, false, false, 2, 0, "Part 1", true, false, true, false, true},
        {"seen but locked again", false, false, false, 2, 0, "Play level 1 to unlock", false, false, true, false, true},
        {"outro skipped, not completed", true, false, false, 2, 1, "Part 1", true, false, true, false, true},
        {"outro skipped", true, true, false, 2, 1, "Part 1", true, true, true, false, true},
        {"both watched", true, true, false, 2, 2, "Part 1", true, true, true, true, true},
        {"mystery watched", true, true, true, 2, 0, "Part 1", true, false, true, false, false},
    };
    // Without the game rows, index 0 is level 1_1 in each case.
    app->gameIntro = app->gameOutro = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Assigned in each pass, also with an empty set, so a mystery case does not carry over
        // into the next ordinary one.
        app->mysteryLevels = c.ml ? std::set<std::string>{"1_1"} : std::set<std::string>{};
        SetLevel("1_1", c.unlocked, c.completed, c.intro, c.outro);
        journal_->Open("");
        ROOT_StoryJournalRow* row = Rows().at(0);
        EXPECT_EQ(row->levelNumberText->text, c.title);
        EXPECT_EQ(Shown(row->introButtonText), c.introOpen);
        EXPECT_EQ(Shown(row->introLockedIcon), !c.introOpen);
        EXPECT_EQ(Shown(row->outroButtonText), c.outroOpen);
        EXPECT_EQ(Shown(row->outroLockedIcon), !c.outroOpen);
        EXPECT_EQ(row->introEyeIcon->Enabled(), c.introEye);
        EXPECT_EQ(row->outroEyeIcon->Enabled(), c.outroEye);
        EXPECT_EQ(row->outroButton->GetGameObject().ActiveSelf(), c.outroButton);
        journal_->Close();
        world.Step(0.02f);
    }
}

TEST_F(StoryJournal, TheGameRowsFollowTheSlotsIntroAndOutroStates) {
    struct Case {
        int intro, outro;
        const char *introTitle, *outroTitle;
        bool introOpen, introEye, outroOpen, outroEye;
    };
    // The value 1 opens the cutscene and changes the title; only 2 adds the eye. Here the outro
    // row does get its eye.
    const std::vector<Case> cases = {
        {0, 0, "Prologue (locked)", "Epilogue (locked)", false, false, false, false},
        {1, 1, "Prologue", "Epilogue", true, false, true, false},
        {2, 2, "Prologue", "Epilogue", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intro);
        profile->SelectedSlot()->isIntroWatched = c.intro;
        profile->SelectedSlot()->isOutroWatched = c.outro;
        journal_->Open("");
        // The game rows enclose the levels, so front and back find them whatever the number of
        // levels.
        ROOT_StoryJournalRow* intro = Rows().front();
        ROOT_StoryJournalRow* outro = Rows().back();
        EXPECT_EQ(intro->levelNumberText->text, c.introTitle);
        EXPECT_EQ(Shown(intro->introButtonText), c.introOpen);
        EXPECT_EQ(Shown(intro->introLockedIcon), !c.introOpen);
        EXPECT_EQ(intro->introEyeIcon->Enabled(), c.introEye);
        // Each game row has a single cutscene, so the intro row hides its outro button and the
        // outro row its intro button.
        EXPECT_FALSE(intro->outroButton->GetGameObject().ActiveSelf());
        EXPECT_EQ(outro->levelNumberText->text, c.outroTitle);
        EXPECT_EQ(Shown(outro->outroButtonText), c.outroOpen);
        EXPECT_EQ(outro->outroEyeIcon->Enabled(), c.outroEye);
        EXPECT_FALSE(outro->introButton->GetGameObject().ActiveSelf());
        journal_->Close();
        world.Step(0.02f);
    }
}

TEST_F(StoryJournal, AReplayableClickPlaysOnlyThatCutsceneOnceEvenWhenClickedTwice) {
    struct Case {
        const char* label;
        int row;        // in the journal with both game rows
        bool outroSide;
        Skips skips;
        const char* played;
    };
    // Row 4 is the epilogue: prologue at 0, three levels at 1 to 3. The level rows leave just the
    // chosen part unskipped, but the game rows clear more flags: {false, false, true} for the
    // intro and none set for the outro. Starting from all true, these patterns must be written by
    // the click.
    const std::vector<Case> cases = {
        {"level intro", 1, false, {false, true, true}, "1_1"},
        {"level outro", 1, true, {true, true, false}, "1_1"},
        {"game intro", 0, false, {false, false, true}, "GameIntro"},
        {"game outro", 4, true, {false, false, false}, "GameOutro"},
    };
    SetLevel("1_1", true, true, 2, 2);
    profile->SelectedSlot()->isIntroWatched = 2;
    profile->SelectedSlot()->isOutroWatched = 2;
    // The journal is not given this map manager; it only has to exist in the world before the
    // clicks, so that the replayed level can be noted on it.
    auto* map = Object("MapManager")->AddComponent<Root::ROOT_MapManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app->played.clear();
        // A flag left by an earlier choice must not survive the click.
        launcher->skips = {true, true, true};
        // Starts at false, so a true value afterwards must come from the click on a level row.
        launcher->standalone = false;
        journal_->Open("");
        ROOT_StoryJournalRow* row = Rows().at(static_cast<size_t>(c.row));
        engine::Button* button = c.outroSide ? row->outroButton.Get() : row->introButton.Get();
        button->Press();
        // The repeated press must not start the cutscene again; played has to hold one entry.
        button->Press();
        EXPECT_EQ(app->played, std::vector<std::string>{c.played});
        EXPECT_EQ(launcher->skips, c.skips);
        // Level cutscenes come back to the journal through the standalone mark.
        EXPECT_EQ(launcher->standalone, std::string(c.played) == "1_1");
        // The map opens its bar on the replayed level afterwards.
        EXPECT_EQ(map->DataCameFromGameplay.lastLevelID, std::string(c.played) == "1_1" ? "1_1" : "");
        // The map manager is shared by all cases. A leftover "1_1" would let the level outro pass
        // without its own click setting it, and would make the game intro case fail, which expects
        // an empty value.
        map->DataCameFromGameplay.lastLevelID.clear();
        journal_->Close();
        world.Step(0.02f);
    }
}

TEST_F(StoryJournal, ALockedCutsceneOnlyShowsTheLockedMessage) {
    SetLevel("1_1", false, false, 0, 0);
    profile->SelectedSlot()->isIntroWatched = 0;
    journal_->Open("");
    // Index 0 is the locked prologue and index 1 the locked level 1_1, so both kinds of row are
    // tried, each with a double press.
    for (size_t index : {size_t{0}, size_t{1}}) {
        Rows().at(index)->introButton->Press();
        Rows().at(index)->introButton->Press();
    }
    EXPECT_TRUE(app->played.empty());
    // A refused click must leave the flags at their defaults, otherwise the next level started
    // would skip parts nobody chose to skip.
    EXPECT_EQ(launcher->skips, Skips{});
    EXPECT_TRUE(confirmation_->IsOpen());
}

}  // namespace
