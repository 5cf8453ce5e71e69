// The main menu and its popups as the scenes hold them, shown at the checked screen sizes:
// nothing blank, nothing clipped, no two clickable siblings on top of each other.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "screens/FrontEndFixture.h"
#include "screens/PreviousGameInfoPopup.h"
#include "screens/PrivacyPolicyPopup.h"
#include "screens/ROOT_MainMenu.h"
#include "screens/ScenePreviewPopup.h"
#include "mechanics/time_management/guidance/TM_StoryJournalPopup.h"
#include "support/LayoutCheck.h"

namespace {

nlohmann::json ReadScene(const std::string& name) {
    std::ifstream in(std::string(GAME_TEST_DATA_DIR) + "/scenes/" + name + ".json");
    return nlohmann::json::parse(in);
}

const nlohmann::json* Named(const nlohmann::json& objects, const std::string& name) {
    for (const auto& o : objects)
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// The shipped main menu and front-end popups in a scene of their own: the popup layer keeps
// its path, so the popups' references hold; the menu's background (which would open the
// whole base scene) is left out.
nlohmann::json FrontEndScene() {
    const nlohmann::json base = ReadScene("base");
    const nlohmann::json main = ReadScene("main");
    nlohmann::json canvas = *Named(base["objects"], "UICanvas");
    nlohmann::json popups = *Named(canvas["children"], "Popups");
    nlohmann::json kept = nlohmann::json::array();
    for (const char* name : {"PrivacyPolicyPopup", "PreviousGameInfoPopup", "StoryJournalPopup", "ScenePreviewPopup"}) {
        const nlohmann::json* popup = Named(popups["children"], name);
        EXPECT_NE(popup, nullptr) << name;
        if (popup) kept.push_back(*popup);
    }
    popups["children"] = kept;
    canvas["children"] = nlohmann::json::array({popups});
    // No camera in this scene: the UI canvas draws as an overlay of the screen.
    for (auto& c : canvas["components"]) c.erase("worldCamera");
    nlohmann::json menu = *Named(main["objects"], "MainMenuRoot");
    const auto drop = [](nlohmann::json& node) {
        nlohmann::json components = nlohmann::json::array();
        for (const auto& c : node["components"])
            if (c["type"] != "MainMenuBackground" && c["type"] != "CanvasCameraSetter") components.push_back(c);
        node["components"] = components;
    };
    drop(menu);
    for (auto& child : menu["children"]) drop(child);
    return {{"objects", {canvas, menu}}};
}

class FrontEndLayout : public frontend_test::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        UseLevels(3);
        UseProfile("Mia");
        profile->SelectedSlot()->isIntroWatched = 2;
        Root::ROOT_LevelData* first = profile->GetLevelData("1_1");
        first->unlocked = true;
        first->introWatched = 2;
        publisher->links = {{"Privacy policy", "https://example.com/privacy"}, {"Terms of use", "https://example.com/terms"}};
        engine::Scene& scene = world.CreateScene("frontend");
        engine::SceneLoader::Build(world, scene, FrontEndScene(), "frontend.json");
        world.FinishSceneLoad(scene);
        // Every type, field and reference the generator wrote is one the game knows.
        std::string errors;
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error) errors += entry.message + "\n";
        ASSERT_TRUE(errors.empty()) << errors;
        menu_ = scene.FindRoot("MainMenuRoot");
        popups_ = scene.FindRoot("UICanvas")->Find("Popups");
        ASSERT_NE(menu_, nullptr);
        ASSERT_NE(popups_, nullptr);
        auto* mainMenu = menu_->GetComponent<Root::ROOT_MainMenu>();
        ASSERT_NE(mainMenu, nullptr);
        ui->mainMenu.Reset(mainMenu);
        world.Step(0.02f);
        for (const auto& child : popups_->Children())
            if (auto* popup = child->GetComponent<Root::Popup>()) popup->Init();
        mainMenu->Enable();
    }
    template <class T>
    T* PopupNamed(const std::string& name) {
        engine::GameObject* object = popups_->Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Every checked screen size: a few frames for the layout, then the check.
    void ExpectCleanAt(const engine::GameObject& root, const std::string& what) {
        for (engine::Vec2 screen : testsupport::LayoutCheck::Screens()) {
            SCOPED_TRACE(what + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            engine::RenderSystem::Of(world).SetScreenSize(screen);
            for (int frame = 0; frame < 3; ++frame) world.Step(0.02f);
            const auto issues = testsupport::LayoutCheck::Check(root);
            EXPECT_TRUE(issues.empty()) << testsupport::LayoutCheck::Describe(issues);
        }
    }

    engine::GameObject* menu_ = nullptr;
    engine::GameObject* popups_ = nullptr;
};

TEST_F(FrontEndLayout, TheMainMenuIsClean) { ExpectCleanAt(*menu_, "main menu"); }

TEST_F(FrontEndLayout, ThePrivacyPopupWithItsLinksIsClean) {
    auto* privacy = PopupNamed<Root::PrivacyPolicyPopup>("PrivacyPolicyPopup");
    ASSERT_NE(privacy, nullptr);
    privacy->Open(publisher->links);
    ExpectCleanAt(privacy->GetGameObject(), "privacy popup");
}

TEST_F(FrontEndLayout, ThePreviousGamePopupIsClean) {
    auto* previous = PopupNamed<Root::PreviousGameInfoPopup>("PreviousGameInfoPopup");
    ASSERT_NE(previous, nullptr);
    lang->Translations({{"previous_game_description", "How it all began: the first summer by the sea."}});
    engine::Sprite icon;
    icon.texture = "art/menu/logo.png";
    previous->Open("com.example.first", "previous_game_description", icon);
    ExpectCleanAt(previous->GetGameObject(), "previous-game popup");
}

TEST_F(FrontEndLayout, TheStoryJournalWithItsRowsIsClean) {
    auto* journal = PopupNamed<TimeManagement::TM_StoryJournalPopup>("StoryJournalPopup");
    ASSERT_NE(journal, nullptr);
    journal->Open("");
    ASSERT_EQ(journal->Rows().size(), 5u);
    ExpectCleanAt(journal->GetGameObject(), "story journal");
}

TEST_F(FrontEndLayout, TheScenePreviewWithItsSlotsIsClean) {
    auto* preview = PopupNamed<Root::ScenePreviewPopup>("ScenePreviewPopup");
    ASSERT_NE(preview, nullptr);
    preview->Open();
    world.Step(0.02f);
    ASSERT_EQ(preview->Slots().size(), 5u);
    ExpectCleanAt(preview->GetGameObject(), "scene preview");
}

// The scenes' close buttons, clicked twice: the first click closes the popup, and until its
// closing clip ends a guard in front of it takes the second; then nothing is open or listed.
TEST_F(FrontEndLayout, EachPopupsCloseButtonClickedTwiceClosesItOnce) {
    int hides = 0;
    hub->PopupHide.Add([&hides](Root::Popup*) { ++hides; });
    for (const char* name : {"PreviousGameInfoPopup", "StoryJournalPopup", "ScenePreviewPopup"}) {
        SCOPED_TRACE(name);
        auto* popup = PopupNamed<Root::Popup>(name);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->closeButton.size(), 1u);
        popup->Open();
        for (int frame = 0; frame < 20; ++frame) world.Step(0.02f);
        ASSERT_TRUE(popup->IsOpen());
        hides = 0;
        popup->closeButton[0]->Press();
        world.Step(0.02f);
        engine::GameObject* guard = ui->CloseGuard();
        ASSERT_NE(guard, nullptr) << "the closing plays, guarded";
        EXPECT_EQ(guard->Parent(), popup->GetGameObject().Parent());
        EXPECT_GT(guard->SiblingIndex(), popup->GetGameObject().SiblingIndex()) << "in front of the close button";
        for (int frame = 0; frame < 20; ++frame) world.Step(0.02f);
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_EQ(ui->CloseGuard(), nullptr);
        EXPECT_EQ(hides, 1);
        EXPECT_EQ(ui->OpenedPopupsCount(), 0);
    }
}

}  // namespace
