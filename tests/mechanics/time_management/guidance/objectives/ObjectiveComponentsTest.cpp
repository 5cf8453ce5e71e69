/*
 * Checks the side objective components from the level designer's side: the JSON they write must
 * arrive in the right fields, and a misspelt field must be reported. The first two tests build a
 * scene from inline level text while a log capture listens, then look at the components or at the
 * logged messages. The last test needs no level text and compares the name key of each listed kind
 * with a fixed table. Type names, field names and enum numbers in the text are part of the level
 * format, so changing one in the code breaks existing levels as well as these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/ObjectiveScene.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanNOrderTargets.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDoNInteractionsInARow.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveFillNProgressBars.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveReachTarget.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNItems.h"
#include "mechanics/time_management/guidance/objectives/StandStillSideObjective.h"

namespace {

using namespace TimeManagement;
using Entry = SideObjectiveCleanNOrderTargets::OrderTargetAndGoal;

using ObjectiveComponentsTest = objectives_test::ObjectiveFixture;
using tmtest::LoadLevelText;
using tmtest::RootComponent;

// Level designers write these field names.
TEST_F(ObjectiveComponentsTest, TheKindsAndTheirFieldsLoadFromTheLevel) {
    // Starts before the load, so that an unknown type or field that logs an error while the text
    // is read fails the test, even if the values checked later are right.
    engine::LogCapture capture;
    // Enums are written as plain numbers here, so reordering the enumerators would silently change
    // what a level means. Several fields are left out on purpose to let their defaults show.
    engine::Scene* scene = LoadLevelText(*world, R"({"objects": [
        {"name": "serve", "components": [{"type": "SideObjectiveServeNItems", "goal": 4, "description": "obj_serve",
            "showProgressBar": false, "itemNames": ["drink", "cake"], "serveCheck": true}]},
        {"name": "clean", "components": [{"type": "SideObjectiveCleanNOrderTargets", "goal": 2,
            "objectsToClean": [{"orderTargetName": "T1", "specificGoal": 2}, {"orderTargetName": "T2"}]}]},
        {"name": "fill", "components": [{"type": "SideObjectiveFillNProgressBars", "progressDisplayType": 1, "hideOnFail": false,
            "progressBarNames": ["Well"]}]},
        {"name": "reach", "components": [{"type": "SideObjectiveReachTarget", "operativeRole": 2, "hasMultipleTargets": true,
            "targetName": "Door", "subTargetNames": ["Window"]}]},
        {"name": "row", "components": [{"type": "SideObjectiveDoNInteractionsInARow", "interactionType": 2, "minimumSeriesLength": 3}]},
        {"name": "still", "components": [{"type": "StandStillSideObjective", "operativeNames": ["Chef"], "timeout": 4.5,
            "succeedAtTimelineEnd": true}]}
    ]})");
    ASSERT_NE(scene, nullptr);
    // The message is picked only if there is an entry, since indexing an empty list would be
    // invalid.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << (capture.Entries().empty() ? "" : capture.Entries()[0].message);

    auto* serve = RootComponent<SideObjectiveServeNItems>(*scene, "serve");
    ASSERT_NE(serve, nullptr);
    EXPECT_EQ(serve->goal, 4);
    EXPECT_EQ(serve->description, "obj_serve");
    EXPECT_FALSE(serve->showProgressBar);
    EXPECT_EQ(serve->itemNames, (std::vector<std::string>{"drink", "cake"}));
    EXPECT_TRUE(serve->serveCheck);

    auto* clean = RootComponent<SideObjectiveCleanNOrderTargets>(*scene, "clean");
    ASSERT_NE(clean, nullptr);
    // T2 gives no specificGoal in the text and must come out as 0, while T1 keeps its 2. The order
    // of the entries follows the text.
    EXPECT_EQ(clean->objectsToClean, (std::vector<Entry>{{"T1", 2}, {"T2", 0}}));

    auto* fill = RootComponent<SideObjectiveFillNProgressBars>(*scene, "fill");
    ASSERT_NE(fill, nullptr);
    // The text holds 1, which must map to this enumerator.
    EXPECT_EQ(fill->progressDisplayType, SideObjectiveFillNProgressBars::ProgressDisplayType::Continous);
    EXPECT_FALSE(fill->hideOnFail);
    // The "fill" object sets no goal, so this value comes from the component itself and not from
    // the level.
    EXPECT_EQ(fill->goal, 1) << "the goal's default";

    auto* reach = RootComponent<SideObjectiveReachTarget>(*scene, "reach");
    ASSERT_NE(reach, nullptr);
    // The number 2 in the text selects Helper2.
    EXPECT_EQ(reach->operativeRole, TM_Operative::Role::Helper2);
    EXPECT_TRUE(reach->hasMultipleTargets);
    EXPECT_EQ(reach->subTargetNames, std::vector<std::string>{"Window"});

    auto* row = RootComponent<SideObjectiveDoNInteractionsInARow>(*scene, "row");
    ASSERT_NE(row, nullptr);
    // The number 2 means Cleaning here, though the same number stood for Helper2 above: each field
    // reads it against its own enum.
    EXPECT_EQ(row->interactionType, InteractionType::Cleaning);
    EXPECT_EQ(row->minimumSeriesLength, 3);

    auto* still = RootComponent<StandStillSideObjective>(*scene, "still");
    ASSERT_NE(still, nullptr);
    EXPECT_FLOAT_EQ(still->timeout, 4.5f);
    EXPECT_EQ(still->operativeNames, std::vector<std::string>{"Chef"});
    // This flag belongs to the base objective and decides whether one still open at the end of the
    // script counts as a success. Reading it here shows that base fields load along with the
    // component's own.
    EXPECT_TRUE(still->succeedAtTimelineEnd);
}

// The entry says orderTarget where the field is orderTargetName. The unknown name sits inside a
// list element and not on the component, so this covers the reading of the nested entries.
TEST_F(ObjectiveComponentsTest, AnUnknownFieldOfACleaningEntryIsReported) {
    engine::LogCapture capture;
    LoadLevelText(*world, R"({"objects": [{"name": "clean", "components": [{"type": "SideObjectiveCleanNOrderTargets",
        "objectsToClean": [{"orderTarget": "T1"}]}]}]})");
    // Matches the wording of the message, which names the offending field so that a designer can
    // find it; rewording the log text means changing this too.
    EXPECT_TRUE(capture.Contains("unknown order target and goal field orderTarget"))
        << (capture.Entries().empty() ? "" : capture.Entries()[0].message);
}

// The first five kinds answer a short key of their own that starts with an underscore, and the
// other eight answer their type name. A new kind has to be added to the table by hand to be
// covered.
TEST_F(ObjectiveComponentsTest, EveryKindAnswersItsNameKey) {
    tmtest::ExpectNameKeys(*world, {
        {"SideObjectiveServeNItems", "_serve_n_items"},
        {"SideObjectivePickUpNItems", "_pick_n_items"},
        {"SideObjectiveRestockNStockers", "_restock_n_stockers"},
        {"SideObjectiveServeCharacterNTimes", "_serve_character_n_times"},
        {"SideObjectiveFillNProgressBars", "_fill_n_progress_bars"},
        {"SideObjectiveServeNSimpleServices", "SideObjectiveServeNSimpleServices"},
        {"SideObjectiveUseCharacterNTimes", "SideObjectiveUseCharacterNTimes"},
        {"SideObjectiveServeWithSatisfaction", "SideObjectiveServeWithSatisfaction"},
        {"SideObjectiveDoNInteractionsInARow", "SideObjectiveDoNInteractionsInARow"},
        {"SideObjectiveHOPA", "SideObjectiveHOPA"},
        {"SideObjectiveReachTarget", "SideObjectiveReachTarget"},
        {"SideObjectiveCleanNOrderTargets", "SideObjectiveCleanNOrderTargets"},
        {"StandStillSideObjective", "StandStillSideObjective"},
    });
}

}  // namespace
