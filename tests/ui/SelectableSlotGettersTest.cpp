/*
 * Tests two selectors that pick a slot of a map: one by level button, one by location marker. Both
 * take the profile's current level as the guide and return null when nothing fits. They differ
 * when the current level has no slot: the level selector falls back to the unlocked button nearest
 * the start, while the marker selector has no fallback. Each fixture builds its slots in a known
 * order and keeps them in a list of its own, and the tests compare the result with that list by
 * index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "progress/ProgressFixture.h"
#include "screens/CurrentLevelButtonSelectableSlotSelector.h"
#include "screens/CurrentLocationMarkerSelectableSlotSelector.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableSlot.h"

namespace {

using Root::SelectableMap;
using Root::SelectableSlot;

// A map of four level-button slots over a story of four kitchen levels; the profile is on "1_3".
class LevelButtonSlots : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, then the levels, then the profile, which is put on a level
        // from that list.
        ProgressFixture::SetUp();
        UseKitchenLevels(4);
        profile = StartProfile();
        profile->SetCurrentLevelWithoutLogic("1_3");
        map = world->CreateObject("Map")->AddComponent<SelectableMap>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* o = world->CreateObject("Level" + std::to_string(i + 1));
            auto* button = o->AddComponent<engine::Button>();
            auto* levelButton = o->AddComponent<Root::ROOT_LevelButton>();
            // Names count from 1 and lists from 0, so level 1_3 is at index 2 in both buttons and
            // slots.
            levelButton->_levelName = "1_" + std::to_string(i + 1);
            levelButton->_button.Reset(button);
            buttons.push_back(levelButton);
            slots.push_back(o->AddComponent<SelectableSlot>());
            map->slots.emplace_back(slots.back());
        }
        selector = map->gameObject()->AddComponent<Root::CurrentLevelButtonSelectableSlotSelector>();
    }
    // Called by the tests that want a navigation bar; without the call there is none, which is a
    // case of its own.
    Root::ROOT_NavbarPopup* Navbar() {
        auto* navbar = world->CreateObject("Navbar")->AddComponent<Root::ROOT_NavbarPopup>();
        for (auto* b : buttons) navbar->RegisterLevelButton(b->_levelName, b);
        return navbar;
    }
    // Takes the list index, so Lock(2) locks level 1_3. A button that isn't interactable is what
    // the selector treats as locked.
    void Lock(int i) { buttons[static_cast<size_t>(i)]->_button->interactable = false; }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    SelectableMap* map = nullptr;
    std::vector<Root::ROOT_LevelButton*> buttons;
    std::vector<SelectableSlot*> slots;
    Root::CurrentLevelButtonSelectableSlotSelector* selector = nullptr;
};

TEST_F(LevelButtonSlots, TheCurrentLevelsButtonWins) {
    Navbar();
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[2]);
    Lock(2);  // even locked: it is the current level's
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[2]);
}

TEST_F(LevelButtonSlots, ElseTheUnlockedOneNearestTheStart) {
    Navbar();
    profile->SetCurrentLevelWithoutLogic("9_9");  // not in the bar
    Lock(0);
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[1]);
    // An inactive button is passed over just like a locked one, so the choice moves from index 1
    // to 2. With the last two locked as well, no candidate is left.
    buttons[1]->gameObject()->SetActive(false);
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[2]);
    Lock(2);
    Lock(3);
    EXPECT_EQ(selector->GetSlotFromMap(*map), nullptr);
}

TEST_F(LevelButtonSlots, WithoutANavigationBarOnlyUnlockedButtonsCount) {
    Lock(0);
    Lock(1);
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[2]);
}

TEST_F(LevelButtonSlots, SlotsWithoutALevelButtonAreSkipped) {
    Navbar();
    profile->SetCurrentLevelWithoutLogic("9_9");
    // The plain slot goes to the front of the map's list only; the fixture's list is unchanged, so
    // slots[0] is still the button of level 1_1.
    map->slots.insert(map->slots.begin(), world->CreateObject("Plain")->AddComponent<SelectableSlot>());
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[0]);
}

TEST_F(LevelButtonSlots, TheNavigationBarThrowsForAnUnregisteredLevel) {
    Root::ROOT_NavbarPopup* navbar = Navbar();
    EXPECT_EQ(navbar->GetLevelButton("1_4"), buttons[3]);
    // An unknown name throws instead of giving null, so a caller whose level may be absent must be
    // ready to catch.
    EXPECT_THROW(navbar->GetLevelButton("2_1"), std::out_of_range);
}

// Markers over the map: the garden's first, then the kitchen's.
class LocationMarkerSlots : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseLevels({{"1_1", "1", "episode_1", "1_kitchen"}, {"1_2", "2", "episode_1", "1_kitchen"},
                   {"2_1", "3", "episode_1", "2_garden"}},
                  {{"1_kitchen", "TM", "kitchen_gameplay"}, {"2_garden", "TM", "garden_gameplay"}});
        profile = StartProfile();
        profile->SetCurrentLevelWithoutLogic("1_2");
        map = world->CreateObject("Map")->AddComponent<SelectableMap>();
        mapManager = world->CreateObject("MapManager")->AddComponent<Root::ROOT_MapManager>();
        // The markers are in the opposite order to the story, garden at index 0 and kitchen at 1,
        // so a selector that simply took the first slot would fail on a kitchen level.
        for (const char* location : {"2_garden", "1_kitchen"}) {
            engine::GameObject* o = world->CreateObject(std::string("Marker_") + location);
            auto* marker = o->AddComponent<Root::ROOT_LocationMarker>();
            marker->locations = {location};
            mapManager->locationMarkers.emplace_back(marker);
            markers.push_back(marker);
            slots.push_back(o->AddComponent<SelectableSlot>());
            map->slots.emplace_back(slots.back());
        }
        selector = map->gameObject()->AddComponent<Root::CurrentLocationMarkerSelectableSlotSelector>();
    }
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    SelectableMap* map = nullptr;
    Root::ROOT_MapManager* mapManager = nullptr;
    std::vector<Root::ROOT_LocationMarker*> markers;
    std::vector<SelectableSlot*> slots;
    Root::CurrentLocationMarkerSelectableSlotSelector* selector = nullptr;
};

TEST_F(LocationMarkerSlots, TheMarkerOfTheCurrentLevelsLocation) {
    // The second argument is an offset from the named level: 0 is 1_2 itself, 1 is 2_1.
    EXPECT_EQ(mapManager->GetLocationByLevelBySheet("1_2", 0), markers[1]);
    EXPECT_EQ(mapManager->GetLocationByLevelBySheet("1_2", 1), markers[0]);  // the next level is in the garden
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[1]);
    profile->SetCurrentLevelWithoutLogic("2_1");
    EXPECT_EQ(selector->GetSlotFromMap(*map), slots[0]);
}

TEST_F(LocationMarkerSlots, NothingWhenTheLevelOrItsMarkerIsMissing) {
    EXPECT_EQ(mapManager->GetLocationByLevelBySheet("2_1", 1), nullptr);  // past the last level
    profile->SetCurrentLevelWithoutLogic("7_7");
    EXPECT_EQ(selector->GetSlotFromMap(*map), nullptr);

    profile->SetCurrentLevelWithoutLogic("1_1");
    // Only the map loses the slot; the map manager still has the marker. The garden's slot is
    // left, yet it isn't offered as a substitute.
    map->slots.erase(map->slots.begin() + 1);  // the kitchen's marker is not on the map
    EXPECT_EQ(selector->GetSlotFromMap(*map), nullptr);
}

}  // namespace
