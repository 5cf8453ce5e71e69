// The forbidding and timer kinds as level designers write them: their fields load from the
// level, and each answers its name key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObjectiveBusFixture.h"
#include "ObjectiveScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/objectives/DontFailOrderSideObjective.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveChangeStageBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveCleanTableBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontBurnItems.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontGetLessThanNHearts.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMinimumStockerValue.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveMoveBeforeTimeout.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeOrderBeforeTimeout.h"

namespace {

using namespace TimeManagement;

// The bus fixture has the model talk to the game's shell, as the loaded kinds expect.
using ProhibitionTimerComponentsTest = tmtest::ObjectiveBusFixture;
using tmtest::LoadLevelText;
using tmtest::RootComponent;

// Loads the forbidding and timer kinds from level text and checks what arrives in the components.
// The first test writes one object per kind under a short name, loads them as one level and
// compares the fields of each; the second builds its level from a table and asks each kind for its
// name key. Both go through LoadLevelText, which registers the component types before parsing, so
// a kind missing from that registration shows up here as a missing component.
TEST_F(ProhibitionTimerComponentsTest, TheKindsAndTheirFieldsLoadFromTheLevel) {
    // Starts capturing before the load, because errors logged while the level is read are what the
    // check below counts.
    engine::LogCapture capture;
    engine::Scene* scene = LoadLevelText(*world, R"({"objects": [
        {"name": "fail", "components": [{"type": "DontFailOrderSideObjective", "customerNames": ["Bob", "Ann"], "description": "obj_fail"}]},
        {"name": "burn", "components": [{"type": "SideObjectiveDontBurnItems", "cookerNames": ["Oven"], "itemNames": ["muffin"]}]},
        {"name": "hearts", "components": [{"type": "SideObjectiveDontGetLessThanNHearts", "minimumHearts": 2}]},
        {"name": "min", "components": [{"type": "SideObjectiveMinimumStockerValue", "minimumValue": 1, "stockerNames": ["Fridge"]}]},
        {"name": "stage", "components": [{"type": "SideObjectiveChangeStageBeforeTimeout", "stageableName": "Plant",
            "stageableOnFailAnimation": "wilt", "triggerStageIndex": 2, "resetStageIndex": 0, "displayTimeoutOnSlider": true,
            "timeout": 8, "firstInteractionTimeout": 12}]},
        {"name": "clean", "components": [{"type": "SideObjectiveCleanTableBeforeTimeout", "tableNames": ["T1"], "timeout": 20}]},
        {"name": "move", "components": [{"type": "SideObjectiveMoveBeforeTimeout", "operativeRole": 1, "firstInteractionTimeout": 10}]},
        {"name": "serve", "components": [{"type": "SideObjectiveServeOrderBeforeTimeout", "targetCustomerName": "Anna"}]}
    ]})");
    // The scene is dereferenced from here on, so a failed load has to stop the test.
    ASSERT_NE(scene, nullptr);
    // The message is picked with a test for emptiness because it would otherwise index into an
    // empty list when nothing was logged.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << (capture.Entries().empty() ? "" : capture.Entries()[0].message);

    auto* fail = RootComponent<DontFailOrderSideObjective>(*scene, "fail");
    // Null means that either the object or its component is missing. Each lookup is asserted this
    // way before its fields are read.
    ASSERT_NE(fail, nullptr);
    // The names keep the order of the level. The extra parentheses are needed because the
    // preprocessor would split the macro's arguments at the comma inside the braces; lists of one
    // name do without them.
    EXPECT_EQ(fail->customerNames, (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(fail->description, "obj_fail");
    auto* burn = RootComponent<SideObjectiveDontBurnItems>(*scene, "burn");
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->cookerNames, std::vector<std::string>{"Oven"});
    EXPECT_EQ(burn->itemNames, std::vector<std::string>{"muffin"});
    auto* hearts = RootComponent<SideObjectiveDontGetLessThanNHearts>(*scene, "hearts");
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->minimumHearts, 2);
    auto* minimum = RootComponent<SideObjectiveMinimumStockerValue>(*scene, "min");
    ASSERT_NE(minimum, nullptr);
    EXPECT_EQ(minimum->minimumValue, 1);
    EXPECT_EQ(minimum->stockerNames, std::vector<std::string>{"Fridge"});
    // The kind with the widest mix of fields here: texts, stage indices, a switch and two times,
    // each of which must land in its own member.
    auto* stage = RootComponent<SideObjectiveChangeStageBeforeTimeout>(*scene, "stage");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->stageableName, "Plant");
    EXPECT_EQ(stage->stageableOnFailAnimation, "wilt");
    EXPECT_EQ(stage->triggerStageIndex, 2);
    EXPECT_EQ(stage->resetStageIndex, 0);
    EXPECT_TRUE(stage->displayTimeoutOnSlider);
    // The level writes whole numbers, 8 and 12, and the fields are compared as floats.
    EXPECT_FLOAT_EQ(stage->timeout, 8);
    EXPECT_FLOAT_EQ(stage->firstInteractionTimeout, 12);
    auto* clean = RootComponent<SideObjectiveCleanTableBeforeTimeout>(*scene, "clean");
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(clean->tableNames, std::vector<std::string>{"T1"});
    auto* move = RootComponent<SideObjectiveMoveBeforeTimeout>(*scene, "move");
    ASSERT_NE(move, nullptr);
    // The role is written in the level as the number 1 and arrives as Helper1. Levels therefore
    // depend on the enumerators' values, and reordering them would change what an existing level
    // means.
    EXPECT_EQ(move->operativeRole, TM_Operative::Role::Helper1);
    auto* serve = RootComponent<SideObjectiveServeOrderBeforeTimeout>(*scene, "serve");
    ASSERT_NE(serve, nullptr);
    EXPECT_EQ(serve->targetCustomerName, "Anna");
}

// ExpectNameKeys finds each object by its type name and asks it through the common base
// ROOT_Objective, so a kind that is not derived from that base fails as missing.
TEST_F(ProhibitionTimerComponentsTest, EveryKindAnswersItsNameKey) {
    // The first column is both the component type in the level and the object's name, so a type
    // may appear only once. The first four kinds answer a key of their own that starts with an
    // underscore; the other nine answer their type name. A changed key or a renamed type must be
    // matched here.
    tmtest::ExpectNameKeys(*world, {
        {"DontFailOrderSideObjective", "_dont_fail_order"},
        {"DontServeCustomersSideObjective", "_dont_serve_customers"},
        {"SideObjectiveDontGetLessThanNHearts", "_dont_get_less_than_n_hearts"},
        {"SideObjectiveFullOrdersOnly", "_full_orders_only"},
        {"SideObjectiveDontBurnItems", "SideObjectiveDontBurnItems"},
        {"SideObjectiveDontCheckoutWithLessThanNHearts", "SideObjectiveDontCheckoutWithLessThanNHearts"},
        {"SideObjectiveDontWasteItems", "SideObjectiveDontWasteItems"},
        {"SideObjectiveMaximumStockerValue", "SideObjectiveMaximumStockerValue"},
        {"SideObjectiveMinimumStockerValue", "SideObjectiveMinimumStockerValue"},
        {"SideObjectiveChangeStageBeforeTimeout", "SideObjectiveChangeStageBeforeTimeout"},
        {"SideObjectiveCleanTableBeforeTimeout", "SideObjectiveCleanTableBeforeTimeout"},
        {"SideObjectiveMoveBeforeTimeout", "SideObjectiveMoveBeforeTimeout"},
        {"SideObjectiveServeOrderBeforeTimeout", "SideObjectiveServeOrderBeforeTimeout"},
    });
}

}  // namespace
