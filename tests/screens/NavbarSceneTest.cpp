/*
 * Loads the shipped "base" and "config" scenes from their JSON and checks that objects, components
 * and references came out wired as the game code needs them. Component types are registered first,
 * then a helper builds one scene into the fixture's world, and the test looks objects up by path
 * and compares their fields. No test steps the world. A log capture runs beside it all, so an
 * Error entry logged during the build fails a test whose own checks pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/CoreComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "mechanics/example/E_LevelButton.h"
#include "mechanics/example/E_Parts.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/ButtonSkinTemplate.h"
#include "ui/ROOT_UIManager.h"

namespace {

const std::string kData = GAME_TEST_DATA_DIR;

// A shipped scene built but not brought to life: its hooks would start the game.
engine::Scene& BuildScene(engine::World& world, const std::string& name) {
    // Each test starts with a new world, so the template folder is set again here, ahead of Build.
    engine::SceneFiles::Of(world).SetTemplateFolder(kData + "/templates");
    // A file that cannot be opened is not reported at this point: the text stays empty and
    // json::parse throws on it, which fails the test.
    std::ifstream in(kData + "/scenes/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    engine::Scene& scene = world.CreateScene(name);
    engine::SceneLoader::Build(world, scene, nlohmann::json::parse(text.str()), name);
    return scene;
}

class NavbarSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Root::RegisterCoreComponents(); }
    // Every reference and field of the scene was read.
    void TearDown() override {
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
    // Declared before the world, so the capture is constructed first and destroyed after it.
    engine::LogCapture log;
    engine::World world;
};

TEST_F(NavbarSceneTest, TheBaseSceneHoldsTheBarWiredToItsParts) {
    engine::Scene& scene = BuildScene(world, "base");
    engine::GameObject* object = scene.Find("UICanvas/Popups/NavbarPopup");
    ASSERT_NE(object, nullptr);
    auto* bar = object->GetComponent<Root::ROOT_NavbarPopup>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->showPopupDim);
    EXPECT_FALSE(bar->pauseGame);
    // Its open clip tells the bar it is shown.
    ASSERT_NE(object->GetComponent<engine::Animator>(), nullptr);
    EXPECT_EQ(object->GetComponent<engine::Animator>()->controller, "navbar_popup");
    ASSERT_NE(bar->scrollSnap.Get(), nullptr);
    ASSERT_NE(bar->pagePrefab.Get(), nullptr);
    // The page prefab is an object inside the scene itself, so it must be inactive or it would
    // show as a page of its own.
    EXPECT_FALSE(bar->pagePrefab->GetGameObject().ActiveSelf());
    ASSERT_NE(bar->levelButtonsLayout.Get(), nullptr);
    ASSERT_NE(bar->_buttonsPanel.Get(), nullptr);
    // The arrow the input scripts click sits in the panel the bar searches.
    engine::GameObject* arrow = bar->_buttonsPanel->Find("NavbarNextPageButton");
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(arrow->GetComponent<engine::Button>(), nullptr);
    // Under the other popups: right after the dim.
    EXPECT_EQ(object->Parent()->Child(1), object);
    // The UI manager and the template mechanic know their parts.
    auto* ui = scene.Find("MainManager")->GetComponent<Root::ROOT_UIManager>();
    EXPECT_EQ(ui->navbarPopup.Get(), bar);
    auto* mechanicUi = scene.Find("Mechanic_E")->GetComponent<Example::E_UIManager>();
    ASSERT_NE(mechanicUi->GetLevelButtonPrefab(), nullptr);
    EXPECT_FALSE(mechanicUi->GetLevelButtonPrefab()->ActiveSelf());
    auto* button = mechanicUi->GetLevelButtonPrefab()->GetComponent<Example::E_LevelButton>();
    ASSERT_NE(button, nullptr);
    // Three entries, because the score sequence tests read starImages at indexes 0, 1 and 2.
    EXPECT_EQ(button->starImages.size(), 3u);
    EXPECT_NE(button->lockIcon.Get(), nullptr);
    EXPECT_NE(button->levelNumberLabel.Get(), nullptr);
    EXPECT_NE(button->_animator.Get(), nullptr);
}

TEST_F(NavbarSceneTest, TheConfigurationHoldsASkinForEveryLevelButtonState) {
    engine::Scene& scene = BuildScene(world, "config");
    const std::vector<std::pair<std::string, Root::ButtonSkinType>> cases = {
        {"Button_LevelCurrent", Root::ButtonSkinType::levelButtonCurrent},
        {"Button_LevelUnlocked", Root::ButtonSkinType::levelButtonUnlocked},
        {"Button_LevelSelected", Root::ButtonSkinType::levelButtonSelected},
        {"Button_LevelLocked", Root::ButtonSkinType::levelButtonLocked},
        {"Button_DebugLevel", Root::ButtonSkinType::DebugLevel},
    };
    for (const auto& [name, type] : cases) {
        // The names complete a path, for example "UIConfig/SkinTemplates/Button_LevelLocked".
        engine::GameObject* object = scene.Find("UIConfig/SkinTemplates/" + name);
        ASSERT_NE(object, nullptr) << name;
        auto* skin = object->GetComponent<Root::ButtonSkinTemplate>();
        ASSERT_NE(skin, nullptr) << name;
        // Asserted and not just expected, because the next check dereferences the optional.
        ASSERT_TRUE(skin->buttonSkinTypes.has_value()) << name;
        // The whole list is compared: a template that names the right type plus a second one fails
        // too.
        EXPECT_EQ(*skin->buttonSkinTypes, std::vector<Root::ButtonSkinType>{type}) << name;
        EXPECT_NE(skin->_button.Get(), nullptr) << name;
    }
}

}  // namespace
