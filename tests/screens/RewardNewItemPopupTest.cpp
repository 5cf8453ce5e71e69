// The new-item label as the base scene ships it (tools/scenes/rewards.py): the UI manager's
// template, copied over a newly discovered place by the map, with its text; its show
// animation's end removes the copy, and so does the end of a level's gameplay.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "MapTestWorld.h"
#include "boot/CoreComponents.h"
#include "engine/anim/Animator.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneLoader.h"
#include "screens/NewItemPopup.h"

namespace {

using State = Root::ROOT_LocationMarker::State;

// ADD_FAILURE marks the test as failed but doesn't leave the function, so a miss still hands back
// an object, an empty one. When several entries share the name, the first wins.
nlohmann::json Named(const nlohmann::json& list, const std::string& name) {
    for (const nlohmann::json& o : list)
        if (o.value("name", "") == name) return o;
    ADD_FAILURE() << "base.json has no " << name;
    return nlohmann::json::object();
}

class NewItemPopupTest : public map_test::MapWorld {
protected:
    // Loads the template from the real base.json, so a wrong path or a missing component there
    // fails here. An ASSERT that fails in SetUp keeps the test body from running.
    void SetUp() override {
        MapWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::Paths::Of(*world).SetDataFolder(GAME_TEST_DATA_DIR);
        std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/scenes/base.json");
        const nlohmann::json base = nlohmann::json::parse(file);
        const nlohmann::json mainManager = Named(base["objects"], "MainManager");
        for (const nlohmann::json& c : mainManager["components"])
            if (c["type"] == "ROOT_UIManager") templatePath = c.value("newItemPopupPrefab", nlohmann::json::object()).value("ref", "");
        // The canvas with the reward templates only, at their paths.
        nlohmann::json canvas = Named(base["objects"], "UICanvas");
        canvas["components"] = nlohmann::json::array();
        // The canvas keeps its name and one child, so the template's path still resolves from the
        // same root.
        canvas["children"] = nlohmann::json::array({Named(canvas["children"], "RewardTemplates")});
        engine::Scene& scene = world->CreateScene("templates");
        engine::SceneLoader::Build(*world, scene, {{"objects", nlohmann::json::array({canvas})}}, "base.json (templates)");
        world->FinishSceneLoad(scene);
        ASSERT_FALSE(templatePath.empty()) << "the UI manager has no new-item template";
        const std::string under = "UICanvas/";
        // rfind from position 0 tests for a prefix. It has to hold before the substr below, which
        // cuts exactly that many characters: "UICanvas/RewardTemplates/X" becomes
        // "RewardTemplates/X", a path relative to the root.
        ASSERT_EQ(templatePath.rfind(under, 0), 0u) << templatePath;
        engine::GameObject* prefab = scene.FindRoot("UICanvas")->Find(templatePath.substr(under.size()));
        ASSERT_NE(prefab, nullptr) << templatePath;
        ASSERT_NE(prefab->GetComponent<Root::NewItemPopup>(), nullptr);
        ui->newItemPopupPrefab.Reset(prefab);
    }
    // Back from the café's last level onto the orchard's page: the orchard is discovered.
    void DiscoverTheOrchard() {
        // Only the café counts as discovered before Init, which makes the orchard new. The marker
        // gets a known height of 200, from which the label's expected y of 250 follows.
        Record("1_1", true, true);
        Record("1_2", true, true);
        Record("2_1", true, false);
        profile->SetCurrentLevelWithoutLogic("2_1");
        profile->DiscoverLocations({"1_cafe"});
        launcher->levelID = "1_2";
        map->Init(true);
        Marker(2)->GetTransform().SetPosition({100, 200, 0});
        navbar.onChanged(1);
        ASSERT_EQ(Marker(2)->state, State::Current);
    }
    // Looks only at live direct children of the map, so the template in its own scene is never
    // taken for a copy. Returns null once the copy is gone.
    engine::GameObject* Label() const {
        for (const auto& child : mapObject->Children())
            if (child->IsAlive() && child->GetComponent<Root::NewItemPopup>()) return child.get();
        return nullptr;
    }
    // Runs whole frames of 1/60 s and drops a remainder: 0.5 gives 30 steps, 2.0 gives 120.
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world->Step(1.0f / 60);
    }

    std::string templatePath;
};

// The label has to outlive 0.5 s and be gone by 2.5 s. After that the label and animator pointers
// are stale, so the test asks Label() again instead of using them.
TEST_F(NewItemPopupTest, TheMapShowsItOverTheNewPlaceUntilItsAnimationEnds) {
    DiscoverTheOrchard();
    engine::GameObject* label = Label();
    ASSERT_NE(label, nullptr) << "a copy of the template among the markers";
    EXPECT_TRUE(label->ActiveInHierarchy());
    EXPECT_EQ(label->GetComponentInChildren<engine::Text>(true)->text, "ui_new_location");
    EXPECT_FLOAT_EQ(label->GetTransform().Position().y, 250) << "raised by the marker's offset";
    auto* animator = label->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Show");
    ASSERT_NE(Label(), nullptr) << "still showing half-way";
    StepSeconds(2.0f);
    EXPECT_EQ(Label(), nullptr) << "its show animation's end removes it";
    EXPECT_NE(ui->newItemPopupPrefab.Get(), nullptr) << "the template stays";
}

// No time passes for the show animation before the event, so a single step afterwards proves that
// the event removed the label.
TEST_F(NewItemPopupTest, TheEndOfALevelsGameplayRemovesIt) {
    DiscoverTheOrchard();
    ASSERT_NE(Label(), nullptr);
    hub->OnLevelGameplayClear();
    world->Step(1.0f / 60);
    EXPECT_EQ(Label(), nullptr);
    EXPECT_NE(ui->newItemPopupPrefab.Get(), nullptr) << "the inactive template is no copy and stays";
}

}  // namespace
