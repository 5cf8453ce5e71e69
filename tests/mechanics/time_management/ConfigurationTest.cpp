// The mechanic's configuration holders as the scene loads them: the bonus-free levels, the
// mystery-location previews and the balance defaults read from the master values.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/MasterValuesSheet.h"
#include "core/CONSTANTS.h"
#include "boot/CoreComponents.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "framework/MechanicSheetsFixture.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_LocationConnector.h"
#include "mechanics/time_management/shell/TM_MainConfig.h"
#include "mechanics/time_management/shell/TM_MechanicValues.h"
#include "mechanics/time_management/shell/TM_UIConfig.h"

namespace {

using namespace TimeManagement;

// The configuration components are built from scene text by the real loader, so these tests cover
// the field names and the loading order as well as the getters.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root::RegisterCoreComponents();
        Root::Reach<Root::Switches>().DebugMode(true);
    }
    // Builds one object "Config" with the given components and runs their Start.
    engine::GameObject* Load(const std::string& components) {
        // The argument is a list of component objects separated by commas, without the surrounding
        // brackets. Passing {"type": "TM_UIConfig"} gives one root object "Config" whose
        // components array holds just that entry.
        engine::Scene& scene = world.CreateScene("TimeManagement");
        const auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Config", "components": [)" + components + "]}]}");
        engine::SceneLoader::Build(world, scene, doc, "tm.json");
        world.FinishSceneLoad(scene);
        // Building alone is not enough: the load has to be finished and one frame stepped before
        // the components have run their Start.
        world.Step(1.0f / 60.0f);
        return scene.FindRoot("Config");
    }
    // The object returned by Load lives in this world, so it can be used until the fixture goes
    // away at the end of the test.
    engine::World world;
};

struct BonusCase {
    const char* name;
    // The text starts with a comma because it is pasted straight after the component's type,
    // inside the same JSON object.
    const char* field;  // the scene's _levelsWithoutCombos entry, or "" for none
    std::vector<std::pair<std::string, bool>> levels;
    bool reportedMissing;
};

class CanEarnBonusTest : public ConfigurationTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(CanEarnBonusTest, RefusesOnlyTheListedLevels) {
    const BonusCase& c = GetParam();
    // The collector has to exist before Load, since the warning about an unset list is raised
    // while the scene loads or when the levels are queried.
    content_test::Reports reports;
    // The TM_MainConfig object is left open in the literal and closed by the final brace. With an
    // empty field text it becomes an object that has a type and nothing else.
    engine::GameObject* config = Load(std::string(R"({"type": "TM_ConfigManager"}, {"type": "TM_MainConfig")") + c.field + "}");
    auto* mainConfig = config->GetComponent<TM_MainConfig>();
    ASSERT_NE(mainConfig, nullptr);
    for (const auto& [level, allowed] : c.levels) EXPECT_EQ(mainConfig->CanEarnBonus(level), allowed) << level;
    const auto& warnings = reports.Warnings();
    // Only a part of the message is searched for, so the text around it may change, but these
    // words must stay.
    const bool reported = std::any_of(warnings.begin(), warnings.end(),
                                      [](const std::string& w) { return w.find("_levelsWithoutCombos is not set") != std::string::npos; });
    EXPECT_EQ(reported, c.reportedMissing);
    // This getter tells whether a list was given, not whether it has entries: the EmptyList case
    // expects true although no level is refused.
    EXPECT_EQ(mainConfig->HasLevelsWithoutCombos(), !c.reportedMissing);
}

// Level names are compared whole: with "1_2" listed, "1_2 " with a trailing space still earns the
// bonus, and so does an empty name.
INSTANTIATE_TEST_SUITE_P(
    Lists, CanEarnBonusTest,
    ::testing::Values(BonusCase{"Listed", R"(, "_levelsWithoutCombos": ["1_2", "2_4"])",
                                {{"1_2", false}, {"2_4", false}, {"1_3", true}, {"", true}, {"1_2 ", true}}, false},
                      BonusCase{"EmptyList", R"(, "_levelsWithoutCombos": [])", {{"1_2", true}, {"", true}}, false},
                      // A forgotten list must not take every bonus away: it allows all and says so.
                      BonusCase{"NoList", "", {{"1_2", true}, {"9_9", true}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationTest, BothConfigurationsStoreThemselvesInTheManager) {
    engine::GameObject* config = Load(R"({"type": "TM_ConfigManager"}, {"type": "TM_MainConfig"}, {"type": "TM_UIConfig"})");
    auto* manager = config->GetComponent<TM_ConfigManager>();
    // The scene text contains no reference from the manager to either configuration, so these
    // pointers can only have been filled in during the load.
    EXPECT_EQ(manager->MainConfig(), config->GetComponent<TM_MainConfig>());
    EXPECT_EQ(manager->UIConfig(), config->GetComponent<TM_UIConfig>());
}

TEST_F(ConfigurationTest, PreviewNameIsTheFirstMatchingPictureWithItsExtension) {
    engine::GameObject* config = Load(R"({"type": "TM_UIConfig", "minigamePreviews": [
        {"levelID": "3_2_ml", "imageName": "preview_garden"},
        {"levelID": "3_4_ml", "imageName": "preview_cellar"},
        {"levelID": "3_2_ml", "imageName": "preview_late"}]})");
    auto* ui = config->GetComponent<TM_UIConfig>();
    // "3_2_ml" is listed twice, and the earlier entry wins over "preview_late". The extension is
    // added by the getter; the scene holds the bare picture name.
    EXPECT_EQ(ui->GetMinigamePreviewName("3_2_ml"), "preview_garden.png");
    EXPECT_EQ(ui->GetMinigamePreviewName("3_4_ml"), "preview_cellar.png");
    // An unknown level gives a fully empty name, not a lone ".png", so a caller can test for "no
    // preview" with an empty check.
    EXPECT_EQ(ui->GetMinigamePreviewName("3_3"), "");
    EXPECT_EQ(ui->GetMinigamePreviewName(""), "");
}

TEST_F(ConfigurationTest, PreviewWithAnUnknownFieldIsAnError) {
    engine::LogCapture capture;
    engine::GameObject* config = Load(R"({"type": "TM_UIConfig", "minigamePreviews": [{"levelID": "3_2", "picture": "x"}]})");
    EXPECT_TRUE(capture.Contains("unknown minigame preview field picture"));
    // The bad field is logged but does not abort the load: the object is still there afterwards.
    ASSERT_NE(config, nullptr);
}

TEST_F(ConfigurationTest, SceneValuesOverrideTheBuiltInDefaults) {
    engine::GameObject* config = Load(R"({"type": "TM_MechanicValues", "workTime": 0.5, "thinkTime": 4})");
    auto* values = config->GetComponent<TM_MechanicValues>();
    EXPECT_FLOAT_EQ(values->workTime, 0.5f);
    EXPECT_FLOAT_EQ(values->thinkTime, 4.0f);
    EXPECT_FLOAT_EQ(values->serveTime, 0.2f);  // left alone
    // Every field is listed under its own name, so a master-values row reaches it.
    std::vector<std::string> names;
    // Each entry pairs a field's name with a pointer to its value, which lets a row of the sheet
    // be matched by name and written into the object.
    for (const auto& field : values->Fields()) {
        names.emplace_back(field.name);
        EXPECT_NE(field.value, nullptr) << field.name;
    }
    // Adding or removing a listed field means changing this count too; it catches a field that was
    // declared but left out of the list.
    EXPECT_EQ(names.size(), 41u);
    EXPECT_NE(std::find(names.begin(), names.end(), "actionOperativePostWorkTime"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "orderSequenceScoreMultiplierIncrement"), names.end());
}

TEST_F(ConfigurationTest, TheConnectorTakesItsThreeCustomerSpotsFromTheScene) {
    engine::Scene& scene = world.CreateScene("1_cafe");
    // The connector stands before "Spots" in the scene, so its references point to objects that
    // come later in the text. They can be resolved only once those objects have been built.
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"name": "1_cafe", "components": [{"type": "TM_LocationConnector",
            "customerGlobalSpawnPoint": {"ref": "Spots/Spawn"},
            "customerGlobalDespawnPoint": {"ref": "Spots/Despawn"},
            "customerGlobalForceDespawnPoint": {"ref": "Spots/ForceDespawn"}}]},
        {"name": "Spots", "children": [
            {"name": "Spawn", "components": [{"type": "CustomerTarget"}]},
            {"name": "Despawn", "components": [{"type": "CustomerTarget"}]},
            {"name": "ForceDespawn", "components": [{"type": "CustomerTarget"}]}]}]})");
    // Capturing starts before Build so that a reference that fails to resolve and is logged as an
    // error shows up in the count.
    engine::LogCapture capture;
    engine::SceneLoader::Build(world, scene, doc, "1_cafe.json");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    auto* connector = scene.FindRoot("1_cafe")->GetComponent<TM_LocationConnector>();
    engine::GameObject* spots = scene.FindRoot("Spots");
    ASSERT_NE(connector, nullptr);
    // The scene names a game object by its path, but the field holds the CustomerTarget component
    // found on that object.
    EXPECT_EQ(connector->customerGlobalSpawnPoint.Get(), spots->Find("Spawn")->GetComponent<CustomerTarget>());
    EXPECT_EQ(connector->customerGlobalDespawnPoint.Get(), spots->Find("Despawn")->GetComponent<CustomerTarget>());
    EXPECT_EQ(connector->customerGlobalForceDespawnPoint.Get(), spots->Find("ForceDespawn")->GetComponent<CustomerTarget>());
}

struct NumberCase {
    const char* name;
    const char* text;
    float value;  // the field afterwards (0.2 before)
};

class MasterValueNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Numbers of the configuration read the same whatever the process locale is.
TEST_P(MasterValueNumberTest, ReadsTheRowIntoTheField) {
    const NumberCase& c = GetParam();
    engine::World world;
    auto* values = world.CreateObject("values")->AddComponent<TM_MechanicValues>();
    // The sheet has a header row and one data row, whose id "workTime" selects the field to write.
    Root::MasterValuesSheet sheet(mechanics_test::SheetJson({{"#id", "#value"}, {"workTime", c.text}}),
                                  "TimeManagement_Config/MasterValues");
    Mechanics::MechanicValues::RestOfMasterValuesMap rest;
    content_test::Reports reports;
    Mechanics::MechanicValues::ApplyMasterValues(sheet, *values, rest);
    // The comparison is exact on purpose of the parse: "0.35" must give the very float that the
    // literal 0.35f gives, and a refused text must leave 0.2f untouched.
    EXPECT_EQ(values->workTime, c.value);
}

// A comma works as a decimal point and a trailing minus negates, so "3-" gives -3. 1e-60 is too
// small for a float and becomes 0, while 1e40 is above the float limit of about 3.4e38 and leaves
// 0.2 in place. "0.5s" is refused as a whole, not read as 0.5.
INSTANTIATE_TEST_SUITE_P(Rows, MasterValueNumberTest,
                         ::testing::Values(NumberCase{"Point", "0.35", 0.35f}, NumberCase{"Comma", "0,35", 0.35f},
                                           NumberCase{"PlusSign", "+3", 3.0f}, NumberCase{"TrailingMinus", "3-", -3.0f},
                                           NumberCase{"Exponent", "2.5e1", 25.0f},
                                           NumberCase{"TooSmallReadsAsZero", "1e-60", 0.0f},
                                           NumberCase{"TooLargeIsRefused", "1e40", 0.2f},
                                           NumberCase{"TrailingText", "0.5s", 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
