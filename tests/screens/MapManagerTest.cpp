#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MapTestWorld.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_BriefingManager.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "engine/io/Paths.h"
#include "support/TempFolder.h"

namespace {

using State = Root::ROOT_LocationMarker::State;

// Writes down the briefings the map asks for and keeps their play actions.
class RecordingBriefing : public Root::ROOT_BriefingManager {
public:
    struct Opening {
        std::string level;
        Root::Difficulty difficulty;
        std::function<void()> play;
        bool hasBack;
    };
    std::vector<Opening> openings;
    void OpenBriefingForLevel(const std::string& levelID, Root::Difficulty difficulty, std::function<void()> onClickCallback,
                              std::function<void()> onBackCallback) override {
        openings.push_back({levelID, difficulty, std::move(onClickCallback), static_cast<bool>(onBackCallback)});
    }
};

class MapManagerTest : public map_test::MapWorld {
protected:
    bool Logged(const std::string& exact) const {
        const auto& entries = log.Entries();
        return std::any_of(entries.begin(), entries.end(), [&](const engine::LogCapture::Entry& e) { return e.message == exact; });
    }
};

// What the map shows on entry, from the profile and where the player comes from.
TEST_F(MapManagerTest, MarkerStatesOnEntry) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> records;  // level: 1 unlocked, 2 completed
        const char* current;
        std::vector<std::string> discovered;
        const char* launcherLevel;  // the level just played, "" from the main menu
        bool cameFromGameplay;
        std::vector<State> states;  // markers 1..4
        int selected;               // marker number, 0 for none
        int pending;                // the marker waiting to be discovered, 0 for none
        std::vector<std::string> discoveredAfter;
    };
    const std::vector<Case> cases = {
        {"a new player from the main menu: the café is current, the rest locked", {{"1_1", 1}}, "1_1", {}, "", false,
         {State::Current, State::Locked, State::Locked, State::Locked}, 1, 0, {"1_cafe"}},
        {"mid-game from the main menu: the orchard is current, the finished café unlocked",
         {{"1_1", 2}, {"1_2", 2}, {"2_1", 1}}, "2_1", {"1_cafe", "2_orchard"}, "", false,
         {State::Unlocked, State::Current, State::Locked, State::Locked}, 2, 0, {"1_cafe", "2_orchard"}},
        {"the café's last level just completed: the orchard waits locked to be discovered",
         {{"1_1", 2}, {"1_2", 2}, {"2_1", 1}}, "2_1", {"1_cafe"}, "1_2", true,
         {State::Unlocked, State::Locked, State::Locked, State::Locked}, 0, 2, {"1_cafe"}},
        {"the same return with the orchard discovered before: it is current at once",
         {{"1_1", 2}, {"1_2", 2}, {"2_1", 1}}, "2_1", {"1_cafe", "2_orchard"}, "1_2", true,
         {State::Unlocked, State::Current, State::Locked, State::Locked}, 2, 0, {"1_cafe", "2_orchard"}},
        {"a café level just played: the café stays current", {{"1_1", 2}, {"1_2", 1}}, "1_2", {"1_cafe"}, "1_1", true,
         {State::Current, State::Locked, State::Locked, State::Locked}, 1, 0, {"1_cafe"}},
        {"everything completed: the places are unlocked and the last one current",
         {{"1_1", 2}, {"1_2", 2}, {"2_1", 2}, {"2_2", 2}, {"3_1", 2}, {"4_1", 2}}, "4_1",
         {"1_cafe", "2_orchard", "3_arena", "4_workshop"}, "", false,
         {State::Unlocked, State::Unlocked, State::Unlocked, State::Current}, 4, 0,
         {"1_cafe", "2_orchard", "3_arena", "4_workshop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        for (const auto& [level, how] : c.records) Record(level, true, how == 2);
        profile->SetCurrentLevelWithoutLogic(c.current);
        if (!c.discovered.empty()) profile->DiscoverLocations(c.discovered);
        launcher->levelID = c.launcherLevel;

        map->Init(c.cameFromGameplay);

        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(Marker(n)->state, c.states[static_cast<size_t>(n - 1)]) << "marker " << n;
            EXPECT_TRUE(Marker(n)->GetGameObject().ActiveSelf()) << "marker " << n;
        }
        EXPECT_EQ(map->SelectedLocationMarker(), c.selected ? Marker(c.selected) : nullptr);
        EXPECT_EQ(map->NextLocationMarker(), c.pending ? Marker(c.pending) : nullptr);
        for (const char* location : kLocations) {
            const bool expected = std::find(c.discoveredAfter.begin(), c.discoveredAfter.end(), location) != c.discoveredAfter.end();
            EXPECT_EQ(profile->IsAnyLocationDiscovered({location}), expected) << location;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the sample's markers cover its locations";
    }
}

// The marker check's reports, and the markers it hides; the map goes on in every case.
TEST_F(MapManagerTest, TheMarkerCheckReportsFaultsAndHidesMarkersWithoutPlayableLocations) {
    struct Case {
        const char* name;
        bool addFifth;
        std::vector<std::string> fifth;  // the extra marker's locations
        int offMap;                      // a marker taken off the map, 0 for none
        const char* lastLevel;
        std::vector<std::string> reports;  // exact lines
        std::vector<int> hidden;          // marker numbers, 5 the extra one
    };
    const std::vector<Case> cases = {
        {"good data", false, {}, 0, "", {}, {}},
        {"a marker without locations is reported and hidden", true, {}, 0, "",
         {"Location marker: LocationMarker_5 has no locations attached!"}, {5}},
        {"a marker with a blank location is reported and hidden", true, {" "}, 0, "",
         {"Location marker: LocationMarker_5 has locations with empty names attached!",
          "Unknown location:   in: LocationMarker_5 location marker!"},
         {5}},
        {"an unknown location beside a used one stays visible; the coverage fails with none missing", true,
         {"2_orchard", "9_moon"}, 0, "",
         {"Unknown location: 9_moon in: LocationMarker_5 location marker!", "Locations markers don't cover all levels' locations!",
          "Missing locations: "},
         {}},
        {"a location without a marker", false, {}, 3, "",
         {"Locations markers don't cover all levels' locations!", "Missing locations: 3_arena"}, {}},
        {"a configured last level hides the later places without missing them", false, {}, 0, "2_2", {}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        config->lastLevel = c.lastLevel;
        if (c.addFifth) markers.push_back(MakeMarker(5, c.fifth));
        if (c.offMap) Marker(c.offMap)->GetGameObject().SetActive(false);
        log.Clear();
        map->Init(false);
        for (const std::string& report : c.reports) EXPECT_TRUE(Logged(report)) << report;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), static_cast<int>(c.reports.size()));
        for (size_t i = 0; i < markers.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            if (n == c.offMap) continue;
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), n) != c.hidden.end();
            EXPECT_EQ(markers[i]->GetGameObject().ActiveSelf(), !hidden) << "marker " << n;
        }
        // The map still works: the current place is shown.
        EXPECT_EQ(map->SelectedLocationMarker(), Marker(1));
    }
}

// A location the map must show without a marker is reported; nothing crashes.
TEST_F(MapManagerTest, ALocationWithoutAMarkerIsReportedAndTheBarStillOpens) {
    Marker(1)->GetGameObject().SetActive(false);
    map->Init(false);
    log.Clear();
    map->ShowNavbar();
    EXPECT_TRUE(log.Contains("no location marker shows the location \"1_cafe\""));
    ASSERT_EQ(navbar.openings.size(), 1u);
    EXPECT_EQ(navbar.openings[0].location, "1_cafe");
    EXPECT_EQ(map->SelectedLocationMarker(), nullptr);
    EXPECT_EQ(map->GetLocationMarkerByLevelID("1_1"), nullptr);
    navbar.onStart(0);  // the café's page
    EXPECT_EQ(navbar.infoPanels.back(), nullptr);
    map->OnMarkerClick(nullptr);
    map->OnLockedMarkerClicked(nullptr);
    map->SelectNewLocationMarker(nullptr, true);
    EXPECT_EQ(map->SelectedLocationMarker(), nullptr);
}

// Where the bar opens and which page it turns to, from where the player comes.
TEST_F(MapManagerTest, TheNavigationBarOpensOnThePlayedOrTheCurrentLevel) {
    struct Case {
        const char* name;
        const char* launcherLevel;
        bool cameFromGameplay, standalone;
        std::string location, lastLevel, nextLevel;
        int refreshes;
    };
    const std::vector<Case> cases = {
        {"from the main menu: the current level, no page turn", "", false, false, "", "1_2", "1_2", 1},
        {"from the main menu with the level before the current one still named", "1_1", false, false, "", "1_2", "1_2", 1},
        {"from the main menu with an older played level named: that level", "2_1", false, false, "", "2_1", "2_1", 1},
        {"after a played level: its page first, then the current one", "1_1", true, false, "1_cafe", "1_1", "1_2", 0},
        {"after a stand-alone cutscene: as from the main menu", "2_1", true, true, "", "2_1", "2_1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Record("1_1", true, true);
        Record("1_2", true, false);
        Record("2_1", true, true);  // replayed from the journal
        profile->SetCurrentLevelWithoutLogic("1_2");
        profile->DiscoverLocations({"1_cafe", "2_orchard"});
        launcher->levelID = c.launcherLevel;
        launcher->standalone = c.standalone;
        map->Init(c.cameFromGameplay);
        map->ShowNavbar();
        ASSERT_EQ(navbar.openings.size(), 1u);
        const auto& open = navbar.openings[0];
        // From the main menu the bar opens on the next location; after a level on the last one.
        EXPECT_EQ(open.location, c.cameFromGameplay && !c.standalone ? c.location : map->nextLocation);
        EXPECT_EQ(open.lastLevelID, c.lastLevel);
        EXPECT_EQ(open.nextLevelID, c.nextLevel);
        EXPECT_TRUE(open.showButtonPanel);
        EXPECT_EQ(navbar.refreshes, c.refreshes);
        EXPECT_EQ(map->DataCameFromGameplay.firstLevel, "1_1");
    }
}

// A click on a place with an open level selects it and shows its levels; the padlock of a
// place without one tells the player it is locked and opens nothing, while its location
// button opens its first level: unlocked in memory, the bar rebuilt, the briefing shown.
TEST_F(MapManagerTest, MarkerClickPaths) {
    struct Case {
        const char* name;
        int marker;
        bool padlock;  // the padlock, else the location button
        bool notice;
        const char* barLevel;  // the level the bar opens on; "" for no opening
        const char* briefed;   // the level whose briefing opens; "" for none
    };
    const std::vector<Case> cases = {
        {"the current place's button", 1, false, false, "1_2", ""},
        {"another open place's button: its last unlocked level", 2, false, false, "2_1", ""},
        {"an open place's padlock also selects it", 2, true, false, "2_1", ""},
        {"a locked place's padlock: the notice", 3, true, true, "", ""},
        {"a locked place's button: its first level opens in the briefing", 3, false, false, "", "3_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto* briefing = world->CreateObject("BriefingManager")->AddComponent<RecordingBriefing>();
        profile->SetCurrentDifficulty(Root::Difficulty::Hard);
        Record("1_1", true, true);
        Record("1_2", true, false);
        Record("2_1", true, false);
        profile->SetCurrentLevelWithoutLogic("1_2");
        map->Init(false);
        navbar.openings.clear();
        const int refreshes = navbar.refreshes;
        const int closes = navbar.closes;
        Root::ROOT_LocationMarker* marker = Marker(c.marker);
        engine::Button* button = c.padlock ? marker->lockImageButton.Get() : marker->Button();
        ASSERT_NE(button, nullptr);
        const bool hiddenButton = c.marker == 3 && !c.padlock;
        EXPECT_EQ(button->IsActiveAndEnabled(), !hiddenButton) << "a locked place hides its button";
        for (int click = 0; click < 2; ++click) {  // a double click ends as one
            if (hiddenButton) map->OnMarkerClick(marker);
            else button->Press();
        }
        EXPECT_EQ(confirmation->IsOpen(), c.notice);
        if (*c.briefed) {
            ASSERT_EQ(briefing->openings.size(), 1u) << "the second click finds the level open and selects the place";
            EXPECT_EQ(map->SelectedLocationMarker(), marker);
            const RecordingBriefing::Opening& opened = briefing->openings.back();
            EXPECT_EQ(opened.level, c.briefed);
            EXPECT_EQ(opened.difficulty, Root::Difficulty::Hard);
            EXPECT_FALSE(opened.hasBack);
            EXPECT_TRUE(profile->GetLevelData(c.briefed)->unlocked);
            EXPECT_TRUE(profile->GetLevelData(c.briefed)->unlockAnimationPlayed) << "no unlock animation for it later";
            EXPECT_EQ(navbar.closes, closes + 1);
            EXPECT_EQ(navbar.refreshes, refreshes + 1);
            EXPECT_TRUE(app->played.empty()) << "nothing plays before the briefing's play button";
            opened.play();
            EXPECT_EQ(app->played, std::vector<std::string>{c.briefed});
            continue;
        }
        EXPECT_TRUE(briefing->openings.empty());
        if (c.notice) {
            EXPECT_EQ(confirmation->titleText->text, "ui_locationMarker_locked_header");
            EXPECT_EQ(confirmation->descriptionText->text, "ui_navbar_locked");
            EXPECT_FALSE(profile->GetLevelData("3_1")->unlocked);
            EXPECT_FALSE(profile->GetLevelData("3_1")->unlockAnimationPlayed);
            EXPECT_EQ(navbar.refreshes, refreshes);
            EXPECT_TRUE(navbar.openings.empty());
            EXPECT_TRUE(app->played.empty());
            EXPECT_EQ(marker->state, State::Locked);
        } else {
            EXPECT_EQ(map->SelectedLocationMarker(), marker);
            ASSERT_EQ(navbar.openings.size(), 2u);
            for (const auto& open : navbar.openings) {
                EXPECT_EQ(open.location, "");
                EXPECT_EQ(open.lastLevelID, c.barLevel);
                EXPECT_EQ(open.nextLevelID, "");
            }
            EXPECT_EQ(navbar.infoPanels.back(), marker);
            EXPECT_EQ(marker->state, c.marker == 1 ? State::Current : State::Selected);
        }
    }
}

// Selecting another place returns the former selection to its resting state; the current
// place stays current.
TEST_F(MapManagerTest, SelectionMovesBetweenPlaces) {
    Record("1_1", true, true);
    Record("1_2", true, false);
    Record("2_1", true, false);
    profile->SetCurrentLevelWithoutLogic("1_2");
    map->Init(false);
    map->SelectNewLocationMarker(Marker(2), false);
    EXPECT_EQ(Marker(2)->state, State::Selected);
    EXPECT_EQ(Marker(1)->state, State::Current);
    map->SelectNewLocationMarker(Marker(1), false);
    EXPECT_EQ(Marker(2)->state, State::Unlocked);
    EXPECT_EQ(Marker(1)->state, State::Current);
    EXPECT_FALSE(map->MoveToNextLocation());
}

// The bar's pages select their place when it is open and always update the panel.
TEST_F(MapManagerTest, APageOfALockedPlaceUpdatesThePanelButKeepsTheSelection) {
    map->Init(false);
    ASSERT_TRUE(navbar.onStart);
    navbar.onStart(2);  // the arena, locked
    EXPECT_EQ(map->SelectedLocationMarker(), Marker(1));
    EXPECT_EQ(navbar.infoPanels.back(), Marker(3));
    Record("2_1", true, false);
    map->Init(false);
    navbar.onStart(1);
    EXPECT_EQ(map->SelectedLocationMarker(), Marker(2));
}

// Back from the café's last level: when the bar settles on the current level's page the
// orchard is discovered, labelled, current and selected, and the level's unlock plays once.
TEST_F(MapManagerTest, SettlingOnTheCurrentPageDiscoversTheNewPlace) {
    engine::GameObject* label = world->CreateObject("NewItemLabel", nullptr, true);
    world->CreateObject("Text", label, true)->AddComponent<engine::Text>();
    label->SetActive(false);
    ui->newItemPopupPrefab.Reset(label);
    Record("1_1", true, true);
    Record("1_2", true, true);
    Record("2_1", true, false);
    profile->SetCurrentLevelWithoutLogic("2_1");
    profile->DiscoverLocations({"1_cafe"});
    launcher->levelID = "1_2";
    map->Init(true);
    Marker(2)->GetTransform().SetPosition({100, 200, 0});
    ASSERT_EQ(map->NextLocationMarker(), Marker(2));

    navbar.onChanged(0);  // the café's page: nothing yet
    EXPECT_EQ(Marker(2)->state, State::Locked);
    EXPECT_TRUE(navbar.unlockAnimations.empty());

    navbar.onChanged(1);
    EXPECT_EQ(Marker(2)->state, State::Current);
    EXPECT_EQ(map->SelectedLocationMarker(), Marker(2));
    EXPECT_EQ(map->NextLocationMarker(), nullptr);
    EXPECT_TRUE(profile->IsAnyLocationDiscovered({"2_orchard"}));
    EXPECT_EQ(Marker(1)->state, State::Unlocked);
    EXPECT_EQ(navbar.unlockAnimations, std::vector<std::string>{"2_1"});
    // The label sits over the marker, among the markers.
    engine::GameObject* made = nullptr;
    for (const auto& child : mapObject->Children())
        if (child->Name() == "NewItemLabel") made = child.get();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(made->GetComponentInChildren<engine::Text>(true)->text, "ui_new_location");
    const engine::Vec3 at = made->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 100);
    EXPECT_FLOAT_EQ(at.y, 250);
    EXPECT_FLOAT_EQ(at.z, -0.01f);

    profile->SetUnlockAnimationPlayed("2_1");
    navbar.onChanged(1);  // settling again discovers nothing more
    EXPECT_EQ(navbar.unlockAnimations.size(), 1u);
    size_t labels = 0;
    for (const auto& child : mapObject->Children()) labels += child->Name() == "NewItemLabel";
    EXPECT_EQ(labels, 1u);
}

TEST_F(MapManagerTest, PlayingStartsTheLevelWithItsSkipsAndBlocksTheMap) {
    engine::GameObject* blockerObject = world->CreateObject("ButtonBlocker", nullptr, true);
    auto* blocker = blockerObject->AddComponent<Root::ROOT_ButtonBlocker>();
    ui->buttonBlocker.Reset(blocker);
    launcher->standalone = true;
    map->OnPlayClick("1_2", 2, true, false);
    EXPECT_EQ(profile->CurrentDifficulty(), Root::Difficulty::Hard);
    EXPECT_TRUE(launcher->skips.intro);
    EXPECT_FALSE(launcher->skips.gameplay);
    EXPECT_FALSE(launcher->standalone);
    EXPECT_EQ(app->played, std::vector<std::string>{"1_2"});
    EXPECT_TRUE(blocker->blockerShown);
}

// Kept for the tutorials and the controller: lookups by level and location.
TEST_F(MapManagerTest, LookupsByLevelAndLocation) {
    EXPECT_EQ(map->GetLocationMarkerByLocationName("2_orchard"), Marker(2)) << "found among the children before Init";
    map->Init(false);
    EXPECT_EQ(map->GetLocationMarkerByLevelID("3_1"), Marker(3));
    EXPECT_EQ(map->GetLocationByLevelBySheet("2_2", 0), Marker(2));
    EXPECT_EQ(map->GetLocationByLevelBySheet("4_1", 1), nullptr);  // past the last level
    const auto levels = map->GetAllLevelsOnLocation(Marker(2));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].first, "2_1");
    EXPECT_EQ(levels[1].first, "2_2");
    EXPECT_NE(levels[0].second, nullptr);
    EXPECT_FALSE(map->HasAnyLevelUnlockedOnLocation(Marker(2)));
    EXPECT_TRUE(map->HasAnyLevelUnlockedOnLocation(Marker(1)));
    EXPECT_EQ(map->GetLastLocation(), "1_cafe");
}

TEST_F(MapManagerTest, SceneControlsLockAndReleaseTheMarkers) {
    Record("2_1", true, false);
    map->Init(false);
    map->SelectNewLocationMarker(Marker(2), false);
    map->DeactivateActiveLocationMarker();
    EXPECT_EQ(Marker(1)->state, State::Current);
    EXPECT_EQ(Marker(2)->state, State::Unlocked);
    map->ClearSelectedLocationMarker();
    EXPECT_EQ(map->SelectedLocationMarker(), nullptr);
    map->DisableActiveLocationMarkers();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Marker(n)->state, State::Locked);
    auto* picture = mapObject->AddComponent<engine::Image>();
    map->_mapBackground.Reset(picture);
    engine::Sprite chapter;
    chapter.texture = "art/map/chapter2.png";
    map->OnChapterChanged("ch2", chapter);
    EXPECT_EQ(picture->sprite.texture, "art/map/chapter2.png");
}

// The map shows the picture of the chapter of the level it offers next. The scene is loaded
// anew on every entry with the first chapter's picture; the world, which outlives it,
// keeps the chapter shown last, so only a real change of chapter is logged.
TEST_F(MapManagerTest, EachEntryShowsTheOfferedLevelsChapterAndLogsOnlyAChange) {
    UseNavbars(R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"], ["c1", "ep_1", "1_1 1_2", "a"],
           ["c2", "ep_1", "2_1 2_2", "b"], ["c2", "ep_1", "3_1", "c"], ["c3", "ep_2", "4_1", "d"]]})");
    app->hierarchy = hierarchy.get();
    testsupport::TempFolder folder("map-chapters");
    engine::Paths::Of(*world).SetSaveFolder(folder.Path());
    Root::ROOT_DebugManager::StartLogFile("map.csv");
    Root::ROOT_DebugManager::warningLog().clear();
    auto changes = [] {
        std::ifstream in(Root::CONSTANTS::LOG_FILE_DIRECTORY() + "/map.csv");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            if (line.find("Map chapter changed.") != std::string::npos) out.push_back(line.substr(line.find(';') + 1));
        return out;
    };

    struct Entry {
        const char* name;
        std::string offered;  // the profile's current level, which the bar offers from the main menu
        std::string picture;  // what the map background shows after the entry
        std::string change;   // the change logged, empty for none
    };
    const std::vector<Entry> entries = {
        {"the first chapter, which the scene is drawn with", "1_2", "sea_c1.png", ""},
        {"the second chapter's first level", "2_1", "sea_c2.png", "Root;Map chapter changed.;Previous chapter / Chapter;c1;c2"},
        {"the second chapter's next page", "3_1", "sea_c2.png", ""},
        {"the next episode, a chapter of its own", "4_1", "sea_c3.png", "Root;Map chapter changed.;Previous chapter / Chapter;c2;c3"},
        {"back to the first chapter from the level list", "1_1", "sea_c1.png", "Root;Map chapter changed.;Previous chapter / Chapter;c3;c1"},
        {"a level the hierarchy does not hold", "9_9", "drawn.png", ""},
    };
    size_t logged = 0;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        // Each entry brings a new map scene, drawn with its own picture.
        world->Destroy(mapObject);
        mapObject = world->CreateObject("Map", canvas, true);
        auto* picture = mapObject->AddComponent<engine::Image>();
        picture->sprite.texture = "drawn.png";
        map = mapObject->AddComponent<Root::ROOT_MapManager>();
        map->SetNavbar(&navbar);
        map->_mapBackground.Reset(picture);
        map->chapters = {"c1", "c2", "c3"};
        for (const char* chapter : {"sea_c1.png", "sea_c2.png", "sea_c3.png"}) {
            engine::Sprite sprite;
            sprite.texture = chapter;
            map->chapterBackgrounds.push_back(sprite);
        }
        if (e.offered != "9_9") Record(e.offered, true, false);
        profile->SetCurrentLevelWithoutLogic(e.offered);
        map->Init(false);
        EXPECT_EQ(picture->sprite.texture, e.picture);
        const std::vector<std::string> lines = changes();
        ASSERT_EQ(lines.size(), logged + (e.change.empty() ? 0 : 1));
        if (!e.change.empty()) {
            EXPECT_EQ(lines.back(), e.change);
        }
        logged = lines.size();
    }
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
}

// A scene that lists chapter pictures but none for the offered chapter keeps the picture it
// shows and says so; one that lists none has one picture for every chapter.
TEST_F(MapManagerTest, AChapterWithoutItsPictureKeepsTheShownOneAndIsReported) {
    auto* picture = mapObject->AddComponent<engine::Image>();
    picture->sprite.texture = "drawn.png";
    map->_mapBackground.Reset(picture);
    Root::ROOT_DebugManager::warningLog().clear();
    map->Init(false);
    EXPECT_EQ(picture->sprite.texture, "drawn.png");
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty()) << "no pictures listed: nothing to report";
    map->chapters = {"elsewhere"};
    map->chapterBackgrounds.resize(1);
    map->Init(false);
    EXPECT_EQ(picture->sprite.texture, "drawn.png");
    ASSERT_FALSE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_NE(Root::ROOT_DebugManager::warningLog().back().find("Map has no background for chapter: c1"), std::string::npos);
}

// The map manager makes itself known to the UI manager, which the map menu waits for.
TEST_F(MapManagerTest, RegistersWithTheUIManager) { EXPECT_EQ(ui->MapManager.Get(), map); }

}  // namespace
