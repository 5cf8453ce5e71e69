// How an ORDER row reads: actor and groups, places and their parameters, the order list, and
// the rows that add orders to it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "OrderScriptFixture.h"
#include "core/ROOT_DebugManager.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TM_TimelineKeywords.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;
using ordertest::Row;
using Queue = TimelineEventORDER::ItemQueue;

namespace {

// Customers groups as the level's sheet would answer them.
class GroupedOrder : public TimelineEventORDER {
public:
    // Maps a written name to the member picked for it. An empty value stands for a group without
    // members.
    std::map<std::string, std::string> groups;

protected:
    // Takes the place of the random pick, so the tests can compare exact names. A name that is not
    // in the map comes back as written, like a plain actor.
    std::string CustomerNameFor(const std::string& written) const override {
        const auto it = groups.find(written);
        return it == groups.end() ? written : it->second;
    }
};

// Adds no templates of its own; a test that needs guest to be known registers it itself.
class OrderRowGrammarTest : public ordertest::OrderScriptFixture {
protected:
    // The ORDER event of a one-row script.
    TimelineEventORDER* One(const Row& row) {
        Root::ROOT_Timeline* story = Build({row});
        // EXPECT is used because googletest's ASSERT macros cannot return from a function that has
        // a result. The test for empty is therefore repeated below to keep front() from being
        // called on an empty list.
        EXPECT_FALSE(story->events.empty());
        return story->events.empty() ? nullptr : dynamic_cast<TimelineEventORDER*>(story->events.front().Get());
    }
};

TEST_F(OrderRowGrammarTest, RowCellsBecomeTheEventsFields) {
    struct Case {
        const char* name;
        Row row;
        std::string actor;
        std::vector<std::string> followers;
        std::string timelineId;
        std::vector<std::string> places;
        std::vector<Queue> sequence;
    };
    // In the order cell a blank separates the groups of one order and & starts the next, so "tea
    // cake & pie" is two orders, the first with two groups. An empty cell still gives one order
    // without groups, so the sequence has a first entry.
    const std::vector<Case> cases = {
        {"an @ is dropped and the # entry is the id", {"ORDER", "@diners #c1", "TABLE", "tea"}, "diners", {}, "#c1", {"TABLE"}, {{"tea"}}},
        {"the other actors follow", {"ORDER", "guest friend pal", "TABLE", "tea"}, "guest", {"friend", "pal"}, "", {"TABLE"}, {{"tea"}}},
        {"a parameter list written with blanks stays one place",
         {"ORDER", "guest", "TABLE(rnw=2, igh)", "tea"}, "guest", {}, "", {"TABLE(rnw=2,igh)"}, {{"tea"}}},
        {"& splits places", {"ORDER", "guest", "TABLE & CLOTHES(obt=Fill)", "a & b"}, "guest", {}, "", {"TABLE", "CLOTHES(obt=Fill)"},
         {{"a"}, {"b"}}},
        {"& splits orders", {"ORDER", "guest", "TABLE", "tea & cake & tea"}, "guest", {}, "", {"TABLE"}, {{"tea"}, {"cake"}, {"tea"}}},
        {"groups of one order stay together", {"ORDER", "guest", "TABLE", "tea cake & pie"}, "guest", {}, "", {"TABLE"},
         {{"tea", "cake"}, {"pie"}}},
        {"no #arg is one empty order", {"ORDER", "guest", "TABLE", ""}, "guest", {}, "", {"TABLE"}, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case names diners, for which no template is added here; the row is still read
        // into an event with all its fields.
        AddPrefab("guest");
        TimelineEventORDER* order = One(c.row);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->actor, c.actor);
        EXPECT_EQ(order->Followers(), c.followers);
        // The size counts the customer as well: "guest friend pal" has two followers and is a
        // group of three.
        EXPECT_EQ(order->GetGroupSize(), static_cast<int>(c.followers.size()) + 1);
        EXPECT_EQ(order->CustomerTimelineId, c.timelineId);
        EXPECT_EQ(order->placeArray, c.places);
        EXPECT_EQ(order->GetOrderSequence(), c.sequence);
    }
}

TEST_F(OrderRowGrammarTest, FirstPlaceParametersSetRenewalFactoryAndHints) {
    struct Case {
        std::string place;
        bool renewable, factory, ignoreHint;
        int limit;
    };
    // The limit is 0 when neither rnw nor fac is given. An rnw without a number, or with a word
    // such as often, means unlimited and not 0.
    const std::vector<Case> cases = {
        {"TABLE", false, false, false, 0},
        {"TABLE(rnw=2, igh)", true, false, true, 2},
        {"TABLE(rnw)", true, false, false, TimelineEventORDER::kUnlimited},
        {"TABLE(rnw=often)", true, false, false, TimelineEventORDER::kUnlimited},
        {"TABLE(fac=3)", false, true, false, 3},
        // Both given: the factory's count is the limit.
        {"TABLE(rnw=2, fac=5)", true, true, false, 5},
        // Only the first place counts.
        {"TABLE & CASH(rnw=4, igh)", false, false, false, 0},
        {"TABLE@rnw:3", true, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        TimelineEventORDER* order = One({"ORDER", "guest", c.place, "tea"});
        ASSERT_NE(order, nullptr);
        // Renewal and the factory count only while the script has events left to play.
        EXPECT_EQ(order->Renewable(), c.renewable);
        EXPECT_EQ(order->IsFactory(), c.factory);
        EXPECT_EQ(order->ignoreHint, c.ignoreHint);
        EXPECT_EQ(order->SuccessLimit(), c.limit);
    }
    // The last place uses the older form with @ and a colon. It still sets the limit to 3 but
    // leaves a warning that quotes the part concerned.
    EXPECT_TRUE(Reported("You are using obsolete way of setting timeline params"));
    EXPECT_TRUE(Reported("\"@rnw:3\""));
}

TEST_F(OrderRowGrammarTest, GroupsGiveARandomMemberAndKeepTheGroupNameForBalance) {
    GroupedOrder order;
    order.groups = {{"diners", "diner_2"}, {"kids", "kid_1"}, {"empty", ""}};
    // Init is called directly, without a script. The @ is dropped before the lookup, so "@diners"
    // finds the entry diners.
    order.Init("@diners", "TABLE", {"kids", "aunt"}, {"tea"}, "", "#c1");
    EXPECT_EQ(order.actor, "diner_2");
    // The actor is now the picked member, so the name of the group survives only in this field.
    EXPECT_EQ(order.customerGenericName, "diners");
    // Followers are looked up one by one: kids becomes kid_1, while aunt is no group and stays as
    // written.
    EXPECT_EQ(order.Followers(), (std::vector<std::string>{"kid_1", "aunt"}));

    // A group without members keeps the written name.
    GroupedOrder lonely;
    lonely.groups = {{"empty", ""}};
    lonely.Init("empty", "TABLE", {}, {"tea"}, "", "#c2");
    // An empty answer is not taken over as the actor, which would leave the row without a customer
    // name.
    EXPECT_EQ(lonely.actor, "empty");
}

TEST_F(OrderRowGrammarTest, AnActorWithoutTemplateIsReportedWithSheetAndLine) {
    AddPrefab("guest");
    Build({{"TEXT"}, {"ORDER", "nobody", "TABLE", "tea"}}, "2_4");
    EXPECT_TRUE(Reported("Bad actor defined for group nobody"));
    // The warning of the log file names the script and the row as the sheet shows it.
    EXPECT_TRUE(Reported("2_4"));
    EXPECT_TRUE(Reported("LINE 3"));

    // A queued row has no actor of its own and is not reported.
    Root::ROOT_DebugManager::timelineErrorLog().clear();
    Root::ROOT_DebugManager::warningLog().clear();
    // All the logs are emptied first, since the report about nobody would otherwise still be found
    // by the check below.
    logs->Clear();
    Build({{"ORDER", "#c1 guest", "TABLE", "a"}, {"ORDER", "#c1", "", "b"}});
    // guest has its template from the start of the test, so only the queued row could cause this
    // report.
    EXPECT_FALSE(Reported("Bad actor"));
}

TEST_F(OrderRowGrammarTest, AnEmptyEventRowAddsAnOrderToThePreviousOrder) {
    AddPrefab("guest");
    Root::ROOT_Timeline* story =
        Build({{"ORDER", "guest", "TABLE(rnw=1)", "a b"}, {"", "", "BOOTH", "c"}, {"", "", "CLOTHES (obt=Fill)", "d"}});
    const std::vector<TimelineEventORDER*> orders = Orders();
    // The two rows below became part of the first ORDER and did not make ORDER events of their
    // own.
    ASSERT_EQ(orders.size(), 1u);
    // Added orders are appended to the flat list behind an &, the same mark a cell uses. Read as a
    // sequence this is "a b", then c, then d.
    EXPECT_EQ(orders[0]->order, (Queue{"a", "b", "&", "c", "&", "d"}));
    // The blank before the bracket in "CLOTHES (obt=Fill)" is dropped, so the parameters stay with
    // their place.
    EXPECT_EQ(orders[0]->placeArray, (std::vector<std::string>{"TABLE(rnw=1)", "BOOTH", "CLOTHES(obt=Fill)"}));
    // Every row still holds its place in the script.
    EXPECT_EQ(story->events.size(), 3u);
    EXPECT_FALSE(Reported("Row has no #event specified"));
}

TEST_F(OrderRowGrammarTest, AnEmptyEventRowAfterAnythingElseIsAnError) {
    // Two ways to have no ORDER to extend: the previous event is a TEXT, or the row is the first
    // and nothing comes before it.
    for (const std::vector<Row>& rows : {std::vector<Row>{{"TEXT", "", "", "", "hello"}, {"", "", "TABLE", "c"}},
                                         std::vector<Row>{{"", "", "TABLE", "c"}}}) {
        // Both scripts give the same message, so without clearing the first would answer for the
        // second.
        logs->Clear();
        Build(rows);
        EXPECT_TRUE(Reported("Row has no #event specified, so it tried to extend ORDER, but previous event is not of type ORDER"));
        // The row is not turned into an ORDER of its own either, although it has a place and an
        // item.
        EXPECT_TRUE(Orders().empty());
    }
}

TEST_F(OrderRowGrammarTest, OrderRowsJoinTheNextRowsBlock) {
    AddPrefab("guest");
    Root::ROOT_Timeline* story =
        Build({{"ORDER", "guest", "TABLE", "a"}, {"TEXT", "", "", "", "hi", "2"}, {"ORDERTABLE"}, {"TEXT"}, {"TEXT"}});
    // ORDER and ORDERTABLE each take the row below into their block; TEXT does not.
    ASSERT_EQ(story->blocks.size(), 3u);
    // The five rows fall into blocks of 2, 2 and 1: ORDER with the first TEXT, ORDERTABLE with the
    // second, and the last TEXT alone, because the TEXT above it does not draw it in.
    EXPECT_EQ(story->blocks[0].events.size(), 2u);
    EXPECT_EQ(story->blocks[1].events.size(), 2u);
    EXPECT_EQ(story->blocks[2].events.size(), 1u);
}

TEST_F(OrderRowGrammarTest, KeywordsAndWhetherTheNextRowJoins) {
    const std::map<std::string, bool> expected = {
        {"ORDER", true},   {"ORDERTABLE", true},       {"SIMPLE_SERVICE", true}, {"INIT_SC", false},
        {"INIT_PC", false}, {"INIT_AO", false},        {"CLICKABLE_ACTOR", false}, {"STOCKER", false},
        {"INVENTORY", false}, {"STATE", false},        {"CRITTER", true},        {"TRY_REACH_TARGET", false},
    };
    const TM_KeywordTable& table = TimeManagementKeywords();
    // Equal sizes, together with the lookup of each expected keyword below, show that the table
    // holds no others. A new keyword has to be added to the map above as well.
    EXPECT_EQ(table.size(), expected.size());
    for (const auto& [keyword, joins] : expected) {
        SCOPED_TRACE(keyword);
        // Asserted and not just expected, because at() on an absent keyword would throw.
        ASSERT_TRUE(table.contains(keyword));
        EXPECT_EQ(table.at(keyword).joinsNextRow, joins);
    }
    // Keywords are matched exactly.
    EXPECT_FALSE(table.contains("order"));
}

TEST_F(OrderRowGrammarTest, AnOrderTableRowBringsNothingAndSaysNothing) {
    Root::ROOT_Timeline* story = Build({{"ORDERTABLE", "guest", "TABLE", "tea"}});
    // ORDERTABLE is built as a TimelineEventORDER too, so it is counted among the orders.
    ASSERT_EQ(Orders().size(), 1u);
    TimelineEventORDER* order = Orders()[0];
    story->Play(false);
    Frames(1);
    // The row runs its full course, from started to finished, without making a customer. This test
    // adds neither a guest template nor a TABLE target, so an attempt to bring one should show in
    // the error log.
    EXPECT_TRUE(order->Started);
    EXPECT_TRUE(order->Finished);
    EXPECT_TRUE(timeline->SpawnedCustomers.empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::timelineErrorLog().empty());
}

}  // namespace
