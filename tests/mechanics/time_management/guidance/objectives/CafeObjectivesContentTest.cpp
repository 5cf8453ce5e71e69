// The café levels' side objectives as the level content holds them: the objective the
// gameplay core would take, the names it watches (which the café's scene must hold) and its
// text in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "ObjectiveBusFixture.h"
#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "mechanics/time_management/guidance/objectives/DontFailOrderSideObjective.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDontBurnItems.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"

using namespace TimeManagement;

namespace {

namespace fs = std::filesystem;
const fs::path kData = GAME_TEST_DATA_DIR;

// Parsing runs with exceptions off, so a missing, empty or malformed file comes back as a
// discarded value instead of throwing. CollectNames takes such a value as neither object nor array
// and adds no names.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Walks the whole tree and keeps each string found under a "name" key, at any depth and whatever
// kind of object holds it. A "name" that is not a string is not added itself, but the walk still
// goes into it. The set folds duplicates together, so it can tell that a name exists but not how
// often.
void CollectNames(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_object()) {
        if (auto name = node.find("name"); name != node.end() && name->is_string()) names.insert(name->get<std::string>());
        for (const auto& [key, value] : node.items()) CollectNames(value, names);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectNames(value, names);
    }
}

class CafeObjectivesContentTest : public tmtest::ObjectiveBusFixture {
protected:
    void SetUp() override {
        ObjectiveBusFixture::SetUp();
        Root::RegisterCoreComponents();
        TimeManagement::InstallLevelContext(*world, TimeManagement::GameLevelContext(*world));
        // Must be set before LevelObjective runs, because the level is instantiated there by its
        // bare name, such as "1_2".
        engine::SceneFiles::Of(*world).SetTemplateFolder(kData / "templates");
        CollectNames(ReadJson(kData / "scenes" / "1_cafe.json"), sceneNames);
    }
    // The level's side objective, found as the gameplay core finds it.
    Root::ROOT_Objective* LevelObjective(const std::string& level) {
        // Has to be alive before the template is instantiated, so that errors logged during
        // loading are counted below.
        engine::LogCapture capture;
        engine::GameObject* content = engine::SceneLoader::InstantiateTemplate(*world, level);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << (capture.Entries().empty() ? "" : capture.Entries()[0].message);
        return content ? content->GetComponentInChildren<Root::ROOT_Objective>(true) : nullptr;
    }
    // Each language has its own file, named by its code, whose "values" rows hold the key first
    // and the text second. A row with an empty text counts as no translation, and a failure names
    // both the key and the language.
    static void ExpectTranslated(const std::string& key) {
        for (const char* language : {"en", "pl", "de", "es", "fr", "it", "nl", "pt", "ru", "sv", "id", "ja", "ko", "th", "vi", "zh-Hant",
                                     "zh-Hans", "tr"}) {
            const nlohmann::json doc = ReadJson(kData / "lang_project" / (std::string(language) + ".json"));
            bool found = false;
            for (const auto& row : doc["values"])
                if (row.size() > 1 && row[0] == key && !row[1].get<std::string>().empty()) found = true;
            EXPECT_TRUE(found) << key << " in " << language;
        }
    }

    std::set<std::string> sceneNames;
};

TEST_F(CafeObjectivesContentTest, Level1_2ForbidsBurningTheOvensMuffins) {
    // The cast gives null both when the level yields no objective and when it yields one of
    // another kind, so the assert below covers both cases.
    auto* objective = dynamic_cast<SideObjectiveDontBurnItems*>(LevelObjective("1_2"));
    ASSERT_NE(objective, nullptr);
    for (const auto& name : objective->cookerNames) EXPECT_TRUE(sceneNames.count(name)) << name;
    for (const auto& name : objective->itemNames) EXPECT_TRUE(sceneNames.count(name)) << name;
    ExpectTranslated(objective->description);

    Open(objective);
    CookerRecipe recipe;
    recipe.output.Reset(Make<Item>("muffin"));
    // The same cooker and recipe are reported twice and only the state differs: Done must leave
    // the objective open, Burned must end it.
    bus->OnCookerChangeState(Make<ItemCooker>("Oven"), ItemCookerState::Done, &recipe);
    EXPECT_FALSE(objective->IsComplete());
    bus->OnCookerChangeState(Make<ItemCooker>("Oven"), ItemCookerState::Burned, &recipe);
    // Comparing the whole list also proves that the objective ended exactly once, as a failure.
    EXPECT_EQ(EndsOf(objective), std::vector<bool>{false});
}

TEST_F(CafeObjectivesContentTest, Level1_3ForbidsLosingAnyGuest) {
    auto* objective = dynamic_cast<DontFailOrderSideObjective*>(LevelObjective("1_3"));
    ASSERT_NE(objective, nullptr);
    // With no customer named, the objective has to react to guests whose names appear nowhere in
    // the level, as Customer_2 shows below.
    EXPECT_TRUE(objective->customerNames.empty());
    ExpectTranslated(objective->description);

    Open(objective);
    // An order completed with true must not end the objective; the first one completed with false
    // does.
    GiveOrder(Guest("Customer_1"), "coffee")->CompleteOrder(true);
    EXPECT_FALSE(objective->IsComplete());
    GiveOrder(Guest("Customer_2"), "coffee")->CompleteOrder(false);
    EXPECT_EQ(EndsOf(objective), std::vector<bool>{false});
}

}  // namespace
