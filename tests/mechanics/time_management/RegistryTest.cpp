// The mechanic's registry: each manager is found in the loaded scenes once, kept while it
// lives and found again after it is destroyed.
#include <gtest/gtest.h>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Routine.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsTypes.h"
#include "mechanics/time_management/shell/TM_ShellComponents.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/guidance/TM_TutorialManager.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/shell/TM_AudioManager.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_MainManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TM_VFXManager.h"

namespace {

using namespace TimeManagement;

// Gives each test a fresh world. Reach takes no world argument, so the tests create and destroy
// objects here and then look at what it answers.
class RegistryTest : public ::testing::Test {
protected:
    engine::World world;
};

TEST_F(RegistryTest, AManagerIsKeptUntilItIsDestroyedThenFoundAgain) {
    // Finding nothing is not remembered: the same query succeeds as soon as a manager exists.
    EXPECT_EQ(Root::Reach<TM_EventManager>(), nullptr);
    auto* first = world.CreateObject("Mechanic_TM")->AddComponent<TM_EventManager>();
    EXPECT_EQ(Root::Reach<TM_EventManager>(), first);

    auto* second = world.CreateObject("Other")->AddComponent<TM_EventManager>();
    EXPECT_EQ(Root::Reach<TM_EventManager>(), first);  // the kept one, not a search

    // A frame is stepped after each Destroy before the registry is asked again, so the object is
    // really gone by then.
    world.Destroy(first->gameObject());
    world.Step(1.0f / 60.0f);
    // With the kept manager gone, a new search finds the one that was passed over before.
    EXPECT_EQ(Root::Reach<TM_EventManager>(), second);

    world.Destroy(second->gameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Root::Reach<TM_EventManager>(), nullptr);
}

// The shell knows the guidance's UI manager only as its screens; it finds it like any
// manager, and loses it with its object.
TEST_F(RegistryTest, TheShellFindsTheUIManagerAsItsScreens) {
    EXPECT_EQ(Root::Reach<TM_ShellScreens>(), nullptr);
    auto* ui = world.CreateObject("Mechanic_TM")->AddComponent<TM_UIManager>();
    // The cast turns the component pointer into a pointer to its TM_ShellScreens base, the type
    // this lookup returns. The same object is thus found under two types, each with its own query.
    EXPECT_EQ(Root::Reach<TM_ShellScreens>(), static_cast<TM_ShellScreens*>(ui));
    EXPECT_EQ(Root::Reach<TM_UIManager>(), ui);

    world.Destroy(ui->gameObject());
    world.Step(1.0f / 60.0f);
    // Both ways of finding the object must forget it. A pointer kept under only one of the two
    // types would fail one of these checks.
    EXPECT_EQ(Root::Reach<TM_ShellScreens>(), nullptr);
    EXPECT_EQ(Root::Reach<TM_UIManager>(), nullptr);
}

// Six managers share one object here, so a lookup has to go by component type; finding the right
// object is not enough.
TEST_F(RegistryTest, EachAccessorFindsItsOwnManager) {
    engine::GameObject* managers = world.CreateObject("Mechanic_TM");
    auto* main = managers->AddComponent<TM_MainManager>();
    auto* config = managers->AddComponent<TM_ConfigManager>();
    auto* balance = managers->AddComponent<TM_BalanceManager>();
    auto* ui = managers->AddComponent<TM_UIManager>();
    auto* hints = managers->AddComponent<TM_HintManager>();
    auto* tutorials = managers->AddComponent<TM_TutorialManager>();
    EXPECT_EQ(Root::Reach<TM_MainManager>(), main);
    EXPECT_EQ(Root::Reach<TM_ConfigManager>(), config);
    EXPECT_EQ(Root::Reach<TM_BalanceManager>(), balance);
    EXPECT_EQ(Root::Reach<TM_UIManager>(), ui);
    EXPECT_EQ(Root::Reach<TM_HintManager>(), hints);
    EXPECT_EQ(Root::Reach<TM_TutorialManager>(), tutorials);

    // The other managers, each on an object of its own.
    auto* levels = world.CreateObject("Levels")->AddComponent<TM_LevelManager>();
    // Spread over separate objects, the managers are found just the same: the object's name and
    // its other components do not matter.
    auto* orders = world.CreateObject("Orders")->AddComponent<TM_OrderManager>();
    auto* actions = world.CreateObject("Actions")->AddComponent<TM_OperativeActionManager>();
    auto* debug = world.CreateObject("Debug")->AddComponent<TM_DebugManager>();
    auto* vfx = world.CreateObject("Vfx")->AddComponent<TM_VFXManager>();
    auto* audio = world.CreateObject("Audio")->AddComponent<TM_AudioManager>();
    EXPECT_EQ(Root::Reach<TM_LevelManager>(), levels);
    EXPECT_EQ(Root::Reach<TM_OrderManager>(), orders);
    EXPECT_EQ(Root::Reach<TM_OperativeActionManager>(), actions);
    EXPECT_EQ(Root::Reach<TM_DebugManager>(), debug);
    EXPECT_EQ(Root::Reach<TM_VFXManager>(), vfx);
    EXPECT_EQ(Root::Reach<TM_AudioManager>(), audio);
}

// A timeline is registered differently from the managers above: it is offered through Hold and is
// not searched for in the scene.
TEST_F(RegistryTest, ASecondTimelineIsIgnoredWhileTheFirstLives) {
    auto* first = world.CreateObject("Timeline_1")->AddComponent<TM_Timeline>();
    auto* second = world.CreateObject("Timeline_2")->AddComponent<TM_Timeline>();
    // Each timeline offers itself when it starts: the first one is kept.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Root::Reach<TM_Timeline>(), first);
    // An explicit offer changes nothing while the first timeline is alive.
    TM_Timeline::Hold(second);
    EXPECT_EQ(Root::Reach<TM_Timeline>(), first);

    world.Destroy(first->gameObject());
    world.Step(1.0f / 60.0f);
    // The second timeline still exists, yet nothing is returned. In the event manager's test
    // above, the survivor was found by itself; a timeline has to be offered again.
    EXPECT_EQ(Root::Reach<TM_Timeline>(), nullptr);
    TM_Timeline::Hold(second);
    EXPECT_EQ(Root::Reach<TM_Timeline>(), second);
    world.Destroy(second->gameObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Root::Reach<TM_Timeline>(), nullptr);
}

TEST_F(RegistryTest, TheMechanicsRegistryMakesTheTimeManagementProfile) {
    // The connector is set up first, and the shell's registration then runs before the types are
    // asked for.
    Mechanics::MechanicsConnector::Init();
    RegisterTimeManagementShellComponents();
    const Mechanics::MechanicsTypes* types = Mechanics::MechanicsConnector::GetMechanicTypes("TM");
    ASSERT_NE(types, nullptr);
    // Fatal, because the next step calls the creator and uses what it returns.
    ASSERT_TRUE(types->playerProfileType.CanCreate());
    std::unique_ptr<Mechanics::IPlayerProfile> profile = types->playerProfileType.Create();
    // The creator returns only the general profile interface, so the cast is what shows that the
    // time-management class was made. The unique_ptr frees it at the end of the test.
    EXPECT_NE(dynamic_cast<TM_PlayerProfile*>(profile.get()), nullptr);
}

TEST_F(RegistryTest, TheLocationIsPreparedOverOneFrame) {
    auto* main = world.CreateObject("Mechanic_TM")->AddComponent<TM_MainManager>();
    // The main manager both makes the routine and runs it. The handle reports it as running right
    // after the start and as finished after a single frame.
    engine::RoutineHandle load = main->StartRoutine(main->LoadLocation());
    EXPECT_TRUE(load.IsRunning());
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(load.IsRunning());
}

TEST_F(RegistryTest, AnInactiveManagerIsNotFound) {
    engine::GameObject* managers = world.CreateObject("Mechanic_TM");
    managers->AddComponent<TM_BalanceManager>();
    // Switched off before the first lookup, so no pointer has been kept yet and the result comes
    // from the search alone.
    managers->SetActive(false);
    EXPECT_EQ(Root::Reach<TM_BalanceManager>(), nullptr);
}

TEST_F(RegistryTest, ThePlayerProfileIsMadeOnceWithoutAScene) {
    // The world is left empty on purpose: unlike the managers, the profile needs no component on
    // any object.
    TM_PlayerProfile* profile = Root::Reach<TM_PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    // The second query must return the same object, so that all users share one profile.
    EXPECT_EQ(Root::Reach<TM_PlayerProfile>(), profile);
}

}  // namespace
