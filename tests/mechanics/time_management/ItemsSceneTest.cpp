// Makers as a location's scene file describes them, and what a bad recipe in it does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "OrderScriptFixture.h"
#include "core/boot/CoreComponents.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/TM_Operative.h"

using namespace TimeManagement;

namespace {

class ItemsSceneTest : public ordertest::OrderScriptFixture {
protected:
    engine::Scene* Load(const std::string& text) {
        Root::RegisterCoreComponents();
        return engine::SceneFiles::Of(*world).LoadSceneFromJson("cafe_bits", nlohmann::json::parse(text), "cafe_bits.json",
                                                                 engine::LoadSceneMode::Additive);
    }
    bool Transitioned() const { return std::count(launcher->calls.begin(), launcher->calls.end(), "OnTransition") > 0; }
};

TEST_F(ItemsSceneTest, ARecipeNamingAnUnknownItemIsReportedMakesNothingAndTheLevelStillEnds) {
    engine::Scene* scene = Load(R"({"objects": [{"name": "Cafe", "children": [
        {"name": "Tea", "components": [{"type": "Item", "itemType": 2}]},
        {"name": "Counter", "components": [{"type": "ItemMaker", "recipes": [
            {"output": {"ref": "Cafe/Teapot", "component": "Item"}},
            {"output": {"ref": "Cafe/Tea", "component": "Item"}}]}]}]}]})");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(logs->Contains("reference to missing object", engine::LogLevel::Error));
    engine::GameObject* counterObject = scene->Find("Cafe/Counter");
    ASSERT_NE(counterObject, nullptr);
    auto* counter = counterObject->GetComponent<ItemMaker>();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->recipes.size(), 2u);  // the good recipe is kept
    Frames(1);
    EXPECT_TRUE(logs->Contains("ItemMaker Counter: recipe 0 has no output item", engine::LogLevel::Error));

    auto* worker = world->CreateObject("chef")->AddComponent<TM_Operative>();
    worker->SetInventorySize(2);
    counter->OnActionStart(worker, {}, {});
    EXPECT_TRUE(counter->PredictSuccess());
    counter->OnActionEnd(worker);
    ASSERT_EQ(worker->InventoryCount(), 1);
    EXPECT_EQ(worker->_inventory[0].item.Get(), scene->Find("Cafe/Tea")->GetComponent<Item>());

    Root::ROOT_Timeline* story = Build({{"ENDLEVEL"}});
    engine::Weak<Root::ROOT_Timeline> alive(story);
    story->Play(false);
    Frames(6);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_TRUE(Transitioned());
}

TEST_F(ItemsSceneTest, ALoadedLocationsItemsHideUnlessThisMechanicPlaysIt) {
    struct Case {
        Mechanics::MechanicsEnum mechanic;
        bool shown;
    } cases[] = {{Mechanics::MechanicsEnum::TIME_MANAGEMENT, true}, {Mechanics::MechanicsEnum::MERGE, false}, {Mechanics::MechanicsEnum::NONE, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mechanic));
        Mechanics::MechanicsConnector::SetCurrentMechanic(c.mechanic);
        const std::string root = "Place" + std::to_string(n++);
        engine::Scene* scene = Load(R"({"objects": [{"name": ")" + root + R"(", "children": [
            {"name": "Tea", "components": [{"type": "Item", "itemType": 2}]}]}]})");
        ASSERT_NE(scene, nullptr);
        engine::GameObject* tea = scene->Find(root + "/Tea");
        ASSERT_NE(tea, nullptr);
        EXPECT_EQ(tea->ActiveSelf(), c.shown);
        // An item the game makes while it runs is not a location's.
        auto* made = world->CreateObject("made")->AddComponent<Item>();
        EXPECT_TRUE(made->GetGameObject().ActiveSelf());
    }
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
}

}  // namespace
