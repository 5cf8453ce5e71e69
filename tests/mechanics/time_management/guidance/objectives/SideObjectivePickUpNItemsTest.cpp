/*
 * Checks the objective that counts picks of one item. Init draws the item for the configured group
 * and takes over its icon, and picks from the bus are then compared with that very object, not
 * with its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectivePickUpNItems.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class PickUpNItemsTest : public ObjectiveFixture {};

TEST_F(PickUpNItemsTest, OnlyPicksOfTheDrawnItemObjectScore) {
    Item* tea = Offer("tea");
    // Only the tea gets a texture, so the cake case expects an empty icon.
    tea->inventorySprite.texture = "tea.png";
    // Another object of the same name is not the level's item.
    Item* otherTea = AddItem("tea");
    Item* cake = Offer("cake");
    enum Pick { Tea, OtherTea, Cake, Nothing };
    struct Case {
        const char* group;
        int goal;
        std::vector<Pick> picks;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
        std::string icon;
    };
    // In the first case the cake and the other tea are passed over, so four picks give 2 of 2. In
    // the soup case no item is drawn, and the null pick must not count as a match for the missing
    // one.
    const Case cases[] = {
        {"tea", 2, {Tea, Cake, OtherTea, Tea}, {{1, 2}, {2, 2}}, {true}, "tea.png"},
        {"tea", 3, {Nothing, Tea}, {{1, 3}}, {}, "tea.png"},
        {"cake", 1, {Tea, Cake, Cake}, {{1, 1}}, {true}, ""},
        // No item for the group: nothing to show and nothing ever scores.
        {"soup", 1, {Tea, Cake, Nothing}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        auto* objective = AddObjective<SideObjectivePickUpNItems>(c.group, c.goal);
        objective->itemName = c.group;
        // Set beforehand to show that Init overwrites it, even when there is no item to take a
        // sprite from.
        objective->icon.texture = "configured.png";
        objective->Init();
        EXPECT_EQ(objective->icon.texture, c.icon) << "the drawn item's sprite replaces any icon";
        for (Pick p : c.picks) {
            Item* item = p == Tea ? tea : p == OtherTea ? otherTea : p == Cake ? cake : nullptr;
            events->OnItemPicked(nullptr, item);
        }
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
