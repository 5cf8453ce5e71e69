/*
 * Checks how MechanicsConnector turns keys, namespaces and classes into a MechanicsEnum, pools
 * models by that type and tracks which mechanic is current. A scene part follows one path through
 * it: the first namespace of its class gives the type, the type gives the model, the part enters
 * itself there when enabled, and callers reach it through the current model. Connecting a mechanic
 * does not create its model, so tests that need one ask for it, or enable a part, before
 * SetCurrentMechanic. The connector is used through static calls, so the fixture holds the world
 * those calls work on and runs Init before every test body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "core/CONSTANTS.h"
#include "core/IConnectedMechanic.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/IBoardManager.h"
#include "framework/IMainManager.h"
#include "framework/MechanicComponent.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicObject.h"
#include "framework/MechanicsConnector.h"
#include "framework/TM_LevelData.h"
#include "framework/MRG_LevelData.h"

// Classes placed in the namespaces whose mechanic they should resolve to.
namespace TimeManagement::Deep::Deeper {
// Sits two namespaces below TimeManagement, so it resolves correctly only if the outermost
// namespace decides and the inner ones are ignored.
class TM_Nested : public Mechanics::MechanicObject {};
}  // namespace TimeManagement::Deep::Deeper
namespace Root {
// Root is a namespace without a mechanic, so this class must resolve to NONE although it derives
// from MechanicObject.
class RootPart : public Mechanics::MechanicObject {};
}  // namespace Root
namespace Merge {
// Instantiated below with Root::RootPart as T. The type name then holds two namespaces, and the
// one of the argument must not be taken for the one of the class.
template <class T>
class MRG_Generic : public Mechanics::MechanicObject {};
}  // namespace Merge
// Has no namespace at all, which must give NONE too and not an error.
class GlobalPart : public Mechanics::MechanicObject {};

namespace Example {
// A scene part that registers itself the way every mechanic base class does.
class E_TestBoard : public Mechanics::MechanicComponent, public Mechanics::IBoardManager {
public:
    // The base runs first, then the part looks for its model. Model() may be null, as it is for a
    // class outside the mechanics' namespaces, hence the check. The same object goes in for both
    // arguments of Set, and the entry reads null once that object is destroyed.
    void OnEnable() override {
        MechanicComponent::OnEnable();
        if (auto* model = Model()) model->BoardManager.Set(this, this);
    }
    void SetBoardOnCenter() override { ++centred; }
    // Counts the calls, so a test can tell that a call made through the interface arrived at this
    // very component.
    int centred = 0;
};
}  // namespace Example
namespace Root {
class RootBoard : public Mechanics::MechanicComponent, public Mechanics::IBoardManager {
public:
    // Records whether a model was found instead of registering, since a part in Root is expected
    // to get none.
    void OnEnable() override {
        MechanicComponent::OnEnable();
        registered = Model() != nullptr;
    }
    void SetBoardOnCenter() override {}
    // Starts as true so that a false value proves OnEnable has run and found no model. Starting as
    // false would look the same as OnEnable never being called.
    bool registered = true;
};
}  // namespace Root

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

// GoogleTest builds a new fixture object for each test, so each one gets its own world and its own
// log capture.
class MechanicsConnectorTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the world already exists when Init is called.
    void SetUp() override {
        MechanicsConnector::Init();
        Root::Reach<Root::Switches>().DebugMode(true);  // the registry's errors reach the console in debug mode only
    }
    // The models and the connected mechanic are the world's.
    engine::World world;
    // Declared after the world, so it is destroyed before it. Tests that look for a message call
    // Clear first, which keeps messages from their own setup out of the result.
    engine::LogCapture log;
};

// MATCH_3 is never pooled by these tests, so it stands for a mechanic that registered nothing.
constexpr MechanicsEnum NeverPooled = MechanicsEnum::MATCH_3;

// Each row is checked in three directions: key to type, type to key and namespace to type. A
// mechanic added to the enum needs a row here with all three values.
TEST_F(MechanicsConnectorTest, KeysAndTypesMapBothWays) {
    struct Case {
        const char* key;
        MechanicsEnum type;
        const char* ns;
    };
    const Case cases[] = {{"TM", MechanicsEnum::TIME_MANAGEMENT, "TimeManagement"},
                          {"MRG", MechanicsEnum::MERGE, "Merge"},
                          {"M3", MechanicsEnum::MATCH_3, "Match3"},
                          {"HnS", MechanicsEnum::HACK_N_SLASH, "HackNSlash"},
                          {"ML", MechanicsEnum::MYSTERY_LOCATION, "MysteryLocation"},
                          {"E", MechanicsEnum::EXAMPLE, "Example"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MechanicsConnector::GetMechanicType(c.key), c.type);
        EXPECT_EQ(MechanicsConnector::GetMechanicKey(c.type), c.key);
        EXPECT_EQ(MechanicsConnector::GetMechanicTypeFromNamespace(c.ns), c.type);
    }
    // Keys are matched exactly, including case, and a namespace name is not a key: "TM" is found
    // while "tm", "Tm" and "TimeManagement" all give NONE.
    for (const char* unknown : {"", "tm", "Tm", "TimeManagement", "X"})
        EXPECT_EQ(MechanicsConnector::GetMechanicType(unknown), MechanicsEnum::NONE) << unknown;
    // The two directions fail differently. An unknown key quietly gives NONE, but asking for the
    // key of NONE throws, so a caller has to rule out NONE first.
    EXPECT_THROW(MechanicsConnector::GetMechanicKey(MechanicsEnum::NONE), Mechanics::MechanicNotFoundError);
    EXPECT_EQ(MechanicsConnector::GetMechanicTypes(MechanicsEnum::NONE), nullptr);
    EXPECT_EQ(MechanicsConnector::GetMechanicTypes(""), nullptr);
}

TEST_F(MechanicsConnectorTest, TypesTableKeepsItsOrderAndIgnoresASecondAssignment) {
    std::vector<std::string> keys;
    for (auto& [key, types] : MechanicsConnector::MechanicKeyToTypes()) keys.push_back(key);
    // This is not alphabetical order, which would put "E" first, so a container that sorts its
    // keys would fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"TM", "MRG", "M3", "HnS", "ML", "E"}));
    // Init has already filled the table in SetUp, so this counts as the second assignment. It is
    // refused with false, and the size check after it shows that the empty table did not replace
    // the six entries.
    EXPECT_FALSE(MechanicsConnector::SetMechanicKeyToTypes({}));
    EXPECT_EQ(MechanicsConnector::MechanicKeyToTypes().size(), 6u);
    EXPECT_TRUE(MechanicsConnector::IsInitialized());
}

// A record can be made from a key or from a class name written with a dot, as in
// "Merge.MRG_LevelData". Both ways must end at the same class.
TEST_F(MechanicsConnectorTest, LevelDataIsCreatedByKeyAndOnlyFromTheFixedClassList) {
    struct Case {
        const char* key;
        const char* className;
    };
    const Case cases[] = {{"TM", "TimeManagement.TM_LevelData"}, {"MRG", "Merge.MRG_LevelData"},
                          {"M3", "Match3.M3_LevelData"},         {"HnS", "HackNSlash.HnS_LevelData"},
                          {"ML", "MysteryLocation.ML_LevelData"}, {"E", "Example.E_LevelData"}};
    for (const Case& c : cases) {
        auto byKey = MechanicsConnector::CreateMechanicLevelData(c.key);
        ASSERT_NE(byKey, nullptr) << c.key;
        EXPECT_EQ(byKey->ClassName(), c.className);
        auto byClass = MechanicsConnector::CreateMechanicLevelDataOfClass(c.className);
        ASSERT_NE(byClass, nullptr);
        EXPECT_EQ(byClass->ClassName(), c.className);
    }
    auto tm = MechanicsConnector::CreateMechanicLevelData("TM");
    // The cast proves that the object really is the derived record, which a matching ClassName
    // alone would not. The checks after it pin the defaults of a new record: critter is -1, not 0,
    // and both collections are empty.
    auto* record = dynamic_cast<TimeManagement::TM_LevelData*>(tm.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->critter, -1);
    EXPECT_TRUE(record->products.empty());
    EXPECT_TRUE(record->visitedOperativeTargets.empty());

    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData(""), nullptr);
    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData("XX"), nullptr);
    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData(MechanicsEnum::NONE), nullptr);
    // A name has to match a listed class in full. A missing namespace, another class in a
    // mechanic's namespace and the MechanicLevelData name itself all give null.
    for (const char* bad : {"", "TM_LevelData", "TimeManagement.TM_Customer", "System.Object", "Mechanics.MechanicLevelData"})
        EXPECT_EQ(MechanicsConnector::CreateMechanicLevelDataOfClass(bad), nullptr) << bad;
}

TEST_F(MechanicsConnectorTest, NoneCreatesNoModelAndAModelIsCreatedOnce) {
    // The pool is compared with its size at the start, so the test holds whether or not something
    // was pooled before it.
    const size_t before = MechanicsConnector::GetAvailableMechanicsKeys().size();
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::NONE), nullptr);
    EXPECT_EQ(MechanicsConnector::GetAvailableMechanicsKeys().size(), before);

    // Peek looks without creating, so it has to come before the first GetMechanicsModel call,
    // which does create. If MERGE was absent, the count must grow by one over the two calls below;
    // if it was present, by zero.
    const bool mergeWasPooled = MechanicsConnector::PeekMechanicsModel(MechanicsEnum::MERGE) != nullptr;
    auto* first = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    auto* second = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(MechanicsEnum::MERGE), first);
    EXPECT_EQ(MechanicsConnector::GetAvailableMechanicsKeys().size(), before + (mergeWasPooled ? 0 : 1));
    auto keys = MechanicsConnector::GetAvailableMechanicsKeys();
    // Two requests for the model must still leave a single MERGE entry among the keys.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), MechanicsEnum::MERGE), 1);
    EXPECT_EQ(MechanicsConnector::PeekMechanicsModel(NeverPooled), nullptr);
}

TEST_F(MechanicsConnectorTest, AnUnknownKeyClearsTheCurrentMechanicAndAnnouncesNone) {
    // The model has to be in the pool before "TM" is connected, or there would be no current model
    // for the unknown key to clear.
    auto* tm = MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
    MechanicsConnector::SetCurrentMechanic("TM");
    ASSERT_EQ(MechanicsConnector::CurrentMechanicsModel(), tm);
    EXPECT_TRUE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::TIME_MANAGEMENT));
    EXPECT_EQ(MechanicsConnector::GetCurrentMechanicType(), MechanicsEnum::TIME_MANAGEMENT);

    std::vector<MechanicsEnum> announced;
    // The handler keeps a reference to the local vector, so it is removed before the vector goes
    // out of scope. Otherwise a later change would write to a dead object.
    auto sub = MechanicsConnector::MechanicsModelChanged().Add([&](MechanicsEnum t) { announced.push_back(t); });
    log.Clear();
    MechanicsConnector::SetCurrentMechanic("NoSuchKey");
    MechanicsConnector::MechanicsModelChanged().Remove(sub);

    // The unknown key is logged as NONE at Info level, so it is handled as a disconnect and not as
    // an error.
    EXPECT_TRUE(log.Contains("SetCurrentMechanic NONE", engine::LogLevel::Info));
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel(), nullptr);
    EXPECT_FALSE(MechanicsConnector::IsMechanicConnected());
    EXPECT_EQ(MechanicsConnector::GetCurrentMechanicType(), MechanicsEnum::NONE);
    // Comparing the whole vector also shows that the change was announced exactly once.
    EXPECT_EQ(announced, std::vector<MechanicsEnum>{MechanicsEnum::NONE});
}

TEST_F(MechanicsConnectorTest, AMechanicWithoutAModelLeavesNoModelCurrent) {
    // TIME_MANAGEMENT is connected with a model first, so that a model left over from the previous
    // mechanic would show up in the checks below.
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
    std::vector<MechanicsEnum> announced;
    auto sub = MechanicsConnector::MechanicsModelChanged().Add([&](MechanicsEnum t) { announced.push_back(t); });
    log.Clear();
    MechanicsConnector::SetCurrentMechanic(NeverPooled);
    MechanicsConnector::MechanicsModelChanged().Remove(sub);

    EXPECT_TRUE(log.Contains("There is no MATCH_3 mechanic in pool!", engine::LogLevel::Error));
    // The type changes even though no model was found. Type and model can therefore disagree, and
    // both connected checks below answer false because the model is missing.
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsType(), NeverPooled);
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel(), nullptr);
    EXPECT_FALSE(MechanicsConnector::IsMechanicConnected());
    EXPECT_FALSE(MechanicsConnector::IsThisMechanicConnected(NeverPooled));
    EXPECT_FALSE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::TIME_MANAGEMENT));
    // Listeners are still told of the new type, so a handler cannot assume that a current model
    // exists when it is called.
    EXPECT_EQ(announced, std::vector<MechanicsEnum>{NeverPooled});
}

// Core sees only whether a mechanic is connected and its key: a type without a model of its
// own is still connected (its level is not mechanic-free), and none withdraws it.
TEST_F(MechanicsConnectorTest, CoreSeesTheConnectedMechanicByItsKeyUntilNoneIsConnected) {
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
    EXPECT_EQ(Root::Reach<Root::IConnectedMechanic>(), nullptr) << "nothing is connected in a new world";
    struct Step {
        MechanicsEnum type;
        const char* key;  // null: none connected
    };
    // The steps go from a mechanic with a model to one without, then to none, then connect and
    // withdraw once more. This shows that a withdrawal does not block a later connection.
    for (const Step& step : {Step{MechanicsEnum::TIME_MANAGEMENT, "TM"}, Step{NeverPooled, "M3"}, Step{MechanicsEnum::NONE, nullptr},
                             Step{MechanicsEnum::EXAMPLE, "E"}, Step{MechanicsEnum::NONE, nullptr}}) {
        MechanicsConnector::SetCurrentMechanic(step.type);
        // Looked up again after each change, since the pointer from an earlier step may no longer
        // be the registered one.
        const Root::IConnectedMechanic* connected = Root::Reach<Root::IConnectedMechanic>();
        if (!step.key) {
            EXPECT_EQ(connected, nullptr);
            continue;
        }
        ASSERT_NE(connected, nullptr) << step.key;
        EXPECT_EQ(connected->MechanicKey(), step.key);
    }
    // Another world has its own connection.
    MechanicsConnector::SetCurrentMechanic("TM");
    {
        // While this second world exists, Reach answers for it and finds nothing, although "TM"
        // has just been connected in the fixture's world.
        engine::World other;
        EXPECT_EQ(Root::Reach<Root::IConnectedMechanic>(), nullptr);
    }
}

// Only the loaded flag matters to the test that uses this manager. The routines are empty and the
// config is null because that test does not need them.
class FakeMainManager : public engine::Object, public Mechanics::IMainManager {
public:
    bool loaded = false;
    bool AreSheetsLoaded() const override { return loaded; }
    engine::Routine LoadLocation() override { return {}; }
    const Mechanics::LocationsLevelsMap& LocationsLevels() const override { return levels; }
    void SetLocationsLevels(Mechanics::LocationsLevelsMap l) override { levels = std::move(l); }
    Mechanics::MechanicConfigSpreadsheet* ConfigSpreadsheet() const override { return nullptr; }
    engine::Routine ReloadSheets() override { return {}; }
    Mechanics::LocationsLevelsMap levels;
};

TEST_F(MechanicsConnectorTest, SheetsAreLoadedWhenEveryMainManagerSaysSo) {
    // Two models are pooled, one given a manager and one without, so the result depends on the
    // flag of the single manager below.
    auto* withManager = MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::HACK_N_SLASH);  // no main manager: counts as loaded
    {
        FakeMainManager main;
        withManager->MainManager.Set(&main, &main);
        EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
        main.loaded = true;
        EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
        // Set back to false before the manager dies. The true result after the block can then only
        // come from the emptied entry, not from the last value of the flag.
        main.loaded = false;
    }
    // The manager is gone: its entry reads empty instead of pointing at freed memory.
    EXPECT_EQ(withManager->MainManager.Get(), nullptr);
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
}

// Stands in for a mechanic's spreadsheet with a plain list of locations, matched by exact name.
class FakeConfig : public Mechanics::MechanicConfigSpreadsheet {
public:
    explicit FakeConfig(std::vector<std::string> l) : locations(std::move(l)) {}
    bool HasLocationsRow(const std::string& location) const override {
        return std::find(locations.begin(), locations.end(), location) != locations.end();
    }
    std::string Name() const override { return "Fake_Config"; }
    std::vector<std::string> locations;
};

TEST_F(MechanicsConnectorTest, LocationTypeComesFromTheFirstPooledMechanicListingIt) {
    auto* tm = MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
    auto* merge = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    // "2_garden" is listed by both mechanics on purpose, while the other two names each belong to
    // one. Only the shared name depends on the order of the pool.
    tm->ConfigSpreadsheet = std::make_shared<FakeConfig>(std::vector<std::string>{"1_kitchen", "2_garden"});
    merge->ConfigSpreadsheet = std::make_shared<FakeConfig>(std::vector<std::string>{"2_garden", "3_mine"});

    auto keys = MechanicsConnector::GetAvailableMechanicsKeys();
    // The order is read from the pool instead of being assumed. Both types were requested above,
    // so both finds succeed and the lower position marks the mechanic that must win.
    const bool tmFirst = std::find(keys.begin(), keys.end(), MechanicsEnum::TIME_MANAGEMENT) <
                         std::find(keys.begin(), keys.end(), MechanicsEnum::MERGE);
    EXPECT_EQ(MechanicsConnector::GetLocationType("2_garden"), tmFirst ? "TM" : "MRG");
    EXPECT_EQ(MechanicsConnector::GetLocationType("1_kitchen"), "TM");
    EXPECT_EQ(MechanicsConnector::GetLocationType("3_mine"), "MRG");
    // A location nobody lists, a blank one and an empty one all give an empty string, not an
    // error.
    EXPECT_EQ(MechanicsConnector::GetLocationType("9_nowhere"), "");
    EXPECT_EQ(MechanicsConnector::GetLocationType("  "), "");
    EXPECT_EQ(MechanicsConnector::GetLocationType(""), "");
    tm->ConfigSpreadsheet.reset();
    merge->ConfigSpreadsheet.reset();
}

TEST_F(MechanicsConnectorTest, AClassBelongsToTheMechanicOfItsFirstNamespace) {
    struct Case {
        // Held by reference because std::type_info cannot be copied. The objects that typeid
        // refers to live until the program ends, so the reference stays valid.
        const std::type_info& cls;
        MechanicsEnum expected;
    };
    // The template row has Root in its argument and must still give MERGE, and int shows that a
    // type without any namespace is accepted and gives NONE.
    const Case cases[] = {{typeid(TimeManagement::Deep::Deeper::TM_Nested), MechanicsEnum::TIME_MANAGEMENT},
                          {typeid(Merge::MRG_Generic<Root::RootPart>), MechanicsEnum::MERGE},
                          {typeid(Root::RootPart), MechanicsEnum::NONE},
                          {typeid(GlobalPart), MechanicsEnum::NONE},
                          {typeid(TimeManagement::TM_LevelData), MechanicsEnum::TIME_MANAGEMENT},
                          {typeid(int), MechanicsEnum::NONE}};
    for (const Case& c : cases)
        EXPECT_EQ(MechanicsConnector::GetMechanicTypeFromClass(c.cls), c.expected)
            << MechanicsConnector::QualifiedClassName(c.cls);
    EXPECT_EQ(MechanicsConnector::GetMechanicKeyFromClass(typeid(Merge::MRG_LevelData)), "MRG");
    // GlobalPart resolves to NONE, and NONE has no key, so this lookup throws where the lookup of
    // the type would not.
    EXPECT_THROW(MechanicsConnector::GetMechanicKeyFromClass(typeid(GlobalPart)), Mechanics::MechanicNotFoundError);
}

TEST_F(MechanicsConnectorTest, APlainPartTakesItsKeyFromItsOwnClassOrTheGivenOne) {
    // TM_Nested passes nothing to its base, and during the base constructor the object does not
    // yet count as a TM_Nested. The key therefore has to be worked out after construction.
    TimeManagement::Deep::Deeper::TM_Nested nested;
    EXPECT_EQ(nested.MechanicKey(), MechanicsEnum::TIME_MANAGEMENT);
    Root::RootPart rootPart;
    EXPECT_EQ(rootPart.MechanicKey(), MechanicsEnum::NONE);
    // A core-derived class holds a key object made with its own class.
    Mechanics::MechanicObject keyOfMerge(typeid(Merge::MRG_LevelData));
    EXPECT_EQ(keyOfMerge.MechanicKey(), MechanicsEnum::MERGE);
}

TEST_F(MechanicsConnectorTest, TheCoreReachesAScenePartOnlyThroughTheCurrentModel) {
    // Hides the fixture's world of the same name, so the board, its model and the connection in
    // this test all belong to this one.
    engine::World world;
    engine::GameObject* object = world.CreateObject("board");
    // Added before "E" is connected: the board asks for its model as it is enabled, and without a
    // pooled model the connection check below would fail.
    auto* board = object->AddComponent<Example::E_TestBoard>();
    EXPECT_EQ(board->MechanicKey(), MechanicsEnum::EXAMPLE);

    MechanicsConnector::SetCurrentMechanic("E");
    ASSERT_TRUE(MechanicsConnector::IsThisMechanicConnected(MechanicsEnum::EXAMPLE));
    Mechanics::IBoardManager* viaModel = MechanicsConnector::CurrentMechanicsModel()->BoardManager.Get();
    ASSERT_NE(viaModel, nullptr);
    viaModel->SetBoardOnCenter();
    EXPECT_EQ(board->centred, 1);

    world.Destroy(object);
    // Read before the world is stepped, so the entry has to be empty as soon as Destroy returns
    // and not one frame later.
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel()->BoardManager.Get(), nullptr);
    world.Step(0.016f);

    auto* rootBoard = world.CreateObject("root")->AddComponent<Root::RootBoard>();
    EXPECT_EQ(rootBoard->MechanicKey(), MechanicsEnum::NONE);
    EXPECT_FALSE(rootBoard->registered);
}

}  // namespace
