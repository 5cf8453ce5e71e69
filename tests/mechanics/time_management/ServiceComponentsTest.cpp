/*
 * Loads a small scene from JSON text and checks that the service place components come out with
 * the values written for them. The fixture registers the component types, then adds the scene to
 * the test's world, and the single test walks through the loaded objects by name. The scene is
 * built so that the components refer to one another, which lets the test compare resolved pointers
 * as well as plain numbers, flags, strings and enums. Renaming a field, or renumbering an enum
 * that scenes store as a number, makes it fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ModelFixture.h"
#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetParking.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/ServiceConditionStocker.h"
#include "mechanics/time_management/model/SimpleServicePoint.h"
#include "mechanics/time_management/model/SlaveStageable.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"

using namespace TimeManagement;

namespace {

// Adds scene loading to the model fixture; the loaded objects live in the same world the base
// class provides.
class ServiceComponentsTest : public tmtest::ModelFixture {
protected:
    engine::Scene* Load(const char* text) {
        // Has to come before the load, because the scene names its components by type string and
        // those names must be known by then.
        Root::RegisterCoreComponents();
        // Malformed JSON throws from parse and so fails the test before any scene exists. Additive
        // mode puts the scene next to what the world already holds.
        return engine::SceneFiles::Of(*world).LoadSceneFromJson("pier", nlohmann::json::parse(text), "pier.json", engine::LoadSceneMode::Additive);
    }
};

// Scenes are written with these field names.
TEST_F(ServiceComponentsTest, ServicePlacesLoadTheirAuthoredFields) {
    // Starts capturing before the load, so that errors logged while fields are read or references
    // resolved are counted below.
    engine::LogCapture capture;
    // References go by object name, with a component type where a component rather than the object
    // is wanted. Their order in the list doesn't matter: "fence" refers to "post", which is only
    // listed after it, and "shelf" refers to a component on itself.
    engine::Scene* scene = Load(R"({"objects": [
        {"name": "soap", "components": [{"type": "Item", "itemType": 1}]},
        {"name": "shelf", "components": [{"type": "TM_Stocker", "maxCount": 4},
            {"type": "ServiceConditionStocker", "_stocker": {"ref": "shelf", "component": "TM_Stocker"}, "_targetCount": 2, "_conditionType": 4}]},
        {"name": "bath", "components": [{"type": "OrderTargetSimple", "hideWhenNoOrder": true, "forceClickPriority": true},
            {"type": "SimpleServicePoint", "autoBill": false, "cleaner": 2, "destroyAfterClean": true, "workAnimation": "scrub",
             "dialogues": [{"operativeFirst": false, "operativeTexts": ["hi"], "customerTexts": ["hello", "bye"]}],
             "customItemsForOperatives": [{"item": {"ref": "soap", "component": "Item"}, "operativeRole": 1}]}]},
        {"name": "fence", "components": [{"type": "TM_ProgressPoint", "progressSpeed": 0.25, "interruptProgressValues": [0.3, 0.6],
            "interruptTarget": {"ref": "bath", "component": "SimpleServicePoint"}},
            {"type": "Stageable", "actionType": 1, "autoActionType": 3, "autoActionTimeout": 2.5, "actionTargetStageIndex": 2,
             "interactBeforeWorkAnim": true, "_haltAutoActionUntilFirstAction": true,
             "slaveStageables": [{"ref": "post", "component": "SlaveStageable"}]}]},
        {"name": "post", "components": [{"type": "SlaveStageable"}]},
        {"name": "mooring", "components": [{"type": "OrderTargetSlot", "factorySlot": true, "releaseBeforeConsume": true,
            "queueSpot": {"ref": "bath"}}]},
        {"name": "harbour", "components": [{"type": "OrderTargetParking", "orderTargetSlots": [{"ref": "mooring", "component": "OrderTargetSlot"}]}]},
        {"name": "stands", "components": [{"type": "OrderTargetVariantSwitch", "orderTargetTemplates": ["RedStand"],
            "keys": [{"ref": "soap", "component": "Item"}]}]}
    ]})");
    // Everything below dereferences the scene, so a failed load has to stop the test here.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << (capture.Entries().empty() ? "" : capture.Entries()[0].message);

    auto* condition = scene->FindRoot("shelf")->GetComponent<ServiceConditionStocker>();
    ASSERT_NE(condition, nullptr);
    // Comparing pointers proves that the reference reached the very component in this scene, not
    // just one of the same type.
    EXPECT_EQ(condition->_stocker.Get(), scene->FindRoot("shelf")->GetComponent<TM_Stocker>());
    EXPECT_EQ(condition->_targetCount, 2);
    // Enums are stored as their number: the 4 in the scene must keep meaning LessThanTargetCount,
    // so inserting a value earlier in the enum would change existing scenes.
    EXPECT_EQ(condition->_conditionType, ServiceConditionStocker::ConditionType::LessThanTargetCount);

    auto* simple = scene->FindRoot("bath")->GetComponent<OrderTargetSimple>();
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(simple->hideWhenNoOrder);
    EXPECT_TRUE(simple->forceClickPriority);
    auto* point = scene->FindRoot("bath")->GetComponent<SimpleServicePoint>();
    ASSERT_NE(point, nullptr);
    // The scene writes false here and true for the clean flag below, so the two checks can't both
    // pass on one shared default.
    EXPECT_FALSE(point->AutoBill());
    // Roles are numbers as well: cleaner 2 reads as Helper2, and the operativeRole 1 of the custom
    // item further down as Helper1.
    EXPECT_EQ(point->Cleaner(), TM_Operative::Role::Helper2);
    EXPECT_TRUE(point->DestroyAfterClean());
    EXPECT_EQ(point->workAnimation, "scrub");
    EXPECT_EQ(point->cleanAnimation, "clean");  // unwritten fields keep their defaults
    // The size is asserted before the element is indexed, as with the other lists below.
    ASSERT_EQ(point->dialogues.size(), 1u);
    EXPECT_FALSE(point->dialogues[0].operativeFirst);
    EXPECT_EQ(point->dialogues[0].customerTexts, (std::vector<std::string>{"hello", "bye"}));
    ASSERT_EQ(point->customItemsForOperatives.size(), 1u);
    EXPECT_EQ(point->customItemsForOperatives[0].operativeRole, TM_Operative::Role::Helper1);

    auto* progress = scene->FindRoot("fence")->GetComponent<TM_ProgressPoint>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FLOAT_EQ(progress->progressSpeed, 0.25f);
    // Vector comparison is exact, so the JSON numbers must narrow to the same floats as the
    // literals 0.3f and 0.6f.
    EXPECT_EQ(progress->interruptProgressValues, (std::vector<float>{0.3f, 0.6f}));
    EXPECT_EQ(progress->interruptTarget.Get(), point);
    auto* stages = scene->FindRoot("fence")->GetComponent<Stageable>();
    // The two action fields share one enum but hold different numbers, 1 and 3, so a mix-up
    // between them would show.
    EXPECT_EQ(stages->actionType, Stageable::ActionType::NextStage);
    EXPECT_EQ(stages->autoActionType, Stageable::ActionType::Loop);
    EXPECT_FLOAT_EQ(stages->autoActionTimeout, 2.5f);
    EXPECT_EQ(stages->actionTargetStageIndex, 2);
    EXPECT_TRUE(stages->interactBeforeWorkAnim);
    EXPECT_TRUE(stages->_haltAutoActionUntilFirstAction);
    ASSERT_EQ(stages->slaveStageables.size(), 1u);
    EXPECT_EQ(stages->slaveStageables[0].Get(), scene->FindRoot("post")->GetComponent<SlaveStageable>());

    auto* slot = scene->FindRoot("mooring")->GetComponent<OrderTargetSlot>();
    EXPECT_TRUE(slot->factorySlot);
    EXPECT_TRUE(slot->releaseBeforeConsume);
    // This reference names no component, so it resolves to the game object itself.
    EXPECT_EQ(slot->queueSpot.Get(), scene->FindRoot("bath"));
    auto* parking = scene->FindRoot("harbour")->GetComponent<OrderTargetParking>();
    ASSERT_EQ(parking->orderTargetSlots.size(), 1u);
    EXPECT_EQ(parking->orderTargetSlots[0].Get(), slot);
    auto* variants = scene->FindRoot("stands")->GetComponent<OrderTargetVariantSwitch>();
    // Templates are kept as plain names and not resolved: no object called "RedStand" exists in
    // the scene, and the load still logs no error.
    EXPECT_EQ(variants->orderTargetTemplates, std::vector<std::string>{"RedStand"});
    ASSERT_EQ(variants->keys.size(), 1u);
    EXPECT_EQ(variants->keys[0].Get(), scene->FindRoot("soap")->GetComponent<Item>());
}

}  // namespace
