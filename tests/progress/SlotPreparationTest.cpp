/*
 * Follows what happens around selecting and deleting profile slots: the preparation steps, the
 * binding of the resources manager to the selected slot, and what is saved under each slot's key.
 * A recording preparation and a hub listener write into one list, so the order of steps and
 * announcement can be compared as a whole. Premium currency differs from slot to slot, which shows
 * whose resources are being read or written. The fixture must register the preparation before a
 * profile is started.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "core/Reach.h"
#include "progress/ISlotPreparation.h"
#include "progress/ROOT_ResourcesManager.h"
#include "progress/ROOT_Slot.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_PlayerProfile;
using Strings = std::vector<std::string>;

// Notes each step with whether the resources follow the selected slot yet and which level is
// current at that moment.
class RecordingPreparation : public Root::ISlotPreparation {
public:
    void LoadAchievements() override { Note("achievements"); }
    void ResetTutorials() override { Note("tutorials"); }
    void HideButtonBlocker() override { Note("blocker"); }
    void Note(const std::string& step) {
        ROOT_PlayerProfile* profile = Root::Reach<ROOT_PlayerProfile>();
        // The binding is evaluated at the moment of the step, so the recorded text shows the state
        // in between and not the final one. A missing manager or profile counts as unbound, and a
        // missing profile also gives "?" for the level.
        const bool bound = resources && profile && resources->BoundSlot() == profile->SelectedSlot();
        calls.push_back(step + (bound ? " bound" : " unbound") + " at " + (profile ? profile->CurrentLevel() : "?"));
    }
    Root::ROOT_ResourcesManager* resources = nullptr;
    Strings calls;
};

class SlotPreparationTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(3);
        resources = world->CreateObject("resources")->AddComponent<Root::ROOT_ResourcesManager>();
        preparation.resources = resources;
        Root::Provide<Root::ISlotPreparation>(&preparation);
        // The announcement goes into the same list as the steps, so its place after them is
        // checked too.
        hub->PlayerProfileSelected.Add([this](const std::string& name) { preparation.calls.push_back("selected " + name); });
    }
    // Slots with these names, each with its own premium currency (10, 20, 30, ...).
    std::shared_ptr<ROOT_PlayerProfile> StartWithSlots(const Strings& names) {
        auto profile = StartProfile();
        // The started profile already has a slot, which takes the first name, so names must not be
        // empty. Further names add slots behind it, keeping slot index and name index equal.
        profile->CurrentName(names[0]);
        for (size_t i = 1; i < names.size(); ++i) profile->AddSlot(names[i]);
        for (size_t i = 0; i < names.size(); ++i)
            profile->Slots()[i]->resources.AddResource(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY,
                                                       10 * static_cast<int>(i + 1), nullptr, true);
        profile->Save(false);
        return profile;
    }
    int SavedPremium(int index) {
        // Reads the stored text instead of the live slots. With no saved key the text is "{}", the
        // lookups yield null and the result is -1, which no expected amount equals.
        auto j = nlohmann::json::parse(Store().GetString("PlayerProfile" + std::to_string(index), "{}"));
        auto& all = j["resources"]["_resources"];
        return all.contains("premium_currency") ? all["premium_currency"]["value"].get<int>() : -1;
    }
    Root::ROOT_ResourcesManager* resources = nullptr;
    RecordingPreparation preparation;
};

TEST_F(SlotPreparationTest, SelectingPreparesInOrderThenAnnounces) {
    auto profile = StartWithSlots({"Ann", "Bo"});
    // Bo has finished 1_1 and unlocked 1_2, so selecting him should move the current level to 1_2.
    profile->Slots()[1]->levelsDatas.at("1_1")->RootData().unlocked = true;
    profile->Slots()[1]->levelsDatas.at("1_1")->RootData().completed = true;
    profile->Slots()[1]->levelsDatas.at("1_2")->RootData().unlocked = true;
    profile->Save(false);
    // Starting from 1_1 makes the late change visible: the steps still record 1_1, while the level
    // after the selection is 1_2.
    profile->SetCurrentLevelWithoutLogic("1_1");
    preparation.calls.clear();

    profile->SelectSlot(1);
    // The resources bind between the tutorials and the blocker; the current level comes last.
    EXPECT_EQ(preparation.calls, (Strings{"achievements unbound at 1_1", "tutorials unbound at 1_1", "blocker bound at 1_1",
                                          "selected Bo"}));
    EXPECT_EQ(profile->CurrentLevel(), "1_2");
    EXPECT_EQ(resources->BoundSlot(), profile->SelectedSlot());
}

TEST_F(SlotPreparationTest, WithoutTheLayersAboveTheSlotIsStillBoundAndCurrent) {
    auto profile = StartWithSlots({"Ann", "Bo"});
    Root::Provide<Root::ISlotPreparation>(nullptr);
    preparation.calls.clear();
    profile->SelectSlot(1);
    EXPECT_EQ(preparation.calls, Strings{"selected Bo"});
    EXPECT_EQ(resources->BoundSlot(), profile->SelectedSlot());
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 20);
}

// Whichever slot goes, the resources stay with the selected profile and its changes are
// saved under that profile's key.
TEST_F(SlotPreparationTest, DeletingKeepsTheResourcesOnTheSelectedProfile) {
    // Deleting below the selection shifts its index down: selected 2, deleted 0 leaves Cy at index
    // 1. Deleting the selected slot passes the selection to the one that moves into its place, or
    // to the previous one when it was last.
    struct Case {
        const char* what;
        int selected, deleted;
        std::string current;
        int currentIndex, premiumBefore;
        bool prepared;  // the selection changed, so it was read and prepared again
    } cases[] = {
        {"the first of three below the selected", 2, 0, "Cy", 1, 30, false},
        {"the one just below the selected", 2, 1, "Cy", 1, 30, false},
        {"one above the selected", 0, 2, "Ann", 0, 10, false},
        {"the selected one in the middle", 1, 1, "Cy", 1, 30, true},
        {"the selected last one", 2, 2, "Bo", 1, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is emptied so that slots saved by one case cannot turn up in the next.
        Store().DeleteAll();
        ResetRegistry();
        auto profile = StartWithSlots({"Ann", "Bo", "Cy"});
        profile->SelectSlot(c.selected);
        ASSERT_EQ(resources->GetResourceValueByName("premium_currency"), 10 * (c.selected + 1));
        preparation.calls.clear();

        profile->DeleteSlot(c.deleted);
        EXPECT_EQ(profile->CurrentName(), c.current);
        EXPECT_EQ(profile->SelectedSlotIndex(), c.currentIndex);
        EXPECT_EQ(resources->BoundSlot(), profile->SelectedSlot());
        // Start-up and the first selection were cleared from the list, so anything in it now comes
        // from the deletion.
        EXPECT_EQ(!preparation.calls.empty(), c.prepared);

        // The extra unit marks the slot the manager really writes to. After deleting Ann with Cy
        // selected, the keys must hold 20 for Bo and 31 for Cy; a stale index or binding would put
        // the unit elsewhere or lose it.
        resources->AddValueToResource("premium_currency", 1);
        EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), c.premiumBefore + 1);
        const std::map<std::string, int> premium = {{"Ann", 10}, {"Bo", 20}, {"Cy", 30}};
        const Strings names = profile->SlotsNames();
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const int expected = premium.at(names[static_cast<size_t>(i)]) + (i == c.currentIndex ? 1 : 0);
            EXPECT_EQ(SavedPremium(i), expected) << "slot key " << i;
        }
        EXPECT_EQ(Store().GetInt("selectedSlot", -1), c.currentIndex);
    }
}

}  // namespace
