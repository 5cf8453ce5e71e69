/*
 * Builds the world that the briefing tests share and offers helpers to fill and inspect it. SetUp
 * goes from the bottom up: component types, the base world, file access, sheets, configuration and
 * managers, then the popup, with StartPlayer last. A test stores a record with Record or a picture
 * with Preview, runs a briefing step, and reads the resulting slots through IconShown, IconSkin
 * and AliveChildren. The fixture owns the sheets and the data folder, while app, core and popup
 * are plain pointers to components on objects of the world.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "core/ROOT_ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileRequest.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_UIConfig.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/RewardPlaceHolder.h"
#include "support/FakeAppRoot.h"
#include "support/TempFolder.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

namespace tmtest {

// A briefing's surroundings: the story levels 1_1 (number 1), 1_2 (2) and the mystery location
// ml_1 (5) whose preview is "preview.png"; the UI configuration's "Star", "Critter" and
// "Objective" displays made from the shipped reward templates; the core briefing manager and
// a popup with its rows, caption, header and preview; a data folder of the test's own
// holding Art/MinigamePreviews, read at once.
class BriefingFixture : public PlayerWorld {
protected:
    void SetUp() override {
        // The reward templates are read with the game's component types.
        Root::RegisterCoreComponents();
        PlayerWorld::SetUp();
        engine::Paths::Of(*world).SetDataFolder(data.Path());
        // A preview's file is read when it is requested, so the tests need to advance only a frame
        // or two before looking at the picture.
        engine::FileRequest::SetSynchronous(*world, true);
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");

        // The app gets a plain pointer to this object, so the fixture keeps it alive. A test may
        // swap the StoryLevelsSheet inside it without touching app->mainSheets.
        sheets = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        sheets->StoryLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>(
            R"({"values": [["#level", "#number", "#S1", "#S2", "#S3"], ["1_1", "1", "10", "20", "30"],
                           ["1_2", "2", "10", "20", "30"], ["ml_1", "5", "10", "20", "30"]]})",
            "StoryLevels");
        app = world->CreateObject("App")->AddComponent<testsupport::FakeAppRoot>();
        app->mainSheets = sheets.get();
        app->mysteryLevels = {"ml_1"};

        world->CreateObject("UI")->AddComponent<Root::ROOT_UIManager>();
        auto* config = world->CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
        auto* uiConfig = config->GetGameObject().AddComponent<Root::ROOT_UIConfig>();
        // Each pair is a reward id and the template its slot is made from. "Objective" is the
        // crown's slot: the tests find RewardObjective second in the bonus row.
        for (const auto& [id, prefab] : {std::pair{"Star", "RewardStar"}, std::pair{"Critter", "RewardCritter"},
                                         std::pair{"Objective", "RewardObjective"}}) {
            Root::LevelRewardUIData entry(prefab);
            entry._id = id;
            uiConfig->_levelRewardUIs.push_back(entry);
        }
        config->UIConfig.Reset(uiConfig);
        core = world->CreateObject("BriefingManager")->AddComponent<Root::ROOT_BriefingManager>();

        auto* tmConfig = world->CreateObject("Mechanic_TM_Config")->AddComponent<TimeManagement::TM_ConfigManager>();
        tmUiConfig = tmConfig->GetGameObject().AddComponent<TimeManagement::TM_UIConfig>();
        // The name stands without its extension: "preview" leads to
        // Art/MinigamePreviews/preview.png.
        tmUiConfig->minigamePreviews = {{"ml_1", "preview"}};
        tmConfig->SetUIConfig(tmUiConfig);

        popup = BuildPopup<Root::ROOT_BriefingPopup>();
        StartPlayer();
    }
    void TearDown() override {
        // The sheets and the data folder are members, so they still exist while the base class
        // tears down.
        PlayerWorld::TearDown();
    }

    template <class Popup>
    Popup* BuildPopup() {
        // The root stays inactive until every field below is assigned, so nothing that runs on
        // activation meets a half-filled popup. Init comes after that.
        engine::GameObject* root = UiObject("BriefingPopup", nullptr, false);
        root->AddComponent<engine::Canvas>();
        auto* p = root->AddComponent<Popup>();
        p->MainLayout = UiObject("MainLayout", root);
        p->levelRewardsMainParent = UiObject("Rewards", root);
        p->mainRewardsParent = UiObject("Main", p->levelRewardsMainParent.Get());
        // This row starts hidden, so a test can tell whether a briefing step switched it on.
        p->bonusRewardsParent = UiObject("Bonus", p->levelRewardsMainParent.Get(), false);
        p->additionalRewardsParent = UiObject("Additional", p->levelRewardsMainParent.Get(), false);
        p->levelPreview = UiObject("Preview", root, false)->AddComponent<engine::Image>();
        p->levelNumber = UiObject("LevelNumber", root)->AddComponent<engine::Text>();
        p->MLHeader = UiObject("MLHeader", root)->AddComponent<engine::Text>();
        p->playButton = UiObject("PlayButton", root)->AddComponent<engine::Button>();
        root->SetActive(true);
        p->Init();
        return p;
    }
    // The player's record of a level of this mechanic.
    void Record(const std::string& id, std::vector<int> stars, int critter, int crown) {
        // A reward's value is the difficulty it was earned at: 0 easy, 1 medium, 2 hard, and -1
        // for not earned. Stars and crown go into the root part, the critter into the mechanic's
        // part.
        auto root = std::make_shared<Root::ROOT_LevelData>();
        root->levelType = "TM";
        root->stars = std::move(stars);
        root->diamond = crown;
        auto mine = std::make_shared<TimeManagement::TM_LevelData>();
        mine->critter = critter;
        // A second record for the same id replaces the first, so a pointer from Pair must be
        // fetched again afterwards.
        profile->AllLevelsDatas()[id] = std::make_shared<Root::LevelData>(root, mine);
    }
    Root::LevelData* Pair(const std::string& id) const { return profile->GetAllLevelData(id); }
    // A picture, copied from the sample art, under the previews folder.
    void Preview(const std::string& fileName) const {
        std::filesystem::create_directories(data.Path() / "Art/MinigamePreviews");
        std::filesystem::copy_file(std::filesystem::path(GAME_TEST_DATA_DIR) / "art/ui/button.png",
                                   data.Path() / "Art/MinigamePreviews" / fileName,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((data.Path() / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the test goes on.
        std::ofstream(data.Path() / relative, std::ios::binary) << text;
    }
    // A slot without an icon counts as not shown. Only the icon's own switch is read, so a hidden
    // parent row makes no difference.
    static bool IconShown(const Root::RewardPlaceHolder* slot) {
        const Root::SkinableImage* icon = slot->_icon.Get();
        return icon && icon->GetGameObject().ActiveSelf();
    }
    // The icon must exist, so ask IconShown first.
    static Root::ImageSkinType IconSkin(const Root::RewardPlaceHolder* slot) { return slot->_icon.Get()->skinType; }
    static int AliveChildren(const engine::GameObject* o) {
        int n = 0;
        for (const auto& child : o->Children()) n += child->IsAlive() ? 1 : 0;
        return n;
    }

    testsupport::TempFolder data{"tm-briefing"};
    std::unique_ptr<Root::ROOT_MainSpreadSheet> sheets;
    testsupport::FakeAppRoot* app = nullptr;
    Root::ROOT_BriefingManager* core = nullptr;
    TimeManagement::TM_UIConfig* tmUiConfig = nullptr;
    Root::ROOT_BriefingPopup* popup = nullptr;
};

}  // namespace tmtest
