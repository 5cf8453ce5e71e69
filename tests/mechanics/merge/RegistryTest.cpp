// The merge registry of managers, its configuration holders, its start-up and its registration.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Reach.h"
#include "support/FakeAppRoot.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "framework/IPlayerController.h"
#include "framework/IPlayerProfile.h"
#include "framework/MRG_LevelData.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_FrameworkSubclasses.h"
#include "mechanics/merge/MRG_PlayerProfile.h"
#include "mechanics/merge/MergeMechanic.h"

namespace {


class MergeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Mechanics::MechanicsConnector::Init(); }
    void Step() { world.Step(1.0f / 60.0f); }
    engine::World world;
};

TEST_F(MergeRegistryTest, AManagerOnAnInactiveObjectIsFoundAndKept) {
    // Switched off before the manager is added, so the manager has not been active at any time
    // when it is looked up.
    engine::GameObject* managers = world.CreateObject("Mechanic_MRG");
    managers->SetActive(false);
    auto* bus = managers->AddComponent<Merge::MRG_EventManager>();
    EXPECT_EQ(Root::Reach<Merge::MRG_EventManager>(), bus);
    // A second bus made later does not take the first one's place.
    world.CreateObject("Other")->AddComponent<Merge::MRG_EventManager>();
    // The first lookup settles the answer: as long as that manager lives, later ones of the same
    // type are ignored.
    EXPECT_EQ(Root::Reach<Merge::MRG_EventManager>(), bus);
}

TEST_F(MergeRegistryTest, AMissingManagerIsSearchedAgainOnceTheScenesChange) {
    EXPECT_EQ(Root::Reach<Merge::MRG_LevelManager>(), nullptr);
    // Asked twice so that the second call meets a miss that has already been seen. A remembered
    // miss must last only until objects are added, or a manager made later would stay out of
    // reach.
    EXPECT_EQ(Root::Reach<Merge::MRG_LevelManager>(), nullptr);
    // Made on an object that is switched off from the start: still found.
    engine::GameObject* orchard = world.CreateObject("Orchard");
    orchard->SetActive(false);
    auto* levelManager = orchard->AddComponent<Merge::MRG_LevelManager>();
    EXPECT_EQ(Root::Reach<Merge::MRG_LevelManager>(), levelManager);
}

TEST_F(MergeRegistryTest, ADestroyedManagerGivesWayToTheNextOne) {
    auto* first = world.CreateObject("A")->AddComponent<Merge::MRG_ConfigManager>();
    auto* second = world.CreateObject("B")->AddComponent<Merge::MRG_ConfigManager>();
    // With two of a kind and none looked up before, the one made first is chosen.
    EXPECT_EQ(Root::Reach<Merge::MRG_ConfigManager>(), first);
    world.Destroy(first->gameObject());
    // The step lets the destruction take effect before the next lookup.
    Step();
    EXPECT_EQ(Root::Reach<Merge::MRG_ConfigManager>(), second);
    world.Destroy(second->gameObject());
    Step();
    // With the last one gone the answer is null and not the old pointer, so callers have to test
    // the result each time instead of assuming a manager found once is still there.
    EXPECT_EQ(Root::Reach<Merge::MRG_ConfigManager>(), nullptr);
}

TEST_F(MergeRegistryTest, EachWorldKeepsItsOwnManagers) {
    auto* mine = world.CreateObject("A")->AddComponent<Merge::MRG_SheetManager>();
    EXPECT_EQ(Root::Reach<Merge::MRG_SheetManager>(), mine);
    {
        // While this second world lives, lookups go to it, and it has no such manager. When the
        // block ends the first world answers again with the same manager, so one world's result
        // must not be kept for another.
        engine::World other;
        EXPECT_EQ(Root::Reach<Merge::MRG_SheetManager>(), nullptr);
    }
    EXPECT_EQ(Root::Reach<Merge::MRG_SheetManager>(), mine);
}

TEST_F(MergeRegistryTest, TheMainConfigurationHasItsDefaultsAndHandsItselfToTheConfigurationManager) {
    auto* configManager = world.CreateObject("Mechanic_MRG")->AddComponent<Merge::MRG_ConfigManager>();
    auto* config = world.CreateObject("Config")->AddComponent<Merge::MRG_MainConfig>();
    // Adding the configuration is not enough: it hands itself over in its first frame, so code
    // that runs earlier gets null.
    EXPECT_EQ(configManager->MainConfig(), nullptr);
    Step();
    EXPECT_EQ(configManager->MainConfig(), config);

    // These names are the defaults a scene falls back on when it gives none, so renaming one
    // changes which worksheet is asked for in such scenes.
    const std::vector<std::pair<std::string, std::string>> worksheets{
        {config->LevelsWorksheet, "Levels"},          {config->PiecesWorksheet, "Pieces"},
        {config->ProductableWorksheet, "Productable"}, {config->EnergyOrbWorksheet, "EnergyOrb"},
        {config->CoinWorksheet, "Coin"},                {config->HierarchyWorksheet, "Hierarchies"},
        {config->ObjectivesWorksheet, "Objectives"},    {config->LevelModifiersWorksheet, "LevelModifiers"},
        {config->LevelSettingsWorksheet, "LevelSettings"}, {config->SoftFailWorksheet, "LevelSoftFails"}};
    for (const auto& [value, expected] : worksheets) EXPECT_EQ(value, expected);
    EXPECT_EQ(config->HintOffsetTime, 5.0f);
    // Soft fail is off unless a scene or a test turns it on.
    EXPECT_FALSE(config->EnableSoftFail);
}

TEST_F(MergeRegistryTest, SceneValuesTakeThePlaceOfTheDefaults) {
    // Registered before the scene is built, because the loader finds component types by the names
    // written in the scene.
    Merge::RegisterMergeMechanic();
    engine::LogCapture log;
    engine::Scene& scene = world.CreateScene("base");
    engine::SceneLoader::Build(world, scene, nlohmann::json::parse(R"({"objects": [{"name": "Mechanic_MRG", "components": [
        {"type": "MRG_ConfigManager"},
        {"type": "MRG_MainConfig", "EnableSoftFail": true, "HintOffsetTime": 2.5, "PiecesWorksheet": "Items"}]}]})"),
                               "base.json");
    world.FinishSceneLoad(scene);
    Step();
    // An unknown type or field is looked for in the log before the values are compared, so a
    // failure names its cause.
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
    Merge::MRG_ConfigManager* configManager = Root::Reach<Merge::MRG_ConfigManager>();
    ASSERT_NE(configManager, nullptr);
    const Merge::MRG_MainConfig* config = configManager->MainConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->EnableSoftFail);
    EXPECT_EQ(config->HintOffsetTime, 2.5f);
    EXPECT_EQ(config->PiecesWorksheet, "Items");
    // Not mentioned in the scene, so the default has to survive next to the replaced
    // PiecesWorksheet.
    EXPECT_EQ(config->CoinWorksheet, "Coin");
}

TEST_F(MergeRegistryTest, TheRegistrationNamesEveryPartAndMakesTheProfileAndController) {
    Merge::RegisterMergeMechanic();
    // Scenes refer to these parts by name, so a part missing from the registry could not be placed
    // in one.
    for (const char* name : {"MRG_MainManager", "MRG_EventManager", "MRG_LevelManager", "MRG_GameplayCore", "MRG_SheetManager",
                             "MRG_ConfigManager", "MRG_MainConfig", "MRG_BalanceConfig", "MRG_BalanceManager",
                             "MRG_MechanicValues"})
        EXPECT_NE(engine::ComponentRegistry::Global().Find(name), nullptr) << name;
    const Mechanics::MechanicsTypes* types = Mechanics::MechanicsConnector::GetMechanicTypes("MRG");
    ASSERT_NE(types, nullptr);
    // Asserted first so that Create is not called on an empty type. The casts below then check the
    // concrete class; each created object lives only to the end of its own statement.
    ASSERT_TRUE(types->playerProfileType.CanCreate());
    ASSERT_TRUE(types->playerControllerType.CanCreate());
    EXPECT_NE(dynamic_cast<Merge::MRG_PlayerProfile*>(types->playerProfileType.Create().get()), nullptr);
    EXPECT_NE(dynamic_cast<Merge::MRG_PlayerController*>(types->playerControllerType.Create().get()), nullptr);
}

TEST_F(MergeRegistryTest, TheLevelRecordStartsWithThreeUnreachedSideObjectivesAndReadsBack) {
    const Mechanics::MechanicsTypes* types = Mechanics::MechanicsConnector::GetMechanicTypes("MRG");
    ASSERT_NE(types, nullptr);
    // The unique_ptr owns the record and the cast pointer only borrows it, so it has to outlive
    // the checks.
    std::unique_ptr<Mechanics::MechanicLevelData> made = types->levelDataType.Create();
    auto* record = dynamic_cast<Merge::MRG_LevelData*>(made.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sideObjectives, (std::vector<int>{-1, -1, -1}));

    // Chosen to differ from the starting -1, -1, -1 and to mix reached with unreached. If reading
    // did nothing, or changed the order, the comparison at the end would fail.
    record->sideObjectives = {2, -1, 0};
    Root::SaveJson saved;
    record->WriteMembers(saved);
    Merge::MRG_LevelData read;
    Root::SaveReadReport report;
    read.ReadMembers(saved, report);
    EXPECT_EQ(read.sideObjectives, (std::vector<int>{2, -1, 0}));
}

class MergeStartUpTest : public MergeRegistryTest {
protected:
    // Leaves out two things on purpose: a main configuration and the app's main sheets. Each test
    // supplies what it needs, and so decides how far the start-up gets.
    void SetUp() override {
        MergeRegistryTest::SetUp();
        app = world.CreateObject("App")->AddComponent<testsupport::FakeAppRoot>();
        engine::GameObject* managers = world.CreateObject("Mechanic_MRG");
        bus = managers->AddComponent<Merge::MRG_EventManager>();
        managers->AddComponent<Merge::MRG_ConfigManager>();
    }
    // Five frames give the start-up time to finish if nothing holds it back, so a flag still false
    // afterwards means that it is waiting.
    Merge::MRG_MainManager* StartMainManager() {
        auto* main = world.CreateObject("Main")->AddComponent<Merge::MRG_MainManager>();
        for (int i = 0; i < 5; ++i) Step();
        return main;
    }
    testsupport::FakeAppRoot* app = nullptr;
    Merge::MRG_EventManager* bus = nullptr;
    Root::ROOT_MainSpreadSheet mainSheets{"main"};
};

TEST_F(MergeStartUpTest, TheStartUpWaitsForTheMainSheets) {
    world.CreateObject("Config")->AddComponent<Merge::MRG_MainConfig>();
    Merge::MRG_MainManager* main = StartMainManager();
    EXPECT_FALSE(main->isManagersLoaded);
    EXPECT_FALSE(bus->Initialized());
    // The start-up looks for the sheets again while it waits, so one step after they appear is
    // enough to finish it.
    app->mainSheets = &mainSheets;
    Step();
    EXPECT_TRUE(main->isManagersLoaded);
    EXPECT_TRUE(bus->Initialized());
}

TEST_F(MergeStartUpTest, WithoutAMainConfigurationTheBusStaysUninitialised) {
    app->mainSheets = &mainSheets;
    Merge::MRG_MainManager* main = StartMainManager();
    // The managers count as loaded although the bus was not initialised, so this flag alone does
    // not tell that the bus can be used. Bus::Initialized has to be asked as well.
    EXPECT_TRUE(main->isManagersLoaded);
    EXPECT_FALSE(bus->Initialized());
}

TEST_F(MergeStartUpTest, TheLocationNeedsNoLoading) {
    auto* main = world.CreateObject("Main")->AddComponent<Merge::MRG_MainManager>();
    // The routine is over when StartRoutine returns, without a single step, and although the app
    // has no main sheets here. Loading the location therefore does not wait for what the start-up
    // waits for.
    engine::RoutineHandle load = main->StartRoutine(main->LoadLocation());
    EXPECT_FALSE(load.IsRunning());
}

}  // namespace
