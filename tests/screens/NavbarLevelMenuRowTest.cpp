/*
 * Checks that a level menu row turns its buttons and play methods into briefing requests with the
 * right level, difficulty and skip flags. A subclass overrides the opening of the briefing and
 * stores the arguments, so no popup is needed. The fixture sets the profile's difficulty to Easy,
 * then assigns the row's buttons and labels before Init and steps one frame before any press,
 * since the bindings are made in that frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progress/ProgressFixture.h"
#include "screens/ROOT_COMMON_LevelMenuRow.h"

namespace {

using Root::Difficulty;

// A row whose briefing is recorded instead of opened.
class RecordingRow : public Root::ROOT_COMMON_LevelMenuRow {
public:
    // The fields are level name, difficulty, skip intro and skip gameplay, in that order. The two
    // flags have the same type, so std::get<2> and std::get<3> below depend on it.
    std::vector<std::tuple<std::string, Difficulty, bool, bool>> briefings;

protected:
    void OpenBriefing(Difficulty difficulty, bool onSkipIntro, bool onSkipGameplay) override {
        briefings.emplace_back(_levelName, difficulty, onSkipIntro, onSkipGameplay);
    }
};

class LevelMenuRowTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(2);
        profile = StartProfile();
        profile->SetCurrentDifficulty(Difficulty::Easy);
    }
    RecordingRow* MakeRow() {
        engine::GameObject* o = world->CreateObject("Row", nullptr, true);
        row = o->AddComponent<RecordingRow>();
        // The three button fields share one type and std::pair turns each literal into const
        // char*, so the braced list has a single element type to loop over.
        for (auto [field, name] : {std::pair{&row->introButton, "Intro"}, std::pair{&row->playButton, "Play"},
                                   std::pair{&row->outroButton, "Outro"}})
            field->Reset(world->CreateObject(name, o, true)->AddComponent<engine::Button>());
        row->levelLabel = world->CreateObject("Label", o, true)->AddComponent<engine::Text>();
        row->debugLevelLabel = world->CreateObject("Debug", o, true)->AddComponent<engine::Text>();
        row->Init("1_kitchen", "1_2", "The second day");
        world->Step(1.0f / 60);  // Start binds the buttons
        return row;
    }
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    RecordingRow* row = nullptr;
};

TEST_F(LevelMenuRowTest, InitShowsTheNameAndTheId) {
    MakeRow();
    EXPECT_EQ(row->levelLabel->text, "The second day");
    EXPECT_EQ(row->debugLevelLabel->text, "1_2");
    EXPECT_EQ(row->_locationName, "1_kitchen");
}

TEST_F(LevelMenuRowTest, EachPlayOpensTheBriefingWithItsSkips) {
    MakeRow();
    using Play = std::function<void(RecordingRow&)>;
    // Plays without an argument use the profile's Easy, while PlayGameplay(2) asks for Hard. The
    // skips build up: the intro skips nothing, gameplay skips the intro, and the outro skips both.
    const std::vector<std::tuple<const char*, Play, Difficulty, bool, bool>> cases = {
        {"intro", [](RecordingRow& r) { r.PlayIntro(); }, Difficulty::Easy, false, false},
        {"gameplay", [](RecordingRow& r) { r.PlayGameplay(); }, Difficulty::Easy, true, false},
        {"gameplay hard", [](RecordingRow& r) { r.PlayGameplay(2); }, Difficulty::Hard, true, false},
        {"outro", [](RecordingRow& r) { r.PlayOutro(); }, Difficulty::Easy, true, true},
    };
    for (const auto& [name, play, difficulty, skipIntro, skipGameplay] : cases) {
        // One row serves all the cases, so the list is emptied to let each expect exactly one
        // request.
        row->briefings.clear();
        play(*row);
        ASSERT_EQ(row->briefings.size(), 1u) << name;
        EXPECT_EQ(row->briefings[0], std::make_tuple(std::string("1_2"), difficulty, skipIntro, skipGameplay)) << name;
    }
}

TEST_F(LevelMenuRowTest, TheIntroAndOutroButtonsAreBoundAndTheMechanicBindsPlay) {
    MakeRow();
    row->introButton->Press();
    row->outroButton->Press();
    row->playButton->Press();
    // Three presses give two requests because the row itself binds nothing to the play button.
    // Entry 1 therefore belongs to the outro, although play was pressed last.
    ASSERT_EQ(row->briefings.size(), 2u);
    EXPECT_FALSE(std::get<2>(row->briefings[0]));
    EXPECT_TRUE(std::get<3>(row->briefings[1]));
}

TEST_F(LevelMenuRowTest, ADoubleClickAsksForTheSameBriefingTwice) {
    // The briefing replaces itself: asking twice shows the same level with the same skips.
    MakeRow();
    row->introButton->Press();
    row->introButton->Press();
    ASSERT_EQ(row->briefings.size(), 2u);
    EXPECT_EQ(row->briefings[0], row->briefings[1]);
    // The count goes from 2 to 4, so entries 2 and 3 are the outro's pair.
    row->outroButton->Press();
    row->outroButton->Press();
    ASSERT_EQ(row->briefings.size(), 4u);
    EXPECT_EQ(row->briefings[2], row->briefings[3]);
}

TEST_F(LevelMenuRowTest, TheDebugLabelShowsOnlyInDebugMode) {
    for (bool debug : {true, false}) {
        // The mode is set before the row is made, because the label's visibility is settled while
        // the row is built and started. Running true before false also leaves debug mode off at
        // the end.
        Root::Reach<Root::Switches>().DebugMode(debug);
        MakeRow();
        EXPECT_EQ(row->debugLevelLabel->GetGameObject().ActiveSelf(), debug) << debug;
    }
}

}  // namespace
