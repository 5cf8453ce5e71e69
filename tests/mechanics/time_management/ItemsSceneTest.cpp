// Makers as a location's scene file describes them, and what a bad recipe in it does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "OrderScriptFixture.h"
#include "boot/CoreComponents.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Stocker.h"

using namespace TimeManagement;

namespace {

// Feeds scene text straight to the scene loader, so a test can state its location inline. The
// world, the captured logs, the launcher and the frame stepping come from the base fixture.
class ItemsSceneTest : public ordertest::OrderScriptFixture {
protected:
    // The component types are registered first, so that names in the text such as "Item" can be
    // resolved. Parsing throws on malformed JSON. Loading is additive, so what was loaded before
    // stays and one test may load several scenes.
    engine::Scene* Load(const std::string& text) {
        Root::RegisterCoreComponents();
        return engine::SceneFiles::Of(*world).LoadSceneFromJson("cafe_bits", nlohmann::json::parse(text), "cafe_bits.json",
                                                                 engine::LoadSceneMode::Additive);
    }
    // True once the launcher has recorded at least one OnTransition call, however many followed.
    bool Transitioned() const { return std::count(launcher->calls.begin(), launcher->calls.end(), "OnTransition") > 0; }
};

TEST_F(ItemsSceneTest, ARecipeNamingAnUnknownItemIsReportedMakesNothingAndTheLevelStillEnds) {
    engine::Scene* scene = Load(R"({"objects": [{"name": "Cafe", "children": [
        {"name": "Tea", "components": [{"type": "Item", "itemType": 2}]},
        {"name": "Counter", "components": [{"type": "ItemMaker", "recipes": [
            {"output": {"ref": "Cafe/Teapot", "component": "Item"}},
            {"output": {"ref": "Cafe/Tea", "component": "Item"}}]}]}]}]})");
    ASSERT_NE(scene, nullptr);
    // The loader reports the dangling "Cafe/Teapot" reference but still returns a scene.
    EXPECT_TRUE(logs->Contains("reference to missing object", engine::LogLevel::Error));
    engine::GameObject* counterObject = scene->Find("Cafe/Counter");
    ASSERT_NE(counterObject, nullptr);
    auto* counter = counterObject->GetComponent<ItemMaker>();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->recipes.size(), 2u);  // the good recipe is kept
    // A frame runs before looking for the maker's own report, which names the recipe by index: 0
    // is the Teapot entry, 1 is Tea.
    Frames(1);
    EXPECT_TRUE(logs->Contains("ItemMaker Counter: recipe 0 has no output item", engine::LogLevel::Error));

    auto* worker = world->CreateObject("chef")->AddComponent<TM_Operative>();
    worker->SetInventorySize(2);
    // With two free slots the worker ends up with one item. So the success comes from recipe 1,
    // and the broken recipe 0 neither blocks it nor fills a slot.
    counter->OnActionStart(worker, {}, {});
    EXPECT_TRUE(counter->PredictSuccess());
    counter->OnActionEnd(worker);
    ASSERT_EQ(worker->InventoryCount(), 1);
    EXPECT_EQ(worker->_inventory[0].item.Get(), scene->Find("Cafe/Tea")->GetComponent<Item>());

    Root::ROOT_Timeline* story = Build({{"ENDLEVEL"}});
    // The weak handle lets the test ask whether the timeline is gone without touching a destroyed
    // object.
    engine::Weak<Root::ROOT_Timeline> alive(story);
    story->Play(false);
    // Six frames are enough here for the one-row script to end, its timeline to be destroyed and
    // the launcher to be told.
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
        // The mechanic has to be set before the load, because the loaded items are shown or hidden
        // according to it.
        Mechanics::MechanicsConnector::SetCurrentMechanic(c.mechanic);
        // Earlier scenes stay loaded, so each round gets its own root: Place0, Place1, Place2.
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
    // The current mechanic is static state. The last case leaves NONE, which must not carry over
    // into later code.
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
}

// The café's restock station as its scene file holds it: the crate on the counter refills
// the juice fridge one bottle per visit, up to what the fridge holds, and the worker carries
// nothing away from it.
TEST_F(ItemsSceneTest, TheCafesCrateRestocksTheFridgeUpToItsCapacity) {
    // This test reads the scene from disk instead of going through Load, so it registers the
    // component types itself.
    Root::RegisterCoreComponents();
    engine::SceneFiles::Of(*world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
    engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    engine::Scene* scene = engine::SceneFiles::Of(*world).LoadScene("1_cafe");
    ASSERT_NE(scene, nullptr);
    Frames(1);
    engine::GameObject* crateObject = world->FindByName("JuiceCrate");
    engine::GameObject* fridgeObject = world->FindByName("JuiceFridge");
    ASSERT_NE(crateObject, nullptr);
    ASSERT_NE(fridgeObject, nullptr);
    auto* crate = crateObject->GetComponent<ItemMaker>();
    auto* fridge = fridgeObject->GetComponent<TM_Stocker>();
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(fridge, nullptr);
    ASSERT_EQ(fridge->restockers.size(), 1u);
    EXPECT_EQ(fridge->restockers[0].Get(), crate) << "the empty fridge points the player at the crate";
    fridge->Init();
    // The count is set after Init, so that the test's value stands and not the one left by the
    // set-up.
    fridge->SetCounter(0);
    auto* worker = world->CreateObject("mia")->AddComponent<TM_Operative>();
    worker->SetInventorySize(3);
    auto visit = [&] {
        crate->OnActionStart(worker, {}, {});
        // The prediction is read between start and end: the start makes the choice, and the end
        // carries it out and changes the count.
        const bool works = crate->PredictSuccess();
        crate->OnActionEnd(worker);
        Frames(2);
        return works;
    };
    struct Step {
        int countBefore;
        bool restocks;
        int countAfter;
    };
    // The capacity is read from the scene rather than fixed here. It must exceed 1, or the steps
    // from 0 and from full - 1 would be the same. With a capacity of 2 the steps run 0 to 1, 1 to
    // 2, and 2 stays 2.
    const int full = fridge->MaxCount();
    ASSERT_GT(full, 1);
    for (const Step& step : {Step{0, true, 1}, Step{full - 1, true, full}, Step{full, false, full}}) {
        SCOPED_TRACE(step.countBefore);
        // Setting the count afresh keeps a step independent of the result of the one before.
        fridge->SetCounter(step.countBefore);
        EXPECT_EQ(visit(), step.restocks);
        EXPECT_EQ(fridge->Count(), step.countAfter);
        EXPECT_EQ(worker->InventoryCount(), 0) << "a restock puts nothing on the tray";
    }
}

}  // namespace
