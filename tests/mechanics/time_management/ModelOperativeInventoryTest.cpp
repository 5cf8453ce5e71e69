/*
 * Checks a worker's bookkeeping of items, both the pieces held in _inventory and the predictions
 * in _inventoryGhosts. A prediction is added when an item is expected, can be claimed for later
 * use, and gives way to a held piece when the item is picked up. The tests often write these lists
 * directly to set up a state, then call the worker's methods and read the lists back. Helpers keep
 * nothing themselves: their calls are passed on to the main worker. The last tests cover virtual
 * items, queued makers and the compound, which are kept apart from the slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkerFixture.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "ui/ROOT_FlyingObject.h"

using namespace TimeManagement;
using Role = TM_Operative::Role;

namespace {

class OperativeInventoryTest : public tmtest::WorkerFixture {
protected:
    // Each test starts with three items and a main worker standing at the door, after one step of
    // the world.
    void SetUp() override {
        WorkerFixture::SetUp();
        bun = Make<Item>("bun");
        tea = Make<Item>("tea");
        cake = Make<Item>("cake");
        chef = Worker("chef", Role::Main, "door");
        Step();
    }
    // Writes the slot directly instead of calling AddInventoryItem, so no prediction is consumed
    // and the inventory size is not consulted. The refresh afterwards brings the worker up to date
    // with the changed list.
    void Hold(Item* item) {
        chef->_inventory.push_back({});
        chef->_inventory.back().item.Reset(item);
        chef->RefreshInventoryItems();
    }
    Item *bun = nullptr, *tea = nullptr, *cake = nullptr;
    TM_Operative* chef = nullptr;
};

TEST_F(OperativeInventoryTest, AnInventorySizeOutsideTheSlotViewsIsReportedAndClamped) {
    // Sizes 0 to 7 are stored as given, borders included. Anything below becomes 0 and anything
    // above becomes 7, each with one report.
    struct Case {
        int size, stored;
        bool reported;
    } const cases[] = {{-3, 0, true}, {-1, 0, true}, {0, 0, false}, {5, 5, false}, {7, 7, false}, {8, 7, true}, {100, 7, true}};
    for (const Case& c : cases) {
        // Each row expects exactly one report or none, so those of the previous row have to go
        // first.
        ClearLogs();
        chef->SetInventorySize(c.size);
        EXPECT_EQ(chef->InventorySize(), c.stored) << c.size;
        const auto& errors = Root::ROOT_DebugManager::timelineErrorLog();
        if (c.reported) {
            ASSERT_EQ(errors.size(), 1u) << c.size;
            EXPECT_NE(errors[0].find("INVENTORY bad inventory size"), std::string::npos) << errors[0];
            // The report names the size that was asked for, such as 100, and not the 7 that was
            // stored.
            EXPECT_NE(errors[0].find(std::to_string(c.size)), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.size;
        }
    }
}

TEST_F(OperativeInventoryTest, ViewSlotsShowHeldItemsFirstThenThePredictedOnes) {
    Hold(bun);
    Hold(tea);
    auto* flight = Make<Root::ROOT_FlyingObject>("flight");
    chef->_inventory[1].flyingItem.Reset(flight);
    chef->_inventory[1].isUnderRemove = true;
    chef->_inventory[1].timeLeftToRemove = 0.7f;
    chef->AddGhostItem(cake);
    // Indexes run through the held pieces and then on into the predictions: with two held, index 2
    // is the first prediction. The tea in slot 1 is held but still flying, so it is shown as a
    // ghost. Past the end the slot is an empty ghost, while a negative index is empty and no
    // ghost.
    struct Case {
        int index;
        Item* item;
        bool ghost, underRemove;
        float left;
    } const cases[] = {
        {0, bun, false, false, 0}, {1, tea, true, true, 0.7f}, {2, cake, true, false, 0}, {3, nullptr, true, false, 0}, {-1, nullptr, false, false, 0},
    };
    for (const Case& c : cases) {
        // The outputs start with the opposite of what is expected, so a call that leaves one of
        // them unwritten fails the row.
        bool ghost = !c.ghost, underRemove = !c.underRemove;
        float left = -1;
        EXPECT_EQ(chef->GetItemData(c.index, ghost, underRemove, left), c.item) << c.index;
        EXPECT_EQ(ghost, c.ghost) << c.index;
        EXPECT_EQ(underRemove, c.underRemove) << c.index;
        EXPECT_FLOAT_EQ(left, c.left) << c.index;
    }
    // Once the flight is gone the item has arrived.
    world->Destroy(&flight->GetGameObject());
    Step();
    bool ghost = true, underRemove = false;
    float left = 0;
    chef->GetItemData(1, ghost, underRemove, left);
    EXPECT_FALSE(ghost);
}

TEST_F(OperativeInventoryTest, EachHeldOrPredictedPieceFeedsOneClaimOnly) {
    Hold(bun);
    chef->AddGhostItem(bun);
    chef->AddGhostItem(tea);
    // Held pieces are claimed before predicted ones; then nothing is left to claim.
    EXPECT_TRUE(chef->TryUseGhostItem(bun));
    EXPECT_TRUE(chef->_inventory[0].used);
    EXPECT_FALSE(chef->_inventoryGhosts[0]->used);
    EXPECT_TRUE(chef->TryUseGhostItem(bun));
    EXPECT_TRUE(chef->_inventoryGhosts[0]->used);
    EXPECT_FALSE(chef->TryUseGhostItem(bun));
    EXPECT_FALSE(chef->TryUseGhostItem(cake));
    EXPECT_TRUE(chef->TryUseGhostItem(tea));
    // A failed event releases the held claims and drops the predictions.
    engine::LogCapture capture;
    chef->EventFailed(false);
    EXPECT_TRUE(capture.Contains("Event failed"));
    EXPECT_FALSE(chef->_inventory[0].used);
    EXPECT_TRUE(chef->_inventoryGhosts.empty());
    // The bun is claimable again through the held piece, since its prediction went with the failed
    // event.
    EXPECT_TRUE(chef->TryUseGhostItem(bun));
}

TEST_F(OperativeInventoryTest, APickedItemTakesOverItsPredictionOrIsTakenAsUnexpected) {
    auto* oven = Station("oven", "oven");
    // The tap gives the worker a current event, to which the prediction is attached below.
    Tap(chef, oven);
    auto ghost = std::make_shared<TM_Operative::InventoryItem>();
    ghost->item.Reset(cake);
    // The used mark and the flight are set on the prediction so that the held piece can be seen to
    // inherit them. A pick-up that built a fresh entry would lose the claim.
    ghost->used = true;
    auto* flight = Make<Root::ROOT_FlyingObject>("flight");
    ghost->flyingItem.Reset(flight);
    chef->_inventoryGhosts.push_back(ghost);
    // The same shared entry sits in the list and in the current event, which ties the expected
    // item to this event.
    chef->_currentEvent.ghostItem = ghost;
    engine::LogCapture capture;
    chef->AddInventoryItem(cake);
    ASSERT_EQ(chef->InventoryCount(), 1);
    EXPECT_TRUE(chef->_inventory[0].used);  // with all its flags
    EXPECT_TRUE(chef->_inventory[0].IsArriving());
    EXPECT_TRUE(chef->_inventoryGhosts.empty());
    EXPECT_FALSE(capture.Contains("GHOST sth unexpected happened, why I get not expected item?"));
    // Nothing predicted the tea. It is logged as unexpected but still kept, in the next slot.
    chef->AddInventoryItem(tea);
    ASSERT_EQ(chef->InventoryCount(), 2);
    EXPECT_EQ(chef->_inventory[1].item.Get(), tea);
    EXPECT_FLOAT_EQ(chef->_inventory[1]._inventorySlotNumber, 1);
    EXPECT_TRUE(capture.Contains("GHOST sth unexpected happened, why I get not expected item?"));
    EXPECT_EQ(shell.picked, (std::vector<Item*>{cake, tea}));
}

TEST_F(OperativeInventoryTest, AHelpersPickUpGoesToTheMainWorkerWhileItHasRoom) {
    auto* helper = Worker("helper", Role::Helper1, "door");
    Step();
    // Two slots on the main worker decide how much the helper can pass on: bun and tea fit, the
    // cake does not.
    chef->SetInventorySize(2);
    helper->AddInventoryItem(bun);
    helper->AddInventoryItem(tea);
    helper->AddInventoryItem(cake);  // full: dropped
    EXPECT_EQ(helper->InventoryCount(), 0);
    ASSERT_EQ(chef->InventoryCount(), 2);
    EXPECT_EQ(chef->_inventory[0].item.Get(), bun);
    EXPECT_EQ(chef->_inventory[1].item.Get(), tea);
    // The helper's questions answer for the main worker.
    EXPECT_TRUE(helper->HasInventoryItem(tea, false));
    EXPECT_EQ(helper->GetItemCount(bun), 1);
    EXPECT_EQ(helper->GetItemIndexInInventory(tea), 1);
    helper->RemoveInventoryItem(bun, 1);  // a helper always removes the first piece
    ASSERT_EQ(chef->InventoryCount(), 1);
    EXPECT_EQ(chef->_inventory[0].item.Get(), tea);
}

TEST_F(OperativeInventoryTest, WithoutAMainWorkerAHelpersPickUpIsLost) {
    auto* helper = Worker("helper", Role::Helper2, "door");
    shell = tmtest::RecordingShell();
    // The chef is taken out of the fixture's list before the object is destroyed, so the list
    // holds no pointer to it. The chef member must not be used after that either.
    workers = {helper};
    world->Destroy(&chef->GetGameObject());
    Step();
    helper->AddInventoryItem(bun);
    EXPECT_EQ(helper->InventoryCount(), 0);
    EXPECT_FALSE(helper->HasInventoryItem(bun, false));
    // With no main worker to ask, the helper's questions get the answers of an empty inventory:
    // false and -1.
    EXPECT_EQ(helper->GetItemIndexInInventory(bun), -1);
}

TEST_F(OperativeInventoryTest, RemovingTakesTheFirstPieceOrAThrownAwaySlotAndRenumbers) {
    struct Case {
        Item* item;
        int position;
        bool markThrown;
        std::vector<Item*> left;
    };
    // Every row starts from bun, tea, cake, tea. Position -1 removes the first matching piece, so
    // of the two teas the later one stays. With a position the slot decides and not the item:
    // asking for the bun at 2 removes the cake, provided that slot was marked as being thrown
    // away. An unmarked slot, a position past the end or a null item changes nothing.
    const std::vector<Case> cases = {
        {tea, -1, false, {bun, cake, tea}},  {cake, -1, false, {bun, tea, tea}}, {nullptr, -1, false, {bun, tea, cake, tea}},
        {bun, 2, true, {bun, tea, tea}},     {bun, 2, false, {bun, tea, cake, tea}}, {bun, 9, true, {bun, tea, cake, tea}},
    };
    for (const Case& c : cases) {
        chef->_inventory.clear();
        for (Item* item : {bun, tea, cake, tea}) Hold(item);
        if (c.markThrown) chef->SetItemOnUnderRemove(c.position);
        chef->RemoveInventoryItem(c.item, c.position);
        std::vector<Item*> left;
        for (std::size_t i = 0; i < chef->_inventory.size(); ++i) {
            left.push_back(chef->_inventory[i].item.Get());
            // Slot numbers must stay consecutive from 0 after a removal, or the gap would remain
            // visible in the numbering.
            EXPECT_FLOAT_EQ(chef->_inventory[i]._inventorySlotNumber, static_cast<float>(i));
        }
        EXPECT_EQ(left, c.left) << c.position;
    }
}

TEST_F(OperativeInventoryTest, AThrowAwayTimeForAMissingSlotIsReported) {
    Hold(bun);
    chef->SetItemRemovableTimeLeft(0, 1.5f);
    EXPECT_FLOAT_EQ(chef->_inventory[0].timeLeftToRemove, 1.5f);
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
    engine::LogCapture capture;
    // Slot 3 does not exist, so the call logs an error and leaves the time of slot 0 as it was.
    chef->SetItemRemovableTimeLeft(3, 2.0f);
    EXPECT_TRUE(capture.Contains("Slot on number - 3 not found.", engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(chef->_inventory[0].timeLeftToRemove, 1.5f);
}

TEST_F(OperativeInventoryTest, TheFirstHeldItemNotInAList) {
    struct Case {
        std::vector<Item*> held, list;
        Item* first;
        int index;
    };
    // If nothing held lies outside the list, the answer falls back to the list's first entry:
    // empty hands with cake and bun listed give cake. The index is the place in the hands, so it
    // is -1 for that cake, but 1 for the tea that is both held and listed.
    const std::vector<Case> cases = {
        {{bun, tea}, {bun}, tea, 1},
        {{bun, tea}, {}, bun, 0},
        {{}, {cake, bun}, cake, -1},
        {{}, {}, nullptr, -1},
        {{bun, tea}, {tea, bun}, tea, 1},
    };
    for (const Case& c : cases) {
        chef->_inventory.clear();
        for (Item* item : c.held) Hold(item);
        EXPECT_EQ(chef->GetFirstInventoryItemNotInList(c.list), c.first);
        EXPECT_EQ(chef->GetFirstIndexOfInventoryItemNotInList(c.list), c.index);
    }
}

TEST_F(OperativeInventoryTest, CountingPiecesForAnOrderFindsEachPieceOnce) {
    Hold(bun);
    Hold(tea);
    Hold(bun);
    // With true, the call marks the piece it finds as counted, so the two buns answer twice and
    // the third call fails. RefreshBusyItems clears the marks before the next count.
    EXPECT_TRUE(chef->HasInventoryItem(bun, true));
    EXPECT_TRUE(chef->HasInventoryItem(bun, true));
    EXPECT_FALSE(chef->HasInventoryItem(bun, true));
    EXPECT_TRUE(chef->HasInventoryItem(bun, false));  // without the check any piece counts
    chef->RefreshBusyItems();
    EXPECT_TRUE(chef->HasInventoryItem(bun, true));
    EXPECT_EQ(chef->GetItemCount(bun), 2);
    EXPECT_EQ(chef->GetItemIndexInInventory(tea), 1);
    EXPECT_EQ(chef->GetItemIndexInInventory(cake), -1);
    EXPECT_EQ(chef->GetItemIndexInInventory(nullptr), -1);
    EXPECT_TRUE(chef->HasItemFromList({cake, tea}));
    EXPECT_FALSE(chef->HasItemFromList({cake}));
    // A prediction is enough for the list check, while the ghost check ignores held pieces, so the
    // two held buns do not satisfy it.
    chef->AddGhostItem(cake);
    EXPECT_TRUE(chef->HasItemFromList({cake}));
    EXPECT_TRUE(chef->HasInventoryGhostItem(cake));
    EXPECT_FALSE(chef->HasInventoryGhostItem(bun));
}

TEST_F(OperativeInventoryTest, AFlightIsGivenToTheLastPredictionAndTakenFromTheLastHeldPiece) {
    auto* first = Make<Root::ROOT_FlyingObject>("first");
    auto* second = Make<Root::ROOT_FlyingObject>("second");
    chef->AddGhostItem(bun);
    chef->AddGhostItem(bun);
    // Of two equal predictions the later one gets the flight.
    chef->SetFlyingItem(bun, first);
    EXPECT_FALSE(chef->_inventoryGhosts[0]->IsArriving());
    EXPECT_TRUE(chef->_inventoryGhosts[1]->IsArriving());
    Hold(bun);
    Hold(bun);
    chef->_inventory[0].flyingItem.Reset(first);
    chef->_inventory[1].flyingItem.Reset(second);
    // The search goes from the back and passes over pieces that have already arrived: the first
    // call ends the flight of slot 1, the second that of slot 0.
    chef->ResetFlyingItem(bun);
    EXPECT_TRUE(chef->_inventory[0].IsArriving());
    EXPECT_FALSE(chef->_inventory[1].IsArriving());
    chef->ResetFlyingItem(bun);
    EXPECT_FALSE(chef->_inventory[0].IsArriving());
}

TEST_F(OperativeInventoryTest, AVirtualItemIsLoggedWhenSet) {
    auto* dough = Make<Item>("dough");
    dough->type = Item::ItemType::Virtual;
    engine::LogCapture capture;
    chef->SetVirtualItem(dough);
    EXPECT_EQ(chef->virtualItem.Get(), dough);
    EXPECT_TRUE(capture.Contains("Virtual item set to: dough"));
    // The message from the first call would otherwise still be found when the null case is
    // checked.
    capture.Clear();
    chef->SetVirtualItem(nullptr);
    EXPECT_EQ(chef->virtualItem.Get(), nullptr);
    EXPECT_FALSE(capture.Contains("Virtual item set to"));
}

TEST_F(OperativeInventoryTest, AQueuedMakerUsingAnItemIsFoundButNotTheOneBeingChecked) {
    auto* oven = Station("oven", "oven");
    auto* shelf = Station("shelf", "shelf");
    auto* ovenMaker = oven->GetGameObject().AddComponent<ItemMaker>();
    // A recipe is a pair of input and output: the oven turns a bun into a cake, and the shelf
    // gives tea for nothing.
    ovenMaker->recipes = {{engine::Weak<Item>(bun), engine::Weak<Item>(cake)}};
    auto* shelfMaker = shelf->GetGameObject().AddComponent<ItemMaker>();
    shelfMaker->recipes = {{engine::Weak<Item>(), engine::Weak<Item>(tea)}};
    EXPECT_FALSE(chef->HasItemInSchedule(cake));  // standing: nothing on the way
    Tap(chef, oven);
    Tap(chef, shelf);
    // The oven is the current target and the shelf waits behind it, so both the running and the
    // queued interaction are covered.
    ASSERT_EQ(chef->currentInteractiontarget.Get(), oven);
    EXPECT_TRUE(chef->HasItemInSchedule(cake));
    EXPECT_TRUE(chef->HasItemInSchedule(tea));
    // The schedule is searched by output, so the bun, which is just an input, is not found. The
    // next check goes by input instead and leaves out the target passed to it.
    EXPECT_FALSE(chef->HasItemInSchedule(bun));
    EXPECT_TRUE(chef->IsGonnaUseItemElsewhere(bun, shelf));
    EXPECT_FALSE(chef->IsGonnaUseItemElsewhere(bun, oven));  // only the current target takes it
    EXPECT_FALSE(chef->IsGonnaUseItemElsewhere(tea, shelf));
}

TEST_F(OperativeInventoryTest, TheCompoundKeepsItsIngredientsUntilFinished) {
    TM_Operative::Compound& compound = chef->CurrentCompound;
    // Added before the start on purpose: StartCompound has to discard it, so that leftovers do not
    // count as ingredients of the new compound.
    compound.AddIngredient(cake);
    compound.StartCompound();
    EXPECT_TRUE(compound.CompoundInProcess());
    EXPECT_TRUE(compound._compoundIngredients.empty());  // a new compound starts empty
    compound.AddIngredient(bun);
    compound.AddIngredient(tea);
    ASSERT_EQ(compound._compoundIngredients.size(), 2u);
    EXPECT_EQ(compound._compoundIngredients[1].Get(), tea);
    compound.FinishCompound();
    EXPECT_FALSE(compound.CompoundInProcess());
    EXPECT_TRUE(compound._compoundIngredients.empty());
    EXPECT_FALSE(compound.IsBubbleShown());
    // The request to close is cleared by hiding, even though no bubble is shown at this point.
    compound.ShouldBubbleBeClosed = true;
    compound.HideCompoundBubble();
    EXPECT_FALSE(compound.ShouldBubbleBeClosed);
}

}  // namespace
