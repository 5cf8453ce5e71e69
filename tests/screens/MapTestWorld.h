/*
 * Provides a small hand-made map for the map tests: four markers under a map manager, a started
 * profile, a UI manager with a confirmation popup, and fakes for the app root, the level launcher
 * and the navigation bar. SetUp first lays down the story and the bar's tables, then the profile,
 * then the objects that use them. The map manager talks to the fake bar, which answers from its
 * tables and records what it was asked, so a test acts on the map and then reads those records.
 * Tests may alter the profile through Record, or call Fresh to begin again between the rows of a
 * table.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "screens/IMapNavbar.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_ButtonBlocker.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableButton.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"

namespace map_test {

// The navigation bar: pages are the hierarchy's packs, as the real one has them.
class FakeNavbar : public Root::IMapNavbar {
public:
    // Keeps the arguments of one Open call except the picture, which is dropped.
    struct Opening {
        std::string location, nextLocation, lastLevelID, nextLevelID;
        bool showButtonPanel = false;
    };
    bool open = false;
    std::vector<Opening> openings;
    int refreshes = 0, closes = 0;
    std::vector<Root::ROOT_LocationMarker*> infoPanels;
    std::vector<std::string> unlockAnimations;
    // These tables are the bar's whole knowledge of the story. SetUp fills them, and a test that
    // adds a place has to extend both.
    std::map<int, std::string> pageLocations;
    std::map<std::string, int> levelPages;
    std::function<void(int)> onStart, onChanged;

    bool IsOpen() const override { return open; }
    void Open(const std::string& location, const engine::Sprite&, const std::string& nextLocation, const std::string& lastLevelID,
              const std::string& nextLevelID, bool showButtonPanel) override {
        open = true;
        // Calls are appended even when the bar is already open, so a repeated opening shows up as
        // a second entry.
        openings.push_back({location, nextLocation, lastLevelID, nextLevelID, showButtonPanel});
    }
    void Close() override {
        open = false;
        ++closes;
    }
    void Refresh(bool) override { ++refreshes; }
    void SetLocationInfoPanel(Root::ROOT_LocationMarker* marker) override { infoPanels.push_back(marker); }
    void SetIsAnyButtonUnlockedOnNextPage() override {}
    // A page missing from the table gives an empty name, not a failure.
    std::string GetLocationNameFromPage(int page) const override {
        auto it = pageLocations.find(page);
        return it == pageLocations.end() ? "" : it->second;
    }
    // An unknown level gives -1, which cannot be mistaken for the first page, 0.
    int GetPageFromLevelID(const std::string& levelID) const override {
        auto it = levelPages.find(levelID);
        return it == levelPages.end() ? -1 : it->second;
    }
    void UnlockLevel(const std::string& levelID) override { unlockAnimations.push_back(levelID); }
    // Only the latest pair of callbacks is kept. A test plays a page turn by calling them itself,
    // as the fake bar never does.
    bool ListenToPages(std::function<void(int)> start, std::function<void(int)> changed) override {
        onStart = std::move(start);
        onChanged = std::move(changed);
        return true;
    }
};

// The marker look's state machine: one state per show trigger, and the boolean "current".
inline const char* kMarkerController = R"({
  "parameters": [{"name": "show_small", "type": "trigger"}, {"name": "show_big", "type": "trigger"},
                 {"name": "show_current", "type": "trigger"}, {"name": "show_lock", "type": "trigger"},
                 {"name": "show_flag", "type": "trigger"}, {"name": "show_disabled", "type": "trigger"},
                 {"name": "current", "type": "bool"}],
  "clips": {"marker_show_current": {"length": 0.1, "curves": []}},
  "layers": [{"name": "Base", "default": "Idle",
    "states": [{"name": "Idle"}, {"name": "small"}, {"name": "big"}, {"name": "current", "clip": "marker_show_current"},
               {"name": "lock"}, {"name": "flag"}, {"name": "disabled"}],
    "transitions": [
      {"from": "*", "to": "small", "conditions": [{"parameter": "show_small", "mode": "if"}]},
      {"from": "*", "to": "big", "conditions": [{"parameter": "show_big", "mode": "if"}]},
      {"from": "*", "to": "current", "conditions": [{"parameter": "show_current", "mode": "if"}]},
      {"from": "*", "to": "lock", "conditions": [{"parameter": "show_lock", "mode": "if"}]},
      {"from": "*", "to": "flag", "conditions": [{"parameter": "show_flag", "mode": "if"}]},
      {"from": "*", "to": "disabled", "conditions": [{"parameter": "show_disabled", "mode": "if"}]}
    ]}]
})";

// A map of the sample's shape: the café (1_1, 1_2), the orchard (2_1, 2_2), the arena (3_1)
// and the workshop (4_1), one marker each under the map manager, with a padlock and a pin
// button. The profile starts on 1_1; nothing is discovered.
class MapWorld : public progress_test::ProgressFixture {
protected:
    static constexpr const char* kLocations[] = {"1_cafe", "2_orchard", "3_arena", "4_workshop"};

    // The story's chapters and episodes from a navigation sheet's text. A level's location is
    // its place's by the level's first digit; the fifth is the second episode's harbour.
    void UseNavbars(std::string_view sheet) {
        // A later call destroys the previous hierarchy, so a holder of its pointer, such as the
        // fake app root, must be given the new one.
        navbarSheet = std::make_unique<Root::NavbarSheet>(sheet, "Main/Navbars");
        // The first digit picks the place: 3_1 gives index 2, 3_arena. A 5 would give index 4,
        // past the four entries, so it is answered first. Ids must therefore start with a digit
        // from 1 to 5.
        hierarchy = std::make_unique<Root::ROOT_LevelsHierarchy>(*navbarSheet, [](const std::string& id) {
            return id[0] == '5' ? std::string("5_harbour") : std::string(kLocations[id[0] - '1']);
        });
    }

    void SetUp() override {
        ProgressFixture::SetUp();
        // Fresh runs SetUp again on the same fixture object, so the records and the marker list
        // are emptied here; the old marker pointers died with the old world.
        navbar = FakeNavbar{};
        markers.clear();
        UseLevels({{"1_1", "1", "ep_1", "1_cafe"}, {"1_2", "2", "ep_1", "1_cafe"}, {"2_1", "3", "ep_1", "2_orchard"},
                   {"2_2", "4", "ep_1", "2_orchard"}, {"3_1", "5", "ep_1", "3_arena"}, {"4_1", "6", "ep_1", "4_workshop"}},
                  {{"1_cafe", "TM", "cafe_gameplay"}, {"2_orchard", "MRG", "orchard_gameplay"}, {"3_arena", "M3", "arena_gameplay"},
                   {"4_workshop", "E", "workshop_gameplay"}});
        UseNavbars(R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"], ["c1", "ep_1", "1_1 1_2", "a"],
               ["c1", "ep_1", "2_1 2_2", "b"], ["c1", "ep_1", "3_1", "c"], ["c1", "ep_1", "4_1", "d"]]})");
        for (int page = 0; page < 4; ++page) navbar.pageLocations[page] = kLocations[page];
        // The page is the first digit less one, so 2_1 and 2_2 both lie on page 1, in step with
        // the locations above.
        for (const char* level : {"1_1", "1_2", "2_1", "2_2", "3_1", "4_1"}) navbar.levelPages[level] = level[0] - '1';

        // The profile starts once the story is in place, because its level records are looked up
        // straight afterwards.
        profile = StartProfile();
        profile->SetCurrentLevelWithoutLogic("1_1");
        profile->GetLevelData("1_1")->unlocked = true;

        // The app root and the launcher, outside a level.
        app = world->CreateObject("App")->AddComponent<testsupport::FakeAppRoot>();
        app->hierarchy = hierarchy.get();
        launcher = world->CreateObject("LevelLauncher")->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->levelID.clear();
        engine::GameObject* managers = world->CreateObject("MainManager");
        ui = managers->AddComponent<Root::ROOT_UIManager>();
        // Needs the UI manager from the line above, since it stores the popup there.
        MakeConfirmation();
        canvas = world->CreateObject("MapRoot", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        mapObject = world->CreateObject("Map", canvas, true);
        map = mapObject->AddComponent<Root::ROOT_MapManager>();
        // The manager keeps the address of a fixture member. SetUp assigns to that member and
        // never replaces the object, so the address stays the same.
        map->SetNavbar(&navbar);
        for (int n = 1; n <= 4; ++n) markers.push_back(MakeMarker(n, {kLocations[n - 1]}));
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the hierarchy, the bar and
        // the profile they may point to still exist.
        world.reset();
        ProgressFixture::TearDown();
    }
    // A table's next case starts from the fixture's own start.
    void Fresh() {
        // Both calls are virtual, so a derived fixture's own steps run too. Pointers to world
        // objects taken before this call are dead afterwards.
        TearDown();
        SetUp();
    }

    // Without a parent the marker goes under the map object. It is not added to markers; the
    // caller does that if Marker(n) is to find it.
    Root::ROOT_LocationMarker* MakeMarker(int n, std::vector<std::string> locations, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world->CreateObject("LocationMarker_" + std::to_string(n), parent ? parent : mapObject, true);
        o->AddComponent<engine::Image>();
        o->AddComponent<Root::SkinableButton>();
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(kMarkerController, "marker"));
        engine::GameObject* padlock = world->CreateObject("Padlock", o, true);
        padlock->AddComponent<engine::Image>();
        auto* marker = o->AddComponent<Root::ROOT_LocationMarker>();
        // The padlock is a child with its own button, so a locked place can take a click apart
        // from the marker's button.
        marker->lockImageButton.Reset(padlock->AddComponent<engine::Button>());
        marker->locations = std::move(locations);
        marker->unlockPopupOffset = 50;
        return marker;
    }

    void MakeConfirmation() {
        engine::GameObject* o = world->CreateObject("ConfirmationPopup", nullptr, true);
        o->AddComponent<engine::Canvas>();
        auto* popup = o->AddComponent<Root::ConfirmationPopup>();
        auto text = [&](const char* name) {
            return world->CreateObject(name, o, true)->AddComponent<engine::Text>();
        };
        popup->titleText.Reset(text("titleText"));
        popup->descriptionText.Reset(text("descriptionText"));
        popup->okText.Reset(text("okText"));
        popup->cancelText.Reset(text("cancelText"));
        popup->confirmButton.Reset(world->CreateObject("confirmButton", o, true)->AddComponent<engine::Button>());
        popup->declineButton.Reset(world->CreateObject("declineButton", o, true)->AddComponent<engine::Button>());
        // Init comes after the labels and buttons are set, and only then is the finished popup
        // registered with the UI manager.
        popup->Init();
        ui->confirmationPopup.Reset(popup);
        confirmation = popup;
    }

    // The record of a level, made to say what the case needs.
    void Record(const std::string& level, bool unlocked, bool completed) {
        Root::ROOT_LevelData* record = profile->GetLevelData(level);
        // A failed assert leaves only this function, and the calling test goes on with the record
        // unchanged.
        ASSERT_NE(record, nullptr) << level;
        record->unlocked = unlocked;
        record->completed = completed;
    }
    // Counts from 1, as the object names do; n must be a marker made by SetUp or added to the
    // list.
    Root::ROOT_LocationMarker* Marker(int n) const { return markers[static_cast<size_t>(n - 1)]; }
    std::string AnimState(int n) const {
        engine::Animator* animator = Marker(n)->GetComponent<engine::Animator>();
        // A trigger is only acted on when the animator advances, so a tiny step is taken before
        // reading: after show_lock the name is lock. Each call moves the animation on by that
        // hundredth of a second.
        animator->Advance(0.01f);
        return animator->GetCurrentStateInfo(0).name;
    }

    // Declared before the hierarchy built from it, so it is destroyed after it.
    std::unique_ptr<Root::NavbarSheet> navbarSheet;
    std::unique_ptr<Root::ROOT_LevelsHierarchy> hierarchy;
    // The raw pointers to components and objects below belong to the world and are valid until
    // TearDown resets it.
    testsupport::FakeAppRoot* app = nullptr;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    FakeNavbar navbar;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ConfirmationPopup* confirmation = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* mapObject = nullptr;
    Root::ROOT_MapManager* map = nullptr;
    std::vector<Root::ROOT_LocationMarker*> markers;
};

}  // namespace map_test
