/*
 * Loads small scenes from JSON text and checks that the time management components take over the
 * authored numbers, enums, flags and references. A shared Load helper registers the core
 * components and adds the parsed scene to the fixture's world. One test reads the components back
 * through the scene's root objects, the other looks in the log for a misspelled recipe key. Log
 * capture has to begin before Load, because the messages in question are written while the scene
 * loads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ModelFixture.h"
#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

using namespace TimeManagement;

namespace {

class ModelComponentsTest : public tmtest::ModelFixture {
protected:
    engine::Scene* Load(const char* text) {
        // The scene text names component types by strings such as "TM_OrderTarget", so the types
        // are registered before the text is loaded.
        Root::RegisterCoreComponents();
        return engine::SceneFiles::Of(*world).LoadSceneFromJson("cafe", nlohmann::json::parse(text), "cafe.json",
                                                                engine::LoadSceneMode::Additive);
    }
};

// The café scene is written from these field names.
TEST_F(ModelComponentsTest, AuthoredFieldsAndReferencesLoad) {
    engine::LogCapture capture;
    // The counter is listed before the line and the exit it refers to, so this text also covers
    // references to objects that come later.
    engine::Scene* scene = Load(R"({"objects": [
        {"name": "counter", "components": [{"type": "TM_OrderTarget", "orderTargetType": 1, "queueDestination": true,
            "satisfactionMode": 1, "cleanable": true,
            "queueTargets": [{"ref": "line", "component": "QueueTarget"}],
            "despawnPoint": {"ref": "exit", "component": "CustomerTarget"}}]},
        {"name": "line", "components": [{"type": "QueueTarget"}, {"type": "FollowerTarget"}]},
        {"name": "exit", "components": [{"type": "CustomerTarget"}]},
        {"name": "dough", "components": [{"type": "Item", "itemType": -1}]},
        {"name": "bread", "components": [{"type": "Item", "itemType": 1, "consumeAnimation": "munch"}]},
        {"name": "oven", "components": [{"type": "ItemCooker", "rawTime": 2, "useTimerDisplay": false,
            "cookerRecipes": [{"input": {"ref": "dough", "component": "Item"}, "output": {"ref": "bread", "component": "Item"},
                               "stages": [{"ref": "dough", "component": "Item"}]}],
            "recipes": [{"output": {"ref": "dough", "component": "Item"}}]}]},
        {"name": "sign", "components": [{"type": "Stageable", "initialStageIndex": 1,
            "stages": [{"stageAnimation": "closed"}, {"stageAnimation": "open", "stageObjectsAction": 1}]}]}
    ]})");
    // Stops the test here on a failed load, since the lines below go through the scene pointer.
    ASSERT_NE(scene, nullptr);
    // Entries()[0] is read only when something was captured. It is the first message of any level,
    // so it need not be the error that was counted.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << (capture.Entries().empty() ? "" : capture.Entries()[0].message);
    auto* counter = scene->FindRoot("counter")->GetComponent<TM_OrderTarget>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->type, TM_OrderTarget::Type::Table);
    EXPECT_EQ(counter->satisfactionMode, TM_OrderTarget::SatisfactionMode::Freeze);
    EXPECT_TRUE(counter->cleanable);
    ASSERT_EQ(counter->queueTargets.size(), 1u);
    QueueTarget* line = counter->queueTargets[0].Get();
    ASSERT_NE(line, nullptr);
    // The line object carries one QueueTarget and one FollowerTarget, and its capacity is 2.
    EXPECT_EQ(line->Capacity(), 2);
    EXPECT_EQ(counter->despawnPoint.Get(), scene->FindRoot("exit")->GetComponent<CustomerTarget>());
    auto* bread = scene->FindRoot("bread")->GetComponent<Item>();
    EXPECT_EQ(bread->type, Item::ItemType::Food);
    EXPECT_EQ(bread->consumeAnimation, "munch");
    EXPECT_EQ(scene->FindRoot("dough")->GetComponent<Item>()->type, Item::ItemType::Virtual);
    auto* oven = scene->FindRoot("oven")->GetComponent<ItemCooker>();
    EXPECT_FLOAT_EQ(oven->rawTime, 2);
    EXPECT_FALSE(oven->useTimerDisplay);
    ASSERT_EQ(oven->cookerRecipes.size(), 1u);
    EXPECT_EQ(oven->cookerRecipes[0].output.Get(), bread);
    ASSERT_EQ(oven->cookerRecipes[0].stages.size(), 1u);
    ASSERT_EQ(oven->recipes.size(), 1u);
    // The entry in "recipes" names only an output, so its input stays an empty reference and tests
    // false.
    EXPECT_FALSE(oven->recipes[0].input);
    auto* sign = scene->FindRoot("sign")->GetComponent<Stageable>();
    ASSERT_EQ(sign->stages.size(), 2u);
    // The authored 1 becomes Disable. The first stage leaves the field out, which must not upset
    // the reading of the second.
    EXPECT_EQ(sign->stages[1].stageObjectsAction, Stageable::stageObectsActionType::Disable);
    EXPECT_EQ(sign->initialStageIndex, 1);
}

TEST_F(ModelComponentsTest, AnUnknownRecipeFieldIsReported) {
    engine::LogCapture capture;
    // The returned scene is ignored: only the log matters here.
    Load(R"({"objects": [
        {"name": "cup", "components": [{"type": "Item"}]},
        {"name": "shelf", "components": [{"type": "ItemMaker", "recipes": [{"ouput": {"ref": "cup", "component": "Item"}}]}]}
    ]})");
    EXPECT_TRUE(capture.Contains("unknown recipe field ouput")) << (capture.Entries().empty() ? "" : capture.Entries()[0].message);
}

}  // namespace
