#include <gtest/gtest.h>

#include "core/Switches.h"
#include "support/FakeLevelManager.h"

#include "ContentTestSupport.h"
#include "RoutineHost.h"
#include "content/BalanceParameter.h"
#include "content/BalanceParameterModifier.h"
#include "content/BalanceSheet.h"
#include "framework/ROOT_BalanceManager.h"
#include "framework/MechanicSheetsFixture.h"
#include "framework/BaseBalanceConfig.h"
#include "framework/BaseBalanceManager.h"
#include "framework/BaseConfigManager.h"
#include "framework/BaseMainManager.h"
#include "framework/IBalanceManager.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicValues.h"
#include "framework/MechanicsConnector.h"

// A time-management mechanic with every part the balance reset reads.
namespace TimeManagement {
class TM_BalanceTestValues : public Mechanics::MechanicValues {
public:
    float Speed = 3.0f;
    float TipBonus = 1.0f;
    float Patience = 10.0f;
    float Ratio = 0.3f;
    std::vector<Field> Fields() override {
        return {{"Speed", &Speed}, {"TipBonus", &TipBonus}, {"Patience", &Patience}, {"Ratio", &Ratio}};
    }
};
class TM_BalanceTestConfig : public Mechanics::BaseBalanceConfig {};
class TM_BalanceTestConfigManager : public Mechanics::BaseConfigManager {};
class TM_BalanceTestManager : public Mechanics::BaseBalanceManager {};
class TM_BalanceTestMainManager : public Mechanics::BaseMainManager {
public:
    engine::Routine LoadLocation() override { co_return; }

protected:
    void Init() override {}
};
}  // namespace TimeManagement

using namespace Root;
using content_test::Reports;
using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

namespace {

class FakeBalance : public Mechanics::IBalanceManager {
public:
    Mechanics::BalanceParametersMap& BalanceParameters() override { return parameters; }
    const Mechanics::ParametersModifiers& ObjectsParametersModifiers() const override { return modifiers; }
    void SetObjectsParametersModifiers(Mechanics::ParametersModifiers m) override { modifiers = std::move(m); }
    Mechanics::BalanceParametersMap parameters;
    Mechanics::ParametersModifiers modifiers;
};

// A connected mechanic whose balance manager is a plain object.
class BalanceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->BalanceManager.Set(&fake, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        manager = host.World().CreateObject("Balance")->AddComponent<ROOT_BalanceManager>();
    }
    void TearDown() override {
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->BalanceManager.Set(nullptr, nullptr);
    }
    static std::shared_ptr<BalanceParameterModifier> Modifier(const std::string& param, const std::string& target,
                                                              const std::string& text) {
        auto m = std::make_shared<BalanceParameterModifier>(param, target);
        EXPECT_TRUE(m->ParseValue(text)) << text;
        return m;
    }
    content_test::RoutineHost host;
    FakeBalance fake;
    ROOT_BalanceManager* manager = nullptr;
};

TEST(BalanceParameterModifier, ParsesEveryKind) {
    struct Case {
        const char* text;
        bool ok;
        float on10;
    } cases[] = {{"/4", true, 2.5f}, {"R5", true, 5.0f}, {"r5", true, 5.0f}, {"-5", true, 5.0f},  {"*2", true, 20.0f},
                 {"+1", true, 11.0f}, {"1,5", true, 25.0f}, {"3", true, 13.0f}, {"", false, 10.0f},  {"x", false, 10.0f},
                 {"/0", false, 10.0f}, {"*", false, 0.0f}};
    for (auto& c : cases) {
        BalanceParameterModifier m("p", "");
        EXPECT_EQ(m.ParseValue(c.text), c.ok) << c.text;
        // A failed parse leaves modification 0 with its kind.
        if (c.ok) {
            EXPECT_FLOAT_EQ(m.ApplyBalanceParameterModifier(10), c.on10) << c.text;
        }
    }
}

TEST(BalanceParameter, TextForms) {
    struct Case {
        const char* text;
        bool b;
        float f;
    } cases[] = {{"False", false, 0}, {"F", false, 0},  {"", false, 0},        {" ", false, 0},       {"0", true, 0},
                 {"no", true, 0},     {"yes", true, 0}, {"1,5", true, 1.5f},   {"1.234,5", true, 1234.5f}, {"-2,5", true, -2.5f},
                 {"FALSE", false, 0}, {"fAlSe", false, 0}, {"f", false, 0},   {"false ", true, 0},   {"fals", true, 0},
                 {"ff", true, 0},     {"falsey", true, 0}};
    for (auto& c : cases) {
        BalanceParameter p("n", c.text);
        EXPECT_EQ(p.ValueB(), c.b) << c.text;
        EXPECT_FLOAT_EQ(p.ValueF(), c.f) << c.text;
    }
    // One parameter whose text changes after each read (a sheet reloaded, a debug edit) reads
    // the new text each time, there and back.
    BalanceParameter changing("n", "7");
    EXPECT_FLOAT_EQ(changing.ValueF(), 7.0f);
    for (auto& c : cases) {
        changing.value = c.text;
        EXPECT_FLOAT_EQ(changing.ValueF(), c.f) << c.text;
        EXPECT_FLOAT_EQ(changing.ValueF(), c.f) << c.text;
    }
    changing.value = "7";
    EXPECT_FLOAT_EQ(changing.ValueF(), 7.0f);
}

TEST_F(BalanceFixture, LayersDefaultsSheetLevelAndTemporaryModifiers) {
    BalanceSheet sheet(R"({"values": [["#parameter", "#easy", "#medium", "#hard"], ["speed", "1", "3", "5"],
        ["CookTime%1_cafe", "4", "6", "8"], ["blank", "", "", ""]]})",
                       "Config/Balance");
    Mechanics::ParametersModifiers level;
    level["speed"][""] = Modifier("speed", "", "*2");
    level["speed"]["chef"] = Modifier("speed", "chef", "r10");
    ROOT_BalanceManager::Inputs inputs{{{"speed", "2"}, {"time", "1,5"}}, {{"extra", "7"}}, &sheet, &level};
    manager->ResetParameters(inputs, fake);

    manager->AddTemporaryModifier("+1", "speed", "");
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 7.0f);        // (3 x 2) + 1
    EXPECT_FLOAT_EQ(manager->GetValueForObject("speed", "cook", nullptr), 4.0f);  // untargeted level modifier not here
    EXPECT_FLOAT_EQ(manager->GetValueForObject("speed", "chef", nullptr), 11.0f);  // r10, then +1
    EXPECT_TRUE(manager->HasModifierForObject("speed", "chef"));
    EXPECT_FALSE(manager->HasModifierForObject("speed", "cook"));
    EXPECT_FLOAT_EQ(manager->GetValueFloat("time", 0), 1.5f);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("extra", 0), 7.0f);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("CookTime%1_cafe", 0), 6.0f);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("CookTime", 9), 9.0f);  // no fallback from a qualified name
    EXPECT_FLOAT_EQ(manager->GetValueFloat("missing", 9), 9.0f);
    EXPECT_FLOAT_EQ(manager->GetValueForObject("missing", "x", nullptr), 0.0f);
    EXPECT_FALSE(manager->GetValueBool("blank", true));
    EXPECT_TRUE(manager->GetValueBool("missing", true));
    EXPECT_FLOAT_EQ(manager->GetValueForObject("speed", "cook", 3, true, false), 12.0f);  // then *3
    EXPECT_FLOAT_EQ(manager->GetValueForObject("speed", "cook", 3, true, true), 3.0f);    // replace wins

    // The next level's reset keeps parameters, drops the temporary modifiers and the old level's.
    manager->ResetParameters(ROOT_BalanceManager::Inputs{}, fake);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 3.0f);
}

TEST_F(BalanceFixture, TheDifficultyChoosesTheColumn) {
    BalanceSheet sheet(R"({"values": [["#parameter", "#easy", "#medium", "#hard"], ["speed", "1", "3", "5"]]})", "B");
    // Without a profile the difficulty is Medium.
    EXPECT_EQ(manager->Difficulty(), Difficulty::Medium);
    manager->ResetParameters(ROOT_BalanceManager::Inputs{{}, {}, &sheet, nullptr}, fake);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 3.0f);
}

TEST_F(BalanceFixture, TemporaryModifiersApplyInTheOrderAdded) {
    fake.parameters["v"] = std::make_shared<BalanceParameter>("v", "3");
    auto times = manager->AddTemporaryModifier("*2", "v", "");
    auto plus = manager->AddTemporaryModifier("+1", "v", "");
    EXPECT_FLOAT_EQ(manager->GetValueFloat("v", 0), 7.0f);
    manager->RemoveTemporaryModifier(times);
    manager->RemoveTemporaryModifier(times);  // removing it again changes nothing
    manager->AddTemporaryModifier("*2", "v", "");
    EXPECT_FLOAT_EQ(manager->GetValueFloat("v", 0), 8.0f);
    EXPECT_FLOAT_EQ(manager->ApplyTemporaryModifiers("v", "any", 1), 4.0f);

    Reports reports;
    const bool debug = Reach<Switches>().DebugMode();
    Reach<Switches>().DebugMode(true);
    EXPECT_EQ(manager->AddTemporaryModifier("fast", "v", "chef"), nullptr);
    Reach<Switches>().DebugMode(debug);
    EXPECT_EQ(reports.Console(engine::LogLevel::Error),
              std::vector<std::string>{"Was not able to create value modificator for v, chef, modification: fast"});
}

TEST_F(BalanceFixture, IntegersTruncateTowardZero) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"2.9", 2}, {"-2.9", -2}, {"1e12", 2147483647}, {"word", 0}};
    for (auto& c : cases) {
        fake.parameters["n"] = std::make_shared<BalanceParameter>("n", c.text);
        EXPECT_EQ(manager->GetValueInt("n", 5), c.value) << c.text;
    }
}


// The real mechanic parts fed from sheet files: values, balance configuration, configuration
// manager and document, balance manager, and a level with modifiers.
class MechanicBalanceTest : public mechanics_test::MechanicSheetsFixture {
protected:
    void SetUp() override {
        MechanicSheetsFixture::SetUp();
        TmModel().LevelManager.Set(&level, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
    }
    void TearDown() override {
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        TmModel().LevelManager.Set(nullptr, nullptr);
        MechanicSheetsFixture::TearDown();
    }
    testsupport::FakeLevelManager level;
};

TEST_F(MechanicBalanceTest, TheResetReadsEveryLayerFromTheCurrentMechanic) {
    WriteMain({{"TM_Config", "tm_doc"}}, {{"TipBonus", "1,5"}, {"Rent", "12"}});
    WriteConfig("tm_doc", {{"Speed", "4"}, {"Tax", "0,5"}}, {});
    WriteSheet("tm_doc", "Balance", {{"#parameter", "#easy", "#medium", "#hard"}, {"Speed", "5", "6", "7"}, {"Queue", "1", "2", "3"}});
    world->CreateObject("tm_config")->AddComponent<TimeManagement::TM_BalanceTestConfigManager>();
    world->CreateObject("tm_main")->AddComponent<TimeManagement::TM_BalanceTestMainManager>();
    world->CreateObject("tm_balance_manager")->AddComponent<TimeManagement::TM_BalanceTestManager>();
    engine::GameObject* object = world->CreateObject("tm_balance");
    auto* values = object->AddComponent<TimeManagement::TM_BalanceTestValues>();
    auto* config = object->AddComponent<TimeManagement::TM_BalanceTestConfig>();
    auto* manager = world->CreateObject("Balance")->AddComponent<ROOT_BalanceManager>();
    LoadMainSpreadSheet();
    main->MainSheetsLoaded = true;
    ASSERT_GE(StepUntil([config] { return config->DefaultsApplied(); }), 0);
    ASSERT_TRUE(TmModel().ConfigSpreadsheet && TmModel().ConfigSpreadsheet->BalanceSheet());
    ASSERT_TRUE(TmModel().BalanceManager);
    level.modifiers["Queue"][""] = std::make_shared<BalanceParameterModifier>("Queue", "");
    ASSERT_TRUE(level.modifiers["Queue"][""]->ParseValue("*2"));
    level.modifiers["TipBonus"]["vip"] = std::make_shared<BalanceParameterModifier>("TipBonus", "vip");
    ASSERT_TRUE(level.modifiers["TipBonus"]["vip"]->ParseValue("r9"));
    ASSERT_EQ(manager->Difficulty(), Difficulty::Medium);

    manager->ResetParameters();
    manager->AddTemporaryModifier("+1", "Patience", "");

    struct Case {
        const char* param;
        const char* object;  // null: the untargeted lookup
        float value;
    } cases[] = {
        {"Patience", nullptr, 11.0f},  // the field's own default, then the temporary +1
        {"TipBonus", nullptr, 1.5f},   // the field as the game's master values set it
        {"TipBonus", "vip", 9.0f},     // the level's r9 for that object
        {"Rent", nullptr, 12.0f},      // a game master value no field takes
        {"Tax", nullptr, 0.5f},        // a mechanic master value no field takes
        {"Speed", nullptr, 6.0f},      // the Balance sheet's medium column over the mechanic's 4
        {"Queue", nullptr, 4.0f},      // the medium column, then the level's *2
        {"Queue", "chef", 2.0f},       // the untargeted level modifier is not applied per object
    };
    for (const Case& c : cases) {
        const float got = c.object ? manager->GetValueForObject(c.param, c.object, nullptr) : manager->GetValueFloat(c.param, -1);
        EXPECT_FLOAT_EQ(got, c.value) << c.param << " " << (c.object ? c.object : "");
    }
    // A default written as text reads back as the very same float.
    EXPECT_EQ(manager->GetValueFloat("Ratio", -1), values->Ratio);
}

TEST_F(BalanceFixture, EveryGetterReadsTheParameterAsItStandsNow) {
    auto& parameters = fake.BalanceParameters();
    parameters["speed"] = std::make_shared<BalanceParameter>("speed", "2");
    parameters["empty"] = nullptr;  // a slot without a parameter counts as missing
    EXPECT_FLOAT_EQ(manager->GetValueFloat("empty", 9), 9.0f);
    EXPECT_TRUE(manager->GetValueBool("empty", true));
    EXPECT_FLOAT_EQ(manager->GetValueForObject("empty", "chef", nullptr), 0.0f);
    std::shared_ptr<BalanceParameter> found;
    EXPECT_FALSE(manager->TryGetParameter("empty", found));

    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 2.0f);
    // Edited in place, then replaced by a new parameter, then removed: each read sees the change.
    parameters["speed"]->value = "false";
    EXPECT_FALSE(manager->GetValueBool("speed", true));
    parameters["speed"] = std::make_shared<BalanceParameter>("speed", "5");
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 5.0f);
    EXPECT_FLOAT_EQ(manager->GetValueForObject("speed", "chef", nullptr), 5.0f);
    EXPECT_TRUE(manager->GetValueBool("speed", false));
    parameters.erase("speed");
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 1), 1.0f);
    EXPECT_FALSE(manager->GetValueBool("speed", false));
}

TEST_F(BalanceFixture, WithoutAMechanicNothingIsFound) {
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    std::shared_ptr<BalanceParameter> p;
    EXPECT_FALSE(manager->TryGetParameter("speed", p));
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 4), 4.0f);
}

}  // namespace
