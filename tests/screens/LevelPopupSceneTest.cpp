// The level list as the base scene ships it (tools/scenes/level_list.py): the UI manager's
// journal popup, hidden until opened, a row per story level whose buttons reach the briefing,
// and a close that takes the rows away.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/CONSTANTS.h"
#include "boot/CoreComponents.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/guidance/TM_LevelMenuRow.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"
#include "screens/LevelPopup.h"
#include "screens/ROOT_BriefingManager.h"
#include "support/LayoutCheck.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace {

using Root::Difficulty;

nlohmann::json Named(const nlohmann::json& list, const std::string& name) {
    for (const nlohmann::json& o : list)
        if (o.value("name", "") == name) return o;
    ADD_FAILURE() << "base.json has no " << name;
    return nlohmann::json::object();
}

// The hub, the translations, the UI manager with its journal popup field only, and the popup layer holding the
// level list; the canvas draws as an overlay, with no camera in this scene.
nlohmann::json LevelListScene() {
    std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/scenes/base.json");
    const nlohmann::json base = nlohmann::json::parse(file);
    const nlohmann::json& objects = base["objects"];
    nlohmann::json ui = {{"type", "ROOT_UIManager"}};
    const nlohmann::json mainManager = Named(objects, "MainManager");
    for (const nlohmann::json& c : mainManager["components"])
        if (c["type"] == "ROOT_UIManager" && c.contains("journalPopup")) ui["journalPopup"] = c["journalPopup"];
    nlohmann::json canvas = Named(objects, "UICanvas");
    for (auto& c : canvas["components"]) c.erase("worldCamera");
    nlohmann::json popups = Named(canvas["children"], "Popups");
    popups["children"] = nlohmann::json::array({Named(popups["children"], "LevelPopup")});
    canvas["children"] = nlohmann::json::array({popups});
    const nlohmann::json main = {{"name", "MainManager"},
                                 {"components", nlohmann::json::array({{{"type", "ROOT_EventManager"}}, {{"type", "ROOT_LangManager"}}, ui})}};
    return {{"objects", nlohmann::json::array({main, canvas})}};
}

// The briefing each row button asks for, recorded instead of opened.
class RecordingBriefing : public Root::ROOT_BriefingManager {
public:
    std::vector<std::pair<std::string, Difficulty>> opened;
    void OpenBriefingForLevel(const std::string& levelID, Difficulty difficulty, std::function<void()>,
                              std::function<void()>) override {
        opened.emplace_back(levelID, difficulty);
    }
};

class LevelPopupScene : public ::testing::Test {
protected:
    void SetUp() override {
        Root::RegisterCoreComponents();
        Mechanics::MechanicsConnector::Init();
        engine::Paths::Of(world_).SetDataFolder(GAME_TEST_DATA_DIR);
        auto story = std::make_shared<Root::ROOT_StoryLevelList>();
        story->AddLocation({"1_kitchen", "TM", "kitchen_gameplay"});
        for (int i = 1; i <= 3; ++i) story->AddLevel({"1_" + std::to_string(i), std::to_string(i), "episode_1", "1_kitchen"});
        Root::ROOT_ProgressServices::Get().storyLevels = story;
        profile_ = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile_);
        profile_->SelectSlot(0);
        profile_->SetCurrentDifficulty(Difficulty::Hard);
        Root::Reach<Root::Switches>().DebugMode(true);
        ASSERT_NE(engine::SceneFiles::Of(world_).LoadSceneFromJson("levels", LevelListScene(), "base.json (level list)",
                                                                   engine::LoadSceneMode::Additive),
                  nullptr);
        briefing_ = world_.CreateObject("BriefingManager")->AddComponent<RecordingBriefing>();
        Step();
        Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
        ASSERT_NE(ui, nullptr);
        popup_ = dynamic_cast<Root::LevelPopup*>(ui->journalPopup.Get());
        ASSERT_NE(popup_, nullptr) << "the UI manager's journal popup is the level list";
        popup_->Init();
    }
    void Step() { world_.Step(1.0f / 60.0f); }
    std::vector<engine::GameObject*> LiveRows() const {
        std::vector<engine::GameObject*> rows;
        for (const auto& child : popup_->layoutGroup->GetGameObject().Children())
            if (child->IsAlive()) rows.push_back(child.get());
        return rows;
    }
    TimeManagement::TM_LevelMenuRow* Row(size_t i) const {
        return dynamic_cast<TimeManagement::TM_LevelMenuRow*>(popup_->Rows().at(i).Get());
    }

    engine::World world_;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile_;
    RecordingBriefing* briefing_ = nullptr;
    Root::LevelPopup* popup_ = nullptr;
};

TEST_F(LevelPopupScene, HiddenUntilOpenedThenARowPerStoryLevel) {
    EXPECT_FALSE(popup_->IsVisible()) << "the list waits for its button";
    popup_->Open();
    Step();  // the rows start and bind their buttons
    EXPECT_TRUE(popup_->IsOpen());
    EXPECT_TRUE(popup_->IsVisible());
    ASSERT_EQ(popup_->Rows().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TimeManagement::TM_LevelMenuRow* row = Row(i);
        ASSERT_NE(row, nullptr) << "the time-management row binds the play button too";
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(row->GetGameObject().Name(), "LevelRow_" + number);
        EXPECT_TRUE(row->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(row->levelLabel->text, "TM " + number);
        EXPECT_EQ(row->debugLevelLabel->text, "1_" + number);
        EXPECT_TRUE(row->debugLevelLabel->GetGameObject().ActiveSelf()) << "a debug build shows the level id";
        EXPECT_EQ(row->_locationName, "1_kitchen");
    }
    ASSERT_NE(Row(0)->ButtonsParent(), nullptr);
    EXPECT_EQ(popup_->GetStartSelectableObject(), Row(0)->ButtonsParent()->GetComponent<Root::SelectableObject>());
}

// Open with its rows at every checked screen size: nothing blank, clipped or overlapping.
TEST_F(LevelPopupScene, TheOpenListIsCleanAtEveryCheckedSize) {
    popup_->Open();
    for (engine::Vec2 screen : testsupport::LayoutCheck::Screens()) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        engine::RenderSystem::Of(world_).SetScreenSize(screen);
        for (int frame = 0; frame < 3; ++frame) Step();
        const auto issues = testsupport::LayoutCheck::Check(popup_->GetGameObject());
        EXPECT_TRUE(issues.empty()) << testsupport::LayoutCheck::Describe(issues);
    }
}

// Intro, play and outro of the second row each open the level's briefing at the player's
// difficulty; a double click asks again for the same briefing, which replaces itself.
TEST_F(LevelPopupScene, EachRowButtonOpensTheBriefingOfItsLevelAlsoWhenClickedTwice) {
    popup_->Open();
    Step();
    TimeManagement::TM_LevelMenuRow* row = Row(1);
    ASSERT_NE(row, nullptr);
    for (engine::Button* button : {row->introButton.Get(), row->playButton.Get(), row->outroButton.Get()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->GetGameObject().Name());
        briefing_->opened.clear();
        button->Press();
        button->Press();
        const std::pair<std::string, Difficulty> expected{"1_2", Difficulty::Hard};
        EXPECT_EQ(briefing_->opened, (std::vector<std::pair<std::string, Difficulty>>{expected, expected}));
    }
}

// The close button takes the rows away; a second click on it changes nothing, and the next
// opening builds them anew.
TEST_F(LevelPopupScene, TheCloseButtonRemovesTheRowsAndTheNextOpeningBuildsThemAgain) {
    ASSERT_EQ(popup_->closeButton.size(), 1u);
    engine::Button* close = popup_->closeButton[0].Get();
    ASSERT_NE(close, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popup_->Open();
        Step();
        EXPECT_EQ(LiveRows().size(), 3u);
        close->Press();
        close->Press();
        for (int i = 0; i < 60; ++i) Step();  // the close animation, then the frame's destroys
        EXPECT_FALSE(popup_->IsOpen());
        EXPECT_TRUE(LiveRows().empty());
        EXPECT_TRUE(popup_->Rows().empty());
    }
}

}  // namespace
