// The tutorial kinds that show scene objects, popups and animated panels.
#include <string>

#include "TutorialFixture.h"
#include "engine/core/GameObject.h"
#include "story/ROOT_TutorialShowOnPopup.h"
#include "story/TutorialDynamicObject.h"
#include "story/TutorialShowSceneObject.h"
#include "ui/Menu.h"
#include "ui/Popup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"

namespace storytest {
namespace {

bool Reported(const std::string& fragment) {
    for (const std::string& e : Root::ROOT_DebugManager::errorLog())
        if (e.find(fragment) != std::string::npos) return true;
    return false;
}

// The map menu holds the objects this kind shows under its "TutorialObjects" child.
class ShowSceneObjectTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        engine::GameObject* map = world->CreateObject("MapMenu", nullptr, true);
        ui->mapMenu.Reset(map->AddComponent<Root::Menu>());
        panels = world->CreateObject(Root::TutorialShowSceneObject::TutorialObjectsParentName, map, true);
        info = world->CreateObject("InfoPanel", panels, true);
        info->SetActive(false);
    }
    engine::GameObject* panels = nullptr;
    engine::GameObject* info = nullptr;
};

TEST_F(ShowSceneObjectTest, ShowsThePanelUntilAnyClick) {
    Load({{"info", "", "tut_ShowSceneObject()", "MapLoaded", "InfoPanel"}});
    hub->OnMapLoaded();
    EXPECT_TRUE(info->ActiveSelf());
    EXPECT_TRUE(blocker->blockerShown);
    EXPECT_TRUE(manager->IsTutorialActive());
    ClickBlocker();
    EXPECT_FALSE(info->ActiveSelf());
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_TRUE(Seen("info"));
    // Closed, it is no longer current: the back key and the next tutorial are free.
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_FALSE(manager->IsTutorialActive());
}

// The tutorials are built at start-up, and the map's scene may come later: its panel is found
// when the tutorial activates, and nothing is reported before.
TEST_F(TutorialFixture, ShowSceneObjectBuiltBeforeTheMapFindsItsPanelWhenItActivates) {
    Load({{"info", "", "tut_ShowSceneObject()", "MapLoaded", "InfoPanel"}});
    EXPECT_FALSE(Reported("couldn't find object to show"));
    engine::GameObject* map = world->CreateObject("MapMenu", nullptr, true);
    ui->mapMenu.Reset(map->AddComponent<Root::Menu>());
    engine::GameObject* panels = world->CreateObject(Root::TutorialShowSceneObject::TutorialObjectsParentName, map, true);
    engine::GameObject* info = world->CreateObject("InfoPanel", panels, true);
    info->SetActive(false);
    hub->OnMapLoaded();
    EXPECT_TRUE(info->ActiveSelf());
    ClickBlocker();
    EXPECT_FALSE(info->ActiveSelf());
    EXPECT_FALSE(Reported("couldn't find object to show"));
}

TEST_F(ShowSceneObjectTest, MissingPanelIsReportedAndTheStepStillEndsOnAClick) {
    Load({{"info", "", "tut_ShowSceneObject()", "MapLoaded", "NoSuchPanel"}});
    EXPECT_TRUE(Reported("Tutorial info couldn't find object to show specified as object to select in sheets: NoSuchPanel"));
    hub->OnMapLoaded();
    EXPECT_TRUE(blocker->blockerShown);
    ClickBlocker();
    EXPECT_TRUE(Seen("info"));
}

TEST_F(ShowSceneObjectTest, PanelWithADynamicObjectHidesThroughIt) {
    auto* panel = info->AddComponent<Root::TutorialDynamicObject>();
    panel->animationsTime = 0.25f;
    Load({{"info", "", "tut_ShowSceneObject()", "MapLoaded", "InfoPanel"}});
    hub->OnMapLoaded();
    EXPECT_FALSE(info->ActiveSelf());  // left as it is: it shows itself
    panel->Show("ui_tut_workshop_score");
    Frames(3);
    ASSERT_TRUE(info->ActiveSelf());
    int hidden = 0;
    panel->OnNextHide.Add([&] { ++hidden; });
    ClickBlocker();
    EXPECT_TRUE(panel->isHiding);
    panel->Hide();  // a second hide while hiding changes nothing
    Frames(4);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(info->ActiveSelf());
    EXPECT_FALSE(panel->isHiding);
    panel->Show("ui_tut_workshop_score");
    Frames(3);
    panel->Hide();
    Frames(4);
    EXPECT_EQ(hidden, 1);  // the subscriber ran once and was dropped
}

TEST_F(TutorialFixture, ShowOnPopupFindsItsObjectsInsideThePopupOnly) {
    engine::GameObject* settingsObject = world->CreateObject("Settings", nullptr, true);
    ui->settingsPopup.Reset(settingsObject->AddComponent<Root::Popup>());
    engine::GameObject* inside = world->CreateObject("MusicToggle", world->CreateObject("Panel", settingsObject, true), true);
    world->CreateObject("MusicToggle", nullptr, true);  // the same name elsewhere
    Load({{"s", "settingsPopup", "tut_ShowOnPopup()", "MapLoaded", "MusicToggle"}});
    hub->OnMapLoaded();
    ASSERT_EQ(Find("s")->ObjectsToSelect().size(), 1u);
    EXPECT_EQ(Find("s")->ObjectsToSelect()[0].Get(), inside);
}

TEST_F(TutorialFixture, PopupKindsNamingNoPopupAreReportedAndClosePopupStillFinishes) {
    Load({{"s", "noSuchPopup", "tut_ShowOnPopup()", "MapLoaded", "MusicToggle"},
          {"c", "noSuchPopup", "tut_ClosePopup()", "CollectiblesLoaded"}});
    EXPECT_TRUE(Reported("Could not find popup with name - noSuchPopup"));
    hub->OnCollectiblesLoaded();
    EXPECT_TRUE(Seen("c"));
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
}

}  // namespace
}  // namespace storytest
