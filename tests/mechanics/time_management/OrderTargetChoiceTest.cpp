// Which order target an ORDER row sends its customer's group to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OrderScriptFixture.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_OrderTargetChoice.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;
using Candidate = TM_OrderTargetChoice::Candidate;

namespace {

// The other fields keep the defaults of Candidate, so a rule case differs from a free target only
// in the flags its helper sets. Capacity counts the whole group, customer included.
Candidate Free(int capacity) {
    Candidate c;
    c.capacity = capacity;
    return c;
}
Candidate Reserved(int capacity) {
    Candidate c = Free(capacity);
    c.reserved = true;
    return c;
}
Candidate Locked(int capacity) {
    Candidate c = Free(capacity);
    c.locked = true;
    return c;
}
// The target asks for a key the customer does not hold. Whether the customer holds some other key
// is a separate argument of Choose, and the two together decide if the target remains a last
// resort.
Candidate Keyed(int capacity) {
    Candidate c = Free(capacity);
    c.keyFits = false;
    return c;
}
Candidate Dirty(int capacity) {
    Candidate c = Free(capacity);
    c.cleanableAndDirty = true;
    return c;
}
// Built on Reserved because a target held by the customer is also a reserved one; DescribeTarget
// below sets both flags in that situation too.
Candidate Held(int capacity) {
    Candidate c = Reserved(capacity);
    c.heldByCustomer = true;
    return c;
}
Candidate ReservedBySelf(int capacity) {
    Candidate c = Reserved(capacity);
    c.reservedByCustomer = true;
    return c;
}

TEST(OrderTargetChoiceRules, TheFirstRuleThatAnyTargetMeetsPicksTheFirstSuchTarget) {
    struct Case {
        const char* name;
        std::vector<Candidate> candidates;
        int group;
        bool customerHasKey;
        std::optional<size_t> chosen;
    };
    // The expected value is an index into the candidates, or nullopt when none may be used. For a
    // group of 3 and capacities 2, 4, 2, 6 no target fits exactly, so the first one with at least
    // 3 places wins: index 1, not the later 6. With Keyed(2) alone, a keyless customer gets index
    // 0 but one who carries a different key gets nothing.
    const std::vector<Case> cases = {
        {"no exact fit: the first roomier free table", {Free(2), Free(4), Free(2), Free(6)}, 3, false, 1},
        {"an exact fit beats a roomier one", {Free(4), Free(2)}, 2, false, 1},
        {"a free table behind a reserved one", {Reserved(2), Free(2)}, 2, false, 1},
        {"a free roomier table beats a reserved exact one", {Reserved(2), Free(4)}, 2, false, 1},
        {"all held by others: the exact fit", {Reserved(4), Reserved(2)}, 2, false, 1},
        {"all held by others, none exact: the first roomy one", {Reserved(4), Reserved(6)}, 2, false, 0},
        {"the customer's own target beats everything", {Free(2), Held(4)}, 2, false, 1},
        {"a reservation of the customer beats a free fit", {Free(2), ReservedBySelf(6)}, 2, false, 1},
        {"holding beats reserving", {ReservedBySelf(2), Held(2)}, 2, false, 1},
        {"a locked exact fit is passed over", {Locked(2), Free(4)}, 2, false, 1},
        {"a dirty service point is passed over", {Dirty(2), Free(2)}, 2, false, 1},
        {"a keyed target for a keyless customer only as the last resort", {Keyed(2), Reserved(4)}, 2, false, 1},
        {"a keyless customer takes a keyed target when nothing else is left", {Keyed(2)}, 2, false, 0},
        {"a customer with another key never takes it", {Keyed(2)}, 2, true, std::nullopt},
        {"a customer with a key takes a target without one", {Keyed(2), Free(2)}, 2, true, 1},
        {"too small for the group", {Free(1), Free(2)}, 3, false, std::nullopt},
        {"only locked targets", {Locked(2), Locked(4)}, 2, false, std::nullopt},
        {"no targets", {}, 1, false, std::nullopt},
        // Nothing usable: every target stays a candidate, and the rules still apply.
        {"only dirty ones: the exact dirty fit", {Dirty(4), Dirty(2)}, 2, false, 1},
    };
    for (const Case& c : cases) {
        // Names the failing case, since all of them share the one assertion below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TM_OrderTargetChoice::Choose(c.candidates, c.group, c.customerHasKey), c.chosen);
    }
}

// Reads a target from its fields alone (a target without queue places: full once held) and
// records the targets it had to make room at.
class FieldOrder : public TimelineEventORDER {
public:
    // In call order and with repeats, so a test can check both which target was emptied and that
    // it happened once.
    std::vector<TM_OrderTarget*> madeRoom;

protected:
    TM_OrderTargetChoice::Candidate DescribeTarget(TM_OrderTarget& target) const override {
        TM_Customer* who = customer.Get();
        TM_OrderTargetChoice::Candidate c;
        // The check of who matters: without it an order with no customer would match each empty
        // target, as both sides would be null.
        c.heldByCustomer = who && target.customer.Get() == who;
        c.reservedByCustomer = who && target.virtualCustomer.Get() == who;
        c.locked = target.locked;
        // Either a seated customer or a mere reservation counts, including those of the asking
        // customer; the two flags above tell its own apart.
        c.reserved = target.customer.IsAlive() || target.virtualCustomer.IsAlive();
        // A target without a key suits everybody. One with a key needs the very same Item object,
        // so a keyless customer, or an order without a customer, does not fit.
        c.keyFits = !target.key.IsAlive() || (who && who->key.Get() == target.key.Get());
        // One place is added for the customer itself: a table with 3 follower places takes a group
        // of 4.
        c.capacity = static_cast<int>(target.GetGameObject().GetComponents<FollowerTarget>().size()) + 1;
        // With a single place for the customer, any hold or reservation makes the target full,
        // even when it belongs to the asking customer.
        c.hasFreePlace = !c.reserved;
        return c;
    }
    // Stands in for sending the customer away: the target is recorded and its customer let go at
    // once, with no leaving played. A reservation in virtualCustomer is left as it is. The change
    // persists, so a later order in the same test finds the target free.
    void MakeRoom(TM_OrderTarget& target) override {
        madeRoom.push_back(&target);
        target.customer.Reset();
    }
};

class OrderTargetChoiceTest : public ordertest::OrderScriptFixture {
protected:
    // An ORDER for a group of groupSize (followers are names only here).
    FieldOrder* Order(int groupSize, TM_Customer* who = nullptr) {
        // Each call adds one more event to the stage and leaves the earlier ones there, so a test
        // can compare two orders side by side.
        auto* order = stage->AddComponent<FieldOrder>();
        std::vector<std::string> followers;
        // Counting starts at 1 because the customer is part of the group: a size of 4 gives
        // friend1 to friend3, a size of 1 gives no followers.
        for (int i = 1; i < groupSize; ++i) followers.push_back("friend" + std::to_string(i));
        order->Init("guest", "TABLE", followers, {"tea"}, "", "");
        // Init receives only the name "guest", so the customer object is attached by hand. With
        // the default null, no target counts as the customer's own and no keyed target fits.
        order->customer.Reset(who);
        return order;
    }
};

TEST_F(OrderTargetChoiceTest, TablesOfTheSceneAreChosenByTheRules) {
    // The follower places 1, 3, 1 and 5 make capacities 2, 4, 2 and 6, so the group of 3 must get
    // Table_2, the first that is large enough.
    AddTarget<OrderTargetTable>("Table_1", 1);
    auto* four = AddTarget<OrderTargetTable>("Table_2", 3);
    AddTarget<OrderTargetTable>("Table_3", 1);
    AddTarget<OrderTargetTable>("Table_4", 5);
    EXPECT_EQ(Order(3)->GetOrderTarget("TABLE", 3), four);

    // A reserved exact fit loses to the free one behind it.
    auto* guestOfTable1 = AddCustomer("other");
    world->FindByName("Table_1")->GetComponent<OrderTargetTable>()->customer.Reset(guestOfTable1);
    EXPECT_EQ(Order(2)->GetOrderTarget("TABLE", 2)->gameObject()->Name(), "Table_3");
}

TEST_F(OrderTargetChoiceTest, EachCategoryHasItsKindOfTarget) {
    auto* table = AddTarget<OrderTargetTable>("Table");
    auto* visit = AddTarget<OrderTargetTable>("Visit");
    // The class is the same as that of the plain table and only the type differs, so a lookup by
    // class alone would wrongly list both under TABLE.
    visit->type = TM_OrderTarget::Type::Visit;
    auto* room = AddTarget<OrderTargetChangingRoom>("Room");
    auto* hotel = AddTarget<OrderTargetChangingRoom>("Hotel");
    hotel->type = TM_OrderTarget::Type::HotelRoom;
    auto* simple = AddTarget<OrderTargetSimple>("Simple");
    auto* spot = AddTarget<TM_OrderTarget>("Spot");
    spot->type = TM_OrderTarget::Type::MeasureSpot;
    // An empty list is expected where no such target stands in this scene, as for BOAT, and for a
    // word that is no category in this spelling: "table" in lower case finds nothing although
    // TABLE does.
    const std::vector<std::pair<std::string, std::vector<TM_OrderTarget*>>> cases = {
        {"TABLE", {table}},  {"VISIT", {visit}},           {"CLOTHES", {room}},        {"HOTEL", {hotel}},
        {"FUNERAL", {}},     {"SIMPLE_SERVICE", {simple}}, {"MEASURE_SPOT", {spot}},   {"BOAT", {}},
        {"table", {}},       {"KITCHEN", {}},
    };
    for (const auto& [category, expected] : cases) {
        SCOPED_TRACE(category);
        // The lookup is static and reads the scene, so no ORDER event has to exist. Comparing
        // whole lists also catches a target that shows up in a second category.
        EXPECT_EQ(TimelineEventORDER::GetTargetsInCategory(category), expected);
    }
}

TEST_F(OrderTargetChoiceTest, ATargetNamedDirectlyIsTakenUnlessItIsLocked) {
    auto* small = AddTarget<OrderTargetTable>("Table_3");
    AddTarget<OrderTargetTable>("Table_9", 5);
    // Named, it skips the fit rules: a group of four takes a one-place table.
    EXPECT_EQ(Order(4)->GetOrderTarget("Table_3", 4), small);
    small->locked = true;
    // The roomy Table_9 is free, yet it is not offered instead: a direct name gives that target or
    // null.
    EXPECT_EQ(Order(1)->GetOrderTarget("Table_3", 1), nullptr);
    // Unlocking must work at once, which shows that the refusal is not remembered from the order
    // before.
    small->locked = false;
    EXPECT_EQ(Order(1)->GetOrderTarget("Table_3", 1), small);
}

TEST_F(OrderTargetChoiceTest, KeysKeepCustomersToTheirOwnTargets) {
    auto* keyed = AddTarget<OrderTargetTable>("Keyed");
    auto* plain = AddTarget<OrderTargetTable>("Plain");
    Item* ticket = world->CreateObject("Ticket")->AddComponent<Item>();
    Item* other = world->CreateObject("Pass")->AddComponent<Item>();
    keyed->key.Reset(ticket);
    // Occupying the plain table makes the keyed one the only free target, so the key rules and not
    // mere availability decide who may have it.
    plain->customer.Reset(AddCustomer("seated"));

    TM_Customer* withTicket = AddCustomer("holder");
    withTicket->key.Reset(ticket);
    // The matching key makes the keyed table an ordinary free fit for one person, which beats the
    // occupied plain table.
    EXPECT_EQ(Order(1, withTicket)->GetOrderTarget("TABLE", 1), keyed);
    TM_Customer* withPass = AddCustomer("passer");
    withPass->key.Reset(other);
    // A wrong key rules the keyed table out completely, so the occupied plain one is chosen and
    // has to make room.
    EXPECT_EQ(Order(1, withPass)->GetOrderTarget("TABLE", 1), plain);
    // Without a key the keyed table is free but comes only after the held plain one.
    EXPECT_EQ(Order(1, AddCustomer("walkin"))->GetOrderTarget("TABLE", 1), plain);
}

TEST_F(OrderTargetChoiceTest, SettingTheKeyOfTheFirstPlaceNeedsAnItemInTheScene) {
    world->CreateObject("Ticket")->AddComponent<Item>();
    world->CreateObject("Lamp");
    struct Case {
        std::string name;
        bool set;
        std::string report;
    };
    for (const Case& c : {Case{"Ticket", true, ""}, Case{"Lamp", false, "Could not set key: Lamp. The object is not an Item."},
                          Case{"Ghost", false, "Could not set key: Ghost. The object is not in the scene."},
                          Case{"", false, ""}}) {
        SCOPED_TRACE(c.name);
        // A fresh customer for each case, so a key set by the Ticket case cannot make a later one
        // look successful.
        TM_Customer* who = AddCustomer("keyholder");
        Order(1, who)->SetCustomerKey(c.name);
        EXPECT_EQ(who->key.IsAlive(), c.set);
        // Cases without a report text check the key alone; they do not assert that nothing was
        // logged.
        if (!c.report.empty()) {
            EXPECT_TRUE(Reported(c.report));
        }
    }
}

TEST_F(OrderTargetChoiceTest, AFullTargetSendsAwayTheCustomerOnItsLastPlace) {
    auto* table = AddTarget<OrderTargetTable>("Table_1");
    auto* other = AddTarget<OrderTargetTable>("Table_2");
    table->customer.Reset(AddCustomer("seated"));
    other->customer.Reset(AddCustomer("seated too"));
    // Every target is held: the rules still choose one, which must make room.
    FieldOrder* order = Order(1);
    // Both tables take one person and both are held, so they tie as exact fits and the first in
    // the scene is chosen.
    EXPECT_EQ(order->GetOrderTarget("TABLE", 1), table);
    // The exact list shows that room was made once and that the second table was left alone.
    EXPECT_EQ(order->madeRoom, (std::vector<TM_OrderTarget*>{table}));

    // A target with room is taken as it is.
    FieldOrder* next = Order(1);
    // The first order emptied this table through MakeRoom, so it is now a free fit and wins over
    // the other table, which is still held.
    EXPECT_EQ(next->GetOrderTarget("TABLE", 1), table);
    EXPECT_TRUE(next->madeRoom.empty());
}

// A guest with a second order at the table it sits at asks for that table again: it is the
// guest's own place, so nobody is sent away to make room, least of all the guest itself.
TEST_F(OrderTargetChoiceTest, TheCustomersOwnFullTargetMakesNoRoom) {
    struct Case {
        const char* name;
        bool holds;  // else it has only reserved the table
    };
    for (const Case& c : {Case{"seated there", true}, Case{"reserved it", false}}) {
        SCOPED_TRACE(c.name);
        auto* table = AddTarget<OrderTargetTable>(std::string("Table_") + c.name);
        TM_Customer* guest = AddCustomer("guest");
        if (c.holds) table->Reserve(guest);
        else table->virtualCustomer.Reset(guest);
        // The real event is used here instead of FieldOrder, so its own description of the target
        // and its own way of making room are what is tested.
        auto* order = stage->AddComponent<TimelineEventORDER>();
        order->Init("guest", "TABLE", {}, {"tea", "&", "cake"}, "", "");
        order->customer.Reset(guest);

        EXPECT_EQ(order->GetOrderTarget("TABLE", 1), table);
        EXPECT_FALSE(guest->IsLeaving());
        // The place must stay exactly as it was: a seated guest is still seated, and a reservation
        // has neither been dropped nor turned into a seat.
        EXPECT_EQ(table->customer.Get(), c.holds ? guest : nullptr);
        EXPECT_EQ(table->virtualCustomer.Get(), c.holds ? nullptr : guest);
        // Switched off so that the table of the first case does not compete with the one made for
        // the second.
        table->gameObject()->SetActive(false);
    }
}

TEST_F(OrderTargetChoiceTest, NoTargetAtAllGivesNone) {
    // An empty category and a name that matches nothing both end in null rather than in some
    // fallback target.
    EXPECT_EQ(Order(1)->GetOrderTarget("TABLE", 1), nullptr);
    EXPECT_EQ(Order(1)->GetOrderTarget("NOWHERE", 1), nullptr);
}

}  // namespace
