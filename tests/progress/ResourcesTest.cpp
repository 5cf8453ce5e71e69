/*
 * Checks the resource store, which holds named amounts with tags, and the manager that works on
 * the selected slot's store. The store keeps a copy of a resource in the set of each tag it
 * carries, so the first half mostly checks that those copies follow changes of value, tags and
 * name lookups, also after a save is read back. The second half fills slots from a spreadsheet,
 * then earns and spends through the manager. There a change is judged by three things: the value
 * in memory, the value in the saved JSON and the events sent through the hub. Tests of the manager
 * load the sheet before they start the profile.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ProgressFixture.h"
#include "content/ContentTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "progress/ROOT_Resources.h"
#include "progress/ROOT_ResourcesManager.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_Resource;
using Root::ROOT_Resources;
using Tags = Root::ROOT_Resources::Tags;

Tags TagsOf(std::initializer_list<const char*> names) {
    Tags tags;
    for (auto* n : names) tags.Add(n);
    return tags;
}

// Turns a list into texts such as "gems=13" in the list's own order, so comparing the result
// checks order and number of entries along with the values.
std::vector<std::string> NamesIn(const std::vector<ROOT_Resource>& list) {
    std::vector<std::string> names;
    for (auto& r : list) names.push_back(r.name + "=" + std::to_string(r.value));
    return names;
}

// --- The store ---

TEST(ResourcesStore, AddingAKnownNameOverwritesOnlyItsValueOrReplacesTheResource) {
    struct Case {
        const char* name;
        bool overwrite;
        int value;
        std::vector<std::string> tags;
        std::vector<std::string> shopEntries, newEntries;
    };
    // With overwrite, the tags passed in the second call are ignored: coins stays under "shop" and
    // its entry there goes from 3 to 7. Without it, the old resource goes with its tags, so "shop"
    // finds nothing and "new" holds coins=7.
    const Case cases[] = {
        {"overwrite keeps tags and sets, whose entry follows", true, 7, {"shop"}, {"coins=7"}, {}},
        {"replace takes the new tags", false, 7, {"new"}, {}, {"coins=7"}},
    };
    for (const Case& c : cases) {
        ROOT_Resources store;
        const Tags shop = TagsOf({"shop"});
        store.AddResource("coins", 3, &shop, false);
        const Tags fresh = TagsOf({"new"});
        store.AddResource("coins", c.value, &fresh, c.overwrite);

        ROOT_Resource coins;
        ASSERT_TRUE(store.TryGetFromName("coins", coins)) << c.name;
        EXPECT_EQ(coins.value, c.value) << c.name;
        EXPECT_EQ(std::vector<std::string>(coins.tags.begin(), coins.tags.end()), c.tags) << c.name;
        std::vector<ROOT_Resource> list;
        EXPECT_EQ(store.TryGetFromTag("shop", list) ? NamesIn(list) : std::vector<std::string>{}, c.shopEntries) << c.name;
        // One list serves several lookups, so it is emptied before the next one to keep earlier
        // entries out of the answer.
        list.clear();
        EXPECT_EQ(store.TryGetFromTag("new", list) ? NamesIn(list) : std::vector<std::string>{}, c.newEntries) << c.name;
    }
}

TEST(ResourcesStore, ChangesFollowTheNameAndTheTagEntries) {
    ROOT_Resources store;
    const Tags currency = TagsOf({"currency"});
    store.AddResource("gems", currency, 10);
    // The last argument says whether an unknown name may be created. For gems it does not matter,
    // as the name exists: 10 + 5 - 2 = 13.
    store.AddToResource("gems", 5, false);
    store.SubFromResource("gems", 2, false);
    store.AddToResource("keys", 4, false);   // unknown, not created
    store.SubFromResource("bolts", 3, true);  // unknown, created below zero

    ROOT_Resource r;
    ASSERT_TRUE(store.TryGetFromName("gems", r));
    EXPECT_EQ(r.value, 13);
    EXPECT_FALSE(store.TryGetFromName("keys", r));
    // A failed lookup also writes to its output: gems, still held in r from the lookup before, is
    // replaced by an empty name and -1. Callers must therefore check the result before using the
    // value.
    EXPECT_EQ(r, ROOT_Resource("", -1));
    ASSERT_TRUE(store.TryGetFromName("bolts", r));
    EXPECT_EQ(r.value, -3);
    EXPECT_TRUE(r.tags.Empty());
    std::vector<ROOT_Resource> list;
    ASSERT_TRUE(store.TryGetFromTag("currency", list));
    EXPECT_EQ(NamesIn(list), std::vector<std::string>{"gems=13"});
    // Resources come back in the order they were added, and the created bolts stands last.
    EXPECT_EQ(NamesIn(store.GetAllResources()), (std::vector<std::string>{"gems=13", "bolts=-3"}));
}

TEST(ResourcesStore, EmptyNamesAndTagsFindNothingAndBlankNamesAreNotStored) {
    content_test::Reports reports;
    ROOT_Resources store;
    // Even with permission to create, an empty name is not stored; the next call shows the same
    // for a name made of spaces.
    store.AddToResource("", 5, true);
    store.AddResource("  ", true, 1);
    ROOT_Resource r;
    std::vector<ROOT_Resource> list;
    EXPECT_FALSE(store.TryGetFromName("", r));
    EXPECT_FALSE(store.TryGetFromTag("", list));
    EXPECT_TRUE(store.Resources().empty());
}

TEST(ResourcesStore, SumsStopAtTheEndsOfTheRange) {
    ROOT_Resources store;
    store.AddResource("coins", false, 2147483000);
    // 2147483000 + 10000 would be 2147493000, which is above the largest int, so the sum stops at
    // 2147483647 instead of wrapping round.
    store.AddToResource("coins", 10000, false);
    ROOT_Resource r;
    store.TryGetFromName("coins", r);
    EXPECT_EQ(r.value, 2147483647);
    // Subtracting the smallest int cannot be done by adding its opposite, because 2147483648 does
    // not fit in an int. The value has to stay at the upper end. The constant is written as a
    // difference for the same reason.
    store.SubFromResource("coins", -2147483647 - 1, false);
    store.TryGetFromName("coins", r);
    EXPECT_EQ(r.value, 2147483647);
}

TEST(ResourcesStore, TagsJoinAndLeaveTogetherWithTheirEntries) {
    ROOT_Resources store;
    store.AddResource("gems", false, 1);
    store.AddResource("coins", false, 2);
    // "ghost" is not a stored resource. It is passed over and neither created nor listed, while
    // the names around it get the tag.
    store.AddTagToResources("shop", {"gems", "coins", "ghost"});
    store.AddTagToResource("rare", "gems");
    std::vector<ROOT_Resource> list;
    ASSERT_TRUE(store.TryGetFromTag("shop", list));
    EXPECT_EQ(NamesIn(list), (std::vector<std::string>{"gems=1", "coins=2"}));
    EXPECT_TRUE(list[0].tags.Contains("rare"));  // an entry's tags follow its resource

    // The argument order differs between the calls: adding takes the tag first, removing takes the
    // resource first. Both are strings, so a swapped pair still compiles.
    store.RemoveTagFromResource("coins", "shop");
    // Removing a tag the resource does not carry leaves its other tags and entries as they were.
    store.RemoveTagFromResource("coins", "never-there");
    list.clear();
    ASSERT_TRUE(store.TryGetFromTag("shop", list));
    EXPECT_EQ(NamesIn(list), std::vector<std::string>{"gems=1"});

    // The change is made by name, and the entry under "rare" must follow it: 1 + 4 = 5.
    store.AddToResource("gems", 4, false);
    list.clear();
    ASSERT_TRUE(store.TryGetFromTag("rare", list));
    EXPECT_EQ(NamesIn(list), std::vector<std::string>{"gems=5"});
    // gems was the last entry under both tags. A set that loses its last entry disappears, so no
    // empty sets are left behind.
    store.RemoveResource("gems");
    EXPECT_FALSE(store.TryGetFromTag("shop", list));
    EXPECT_FALSE(store.TryGetFromTag("rare", list));
    EXPECT_TRUE(store.TagsSets().empty());

    store.AddResource("gems", TagsOf({"shop"}), 1);
    store.AddTagToResource("shop", "coins");
    // Dropping a whole tag works in both directions: the set goes, and the resources that were in
    // it lose the tag as well.
    store.RemoveTag("shop");
    ROOT_Resource coins;
    store.TryGetFromName("coins", coins);
    EXPECT_FALSE(coins.tags.Contains("shop"));
    EXPECT_FALSE(store.TryGetFromTag("shop", list));
}

// The removing calls get arguments that refer to strings inside the store, and those strings are
// destroyed by the removal itself. The store must therefore finish with the name, or copy it,
// before it erases the entry. Each step below takes its argument from a different place: a
// resource's tags, a set's key and an entry's name.
TEST(ResourcesStore, NamesReadFromTheStoreItselfCanBeRemoved) {
    // Long names live on the heap, where a reference into an erased entry shows.
    const std::string gems = "gems_of_the_long_running_shop", coins = "coins_of_the_long_running_shop";
    const std::string shop = "shop_tag_long_enough_for_the_heap", rare = "rare_tag_long_enough_for_the_heap";
    ROOT_Resources store;
    store.AddResource(gems, TagsOf({shop.c_str(), rare.c_str()}), 1);
    store.AddResource(coins, TagsOf({shop.c_str()}), 2);
    std::vector<ROOT_Resource> list;

    // The first of the resource's own tags.
    store.RemoveTagFromResource(gems, *store.Resources().find(gems)->second.tags.begin());
    ASSERT_TRUE(store.TryGetFromTag(shop, list));
    EXPECT_EQ(NamesIn(list), std::vector<std::string>{coins + "=2"});
    list.clear();
    ASSERT_TRUE(store.TryGetFromTag(rare, list));
    EXPECT_EQ(NamesIn(list), std::vector<std::string>{gems + "=1"});

    // The first tag set's own key.
    ASSERT_EQ(store.TagsSets().front().first, shop);
    // The key belongs to the set about to be erased, but it is still needed to strip the tag from
    // gems or coins; gems has already lost it, so here coins is the one that changes.
    store.RemoveTag(store.TagsSets().front().first);
    EXPECT_FALSE(store.TryGetFromTag(shop, list));
    EXPECT_EQ(store.Resources().find(gems)->second.tags, TagsOf({rare.c_str()}));
    EXPECT_TRUE(store.Resources().find(coins)->second.tags.Empty());

    // The name of a tag set's entry, which goes with the resource.
    store.RemoveResource(store.TagsSets().front().second.front().name);
    EXPECT_FALSE(store.Resources().contains(gems));
    EXPECT_TRUE(store.Resources().contains(coins));
    EXPECT_TRUE(store.TagsSets().empty());
}

// Twelve resources share a tag, so the position of an entry within its set matters. The expected
// list is changed step by step along with the store, which makes a doubled, lost or moved entry
// show up.
TEST(ResourcesStore, ManyResourcesUnderOneTagKeepOneFollowingEntryEachInOrder) {
    ROOT_Resources store;
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        store.AddResource("r" + std::to_string(i), TagsOf({"currency"}), i);
        expected.push_back("r" + std::to_string(i) + "=" + std::to_string(i));
    }
    // Looks the set up anew at each call and gives an empty list for an unknown tag, so a result
    // never shows an earlier state.
    auto entries = [&store](const std::string& tag) {
        std::vector<ROOT_Resource> list;
        store.TryGetFromTag(tag, list);
        return list;
    };
    store.AddTagToResource("currency", "r3");  // the same value: no second entry
    EXPECT_EQ(NamesIn(entries("currency")), expected);

    store.AddToResource("r3", 100, false);
    store.AddTagToResource("currency", "r3");  // the entry followed the new value, in its place
    // 3 + 100 = 103. The entry keeps index 3, and adding the same tag again makes no second one.
    expected[3] = "r3=103";
    EXPECT_EQ(NamesIn(entries("currency")), expected);

    // The new tag must also reach the copy of r3 that sits under "currency", not just the one
    // created under "shop".
    store.AddTagToResource("shop", "r3");  // every entry of r3 follows its tags
    for (auto& entry : entries("currency"))
        EXPECT_EQ(entry.tags.Contains("shop"), entry.name == "r3") << entry.name << "=" << entry.value;

    store.RemoveResource("r5");
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(NamesIn(entries("currency")), expected);
    // With r5 gone, the set reads r0, r1, r2, r3, r4, r6, r7, so r7 has moved from index 7 to 6. A
    // remembered place that was not corrected would give the tag to r8's entry.
    store.AddTagToResource("shop", "r7");  // entry places are right after the set shrank
    EXPECT_TRUE(entries("currency")[6].tags.Contains("shop"));

    store.RemoveTagFromResource("r3", "currency");
    // Removes the expected texts that begin with "r3=".
    std::erase_if(expected, [](const std::string& e) { return e.rfind("r3=", 0) == 0; });
    EXPECT_EQ(NamesIn(entries("currency")), expected);
    EXPECT_EQ(NamesIn(entries("shop")), (std::vector<std::string>{"r3=103", "r7=7"}));
    EXPECT_FALSE(entries("shop")[0].tags.Contains("currency"));

    // A store read from a save finds its entries the same way.
    ROOT_Resources read;
    Root::SaveReadReport report;
    read.ReadSave(store.ToSaveJson(), report);
    ASSERT_TRUE(report.Clean());
    // r0 already carries "currency" in the save. Adding it again must find the entry that was read
    // and not append another, and the "shop" tag that follows must reach that same entry.
    read.AddTagToResource("currency", "r0");
    read.AddTagToResource("shop", "r0");
    std::vector<ROOT_Resource> list;
    ASSERT_TRUE(read.TryGetFromTag("currency", list));
    EXPECT_EQ(NamesIn(list), expected);
    EXPECT_TRUE(list[0].tags.Contains("shop"));
}

TEST(ResourcesStore, StaleTagCopiesOfAnOlderSaveFollowTheirResourceAtItsNextChange) {
    ROOT_Resources store;
    store.AddResource("gems", TagsOf({"shop"}), 8);
    store.AddResource("coins", TagsOf({"shop"}), 2);
    Root::SaveJson saved = store.ToSaveJson();
    // An older game kept a copy per value a resource had: here a past value of gems.
    ROOT_Resource old("gems", 5, nullptr);
    old.tags.Add("shop");
    // The saved set now holds gems twice, with the values 8 and 5, as well as coins.
    saved["_tagsSets"]["shop"].push_back(Root::ToSaveJson(old));

    ROOT_Resources read;
    Root::SaveReadReport report;
    read.ReadSave(saved, report);
    // The extra copy does not count as damage in the report, and reading keeps it as it was saved,
    // old value included.
    EXPECT_TRUE(report.Clean());
    std::vector<ROOT_Resource> list;
    ASSERT_TRUE(read.TryGetFromTag("shop", list));
    EXPECT_EQ(NamesIn(list), (std::vector<std::string>{"gems=8", "coins=2", "gems=5"}));
    // The change goes to both copies of gems, which each take the current value, 8 + 1 = 9. The
    // old 5 is overwritten, not raised to 6, and the second copy remains in its place.
    read.AddToResource("gems", 1, false);
    read.AddTagToResource("shop", "gems");  // no further copy
    list.clear();
    ASSERT_TRUE(read.TryGetFromTag("shop", list));
    EXPECT_EQ(NamesIn(list), (std::vector<std::string>{"gems=9", "coins=2", "gems=9"}));
}

TEST(ResourcesStore, ASavedStoreReadsBackUnchanged) {
    ROOT_Resources store;
    store.AddResource("premium_currency", TagsOf({"currency", "shop"}), 5);
    store.AddToResource("premium_currency", 3, false);
    store.AddResource("crowns", false, 1);
    Root::SaveReadReport report;
    ROOT_Resources read;
    read.ReadSave(store.ToSaveJson(), report);
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(read.Resources(), store.Resources());
    EXPECT_EQ(read.TagsSets(), store.TagsSets());
    // Comparing the text as well shows that a second save gives the same output, including the
    // order in which it is written.
    EXPECT_EQ(read.ToSaveJson().dump(), store.ToSaveJson().dump());
}

// --- The manager ---

class ResourcesManagerTest : public ProgressFixture {
protected:
    // The base goes first because it creates the world and the hub used below. The listeners are
    // added before a profile or Init exists, so that announcements made during start-up are
    // recorded too.
    void SetUp() override {
        ProgressFixture::SetUp();
        data = std::make_unique<content_test::ScratchData>(
            *world, std::string("res_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        main = world->CreateObject("base")->AddComponent<progress_test::RoutineHostMainManager>();
        resources = world->CreateObject("resources")->AddComponent<Root::ROOT_ResourcesManager>();
        // Builds one listener per kind, which turns an event into a text such as "premium spent 4
        // Shop/vase". The kind is kept as a pointer, which is enough for the string literals
        // passed here.
        auto record = [this](const char* kind) {
            return [this, kind](int amount, const std::string& type, const std::string& what) {
                events.push_back(std::string(kind) + " " + std::to_string(amount) + " " + type + "/" + what);
            };
        };
        hub->PremiumCurrencyEarned.Add(record("premium earned"));
        hub->PremiumCurrencySpent.Add(record("premium spent"));
        hub->VirtualCurrencyEarned.Add(record("virtual earned"));
        hub->VirtualCurrencySpent.Add(record("virtual spent"));
        hub->ResourceManagerInitialized.Add([this] { ++initializedEvents; });
        UseKitchenLevels(1);
    }
    void TearDown() override {
        // The base destroys the world, and the scratch data is dropped after it, so the data
        // outlives the objects that were loaded from it.
        ProgressFixture::TearDown();
        data.reset();
    }
    // Loads a main spreadsheet whose Resources sheet has these rows.
    void UseResourcesSheet(const std::vector<std::vector<std::string>>& rows) {
        nlohmann::json j;
        // The first row names the columns. In the rows that follow, an "x" under currency or shop
        // gives the resource that tag, and an empty cell does not.
        std::vector<std::vector<std::string>> all = {{"#code_name", "#project_name", "#initial_value", "#currency", "#shop"}};
        all.insert(all.end(), rows.begin(), rows.end());
        j["values"] = all;
        data->Write("main/Resources.json", j.dump());
        main->mainSpreadSheet = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        engine::RoutineHandle load = main->StartRoutine(main->mainSpreadSheet->Load());
        // The load is a routine that moves on when the world steps. The short sleep leaves real
        // time between steps, and the limit of 600 keeps a load that never ends from hanging the
        // test.
        for (int i = 0; i < 600 && load.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            world->Step(1.0f / 60.0f);
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(main->MainSpreadSheetReady());
    }
    // Reads the value from the slot's saved text, not from memory, so it shows what was really
    // saved. A slot never saved is read as an empty object. A name that is absent gives -999,
    // which stays distinct from a saved 0 and from the values the tests use.
    int Saved(const std::string& name, int slot = 0) {
        auto j = nlohmann::json::parse(Store().GetString("PlayerProfile" + std::to_string(slot), "{}"));
        auto& all = j["resources"]["_resources"];
        return all.contains(name) ? all[name]["value"].get<int>() : -999;
    }

    std::unique_ptr<content_test::ScratchData> data;
    progress_test::RoutineHostMainManager* main = nullptr;
    Root::ROOT_ResourcesManager* resources = nullptr;
    std::vector<std::string> events;
    int initializedEvents = 0;
};

TEST_F(ResourcesManagerTest, ASlotGetsTheSheetsResourcesOnceAndKeepsItsOwnValues) {
    UseResourcesSheet({{"premium_currency", "diamonds", "5", "x", "x"}, {"virtual_currency", "coins", "100", "x", ""}});
    auto profile = StartProfile();
    resources->Init();
    // The second Init must change nothing: one announcement, and the amount still 5.
    resources->Init();
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 5);
    ROOT_Resource coins;
    ASSERT_TRUE(resources->TryGetResourceByName("virtual_currency", coins));
    EXPECT_EQ(std::vector<std::string>(coins.tags.begin(), coins.tags.end()), std::vector<std::string>{"currency"});
    std::vector<ROOT_Resource> shop;
    ASSERT_TRUE(resources->TryGetResourcesByTag("shop", shop));
    EXPECT_EQ(NamesIn(shop), std::vector<std::string>{"premium_currency=5"});
    EXPECT_EQ(resources->GetResourceCodeNameByProjectName("coins"), "virtual_currency");
    EXPECT_EQ(resources->GetResourceCodeNameByProjectName("stars"), "");
    // Moves the value away from the sheet's 5, so that the check below can tell a kept 6 from a
    // reset 5 or the new sheet's 7.
    resources->AddValueToResource("premium_currency", 1);

    // A new initial value reaches new resources only.
    UseResourcesSheet({{"premium_currency", "diamonds", "7", "x", "x"}, {"crowns", "crowns", "2", "", ""}});
    profile->SelectSlot(0);
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 6);
    EXPECT_EQ(resources->GetResourceValueByName("crowns"), 2);
}

TEST_F(ResourcesManagerTest, ChangesAreAnnouncedAsTheirSizeAndSaved) {
    UseResourcesSheet({{"premium_currency", "diamonds", "10", "x", ""}, {"virtual_currency", "coins", "20", "x", ""},
                       {"crowns", "crowns", "0", "", ""}});
    StartProfile();
    resources->Init();
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* resource;
        int value;
        std::vector<std::string> events;
    };
    // The rows share one slot, and each builds on the balance left by the one before: premium goes
    // 10, 13, 9, 0 and coins 20, 18, 23. Events carry the size of the change as a positive amount.
    // An addition without a source changes and saves the value but announces nothing, and crowns
    // raise none of the recorded events even with a source. Inserting or moving a row shifts the
    // values expected after it.
    const std::vector<Case> cases = {
        {"earn premium", [&] { resources->AddValueToResource("premium_currency", 3, "Level", "1_1"); }, "premium_currency", 13,
         {"premium earned 3 Level/1_1"}},
        {"spend premium", [&] { resources->SpendResource("premium_currency", 4, "Shop", "vase"); }, "premium_currency", 9,
         {"premium spent 4 Shop/vase"}},
        {"spend all", [&] { resources->SpendResource("premium_currency", 9, "Shop", "lamp"); }, "premium_currency", 0,
         {"premium spent 9 Shop/lamp"}},
        {"overspend is refused", [&] { resources->SpendResource("premium_currency", 2, "Offer", "keep"); },
         "premium_currency", 0, {}},
        {"spending nothing is no spend", [&] { resources->SpendResource("premium_currency", 0, "Offer", "keep"); },
         "premium_currency", 0, {}},
        {"spending a negative amount is refused", [&] { resources->SpendResource("premium_currency", -3, "Offer", "keep"); },
         "premium_currency", 0, {}},
        {"earning nothing is no change", [&] { resources->AddValueToResource("premium_currency", 0, "Level", "1_1"); },
         "premium_currency", 0, {}},
        {"earning a negative amount is refused",
         [&] { resources->AddValueToResource("premium_currency", -4, "Level", "1_1"); }, "premium_currency", 0, {}},
        {"spend coins", [&] { resources->SpendResource("virtual_currency", 2, "Shop", "pot"); }, "virtual_currency", 18,
         {"virtual spent 2 Shop/pot"}},
        {"earn coins", [&] { resources->AddValueToResource("virtual_currency", 5, "Level", "1_1"); }, "virtual_currency", 23,
         {"virtual earned 5 Level/1_1"}},
        {"a crown", [&] { resources->AddValueToResource("crowns", 1, "Level", "1_1"); }, "crowns", 1, {}},
        {"a crown, no source", [&] { resources->AddValueToResource("crowns", 1); }, "crowns", 2, {}},
        {"premium, no source", [&] { resources->AddValueToResource("premium_currency", 2); }, "premium_currency", 2, {}},
        {"negative, no source", [&] { resources->AddValueToResource("premium_currency", -2); }, "premium_currency", 2, {}},
        {"spend coins beyond the balance", [&] { resources->SpendResource("virtual_currency", 24, "Shop", "pot"); },
         "virtual_currency", 23, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        c.change();
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(resources->GetResourceValueByName(c.resource), c.value) << c.name;
        // Compared after refused rows as well: there the saved value must still equal the
        // unchanged balance.
        EXPECT_EQ(Saved(c.resource), c.value) << c.name;
    }
}

TEST_F(ResourcesManagerTest, RefusedSpendsAndAdditionsAreReportedAndChangeNothing) {
    UseResourcesSheet({{"premium_currency", "diamonds", "10", "x", ""}});
    StartProfile();
    resources->Init();
    struct Case {
        const char* name;
        const char* resource;
        int amount;
        bool spend;
        const char* report;
    };
    // Each refusal names the amount and the resource. For a resource the slot lacks, the balance
    // is reported as 0, and the attempt must not create it.
    const Case cases[] = {
        {"more than the balance", "premium_currency", 11, true, "Spending 11 of premium_currency was refused: the balance is 10."},
        {"nothing", "premium_currency", 0, true, "Spending 0 of premium_currency was refused"},
        {"a negative amount", "premium_currency", -5, true, "Spending -5 of premium_currency was refused"},
        {"a resource the slot lacks", "keys", 1, true, "Spending 1 of keys was refused: the balance is 0."},
        {"a negative earning", "premium_currency", -1, false, "Adding -1 to premium_currency was refused"},
    };
    for (const Case& c : cases) {
        events.clear();
        // Cleared for each row, as a warning left by an earlier one could otherwise satisfy the
        // check.
        log.Clear();
        // Starts as false, so the check below also holds for the row that adds and has no result
        // to give.
        bool spent = false;
        if (c.spend) spent = resources->SpendResource(c.resource, c.amount, "Shop", "vase");
        else resources->AddValueToResource(c.resource, c.amount, "Level", "1_1");
        EXPECT_FALSE(spent) << c.name;
        EXPECT_TRUE(log.Contains(c.report, engine::LogLevel::Warning)) << c.name;
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 10) << c.name;
        ROOT_Resource keys;
        EXPECT_FALSE(resources->TryGetResourceByName("keys", keys)) << c.name;
    }
    // The whole balance may be spent: 10 of 10 is accepted, where 11 was refused.
    EXPECT_TRUE(resources->SpendResource("premium_currency", 10, "Shop", "vase"));
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 0);
}

TEST_F(ResourcesManagerTest, SubtractingNeitherAnnouncesNorSaves) {
    UseResourcesSheet({{"premium_currency", "diamonds", "10", "x", ""}});
    StartProfile();
    resources->Init();
    resources->AddValueToResource("premium_currency", 0);
    resources->SubFromResource("premium_currency", 4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 6);
    // In memory the amount is 6, while the save still holds 10. Code that subtracts this way has
    // to save the profile itself if the change is to last.
    EXPECT_EQ(Saved("premium_currency"), 10);
}

TEST_F(ResourcesManagerTest, UnknownAndEmptyNamesAreReportedWithoutHarm) {
    UseResourcesSheet({{"premium_currency", "diamonds", "10", "x", ""}});
    StartProfile();
    resources->Init();
    EXPECT_EQ(resources->GetResourceValueByName("stars"), 0);
    EXPECT_TRUE(log.Contains("Resource by name - stars was not found. Returning 0", engine::LogLevel::Error));

    // Unlike a spend, an earning for an unknown name creates the resource: it starts from nothing,
    // ends at 4 and is saved, with a warning in the log.
    resources->AddValueToResource("stars", 4, "Level", "1_1");
    EXPECT_TRUE(log.Contains("Resource stars is not in the slot yet", engine::LogLevel::Warning));
    EXPECT_EQ(resources->GetResourceValueByName("stars"), 4);
    EXPECT_EQ(Saved("stars"), 4);

    resources->AddValueToResource("", 4, "Level", "1_1");
    resources->SpendResource("", 4, "Shop", "x");
    // Covers the earning of stars as well, since the list was not cleared in between: neither that
    // nor the calls with an empty name announced anything.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Saved(""), -999);
    EXPECT_EQ(Saved("premium_currency"), 10);
}

TEST_F(ResourcesManagerTest, ResettingZeroesThePremiumCurrencyAndKeepsItsTags) {
    UseResourcesSheet({{"premium_currency", "diamonds", "9", "x", "x"}});
    StartProfile();
    // Called without Init before it. The value goes from 9 to 0 and is saved, while the tags that
    // the sheet gave remain.
    resources->ResetResources();
    ROOT_Resource premium;
    ASSERT_TRUE(resources->TryGetResourceByName("premium_currency", premium));
    EXPECT_EQ(premium.value, 0);
    EXPECT_EQ(std::vector<std::string>(premium.tags.begin(), premium.tags.end()),
              (std::vector<std::string>{"currency", "shop"}));
    EXPECT_EQ(Saved("premium_currency"), 0);
    // The slot has no keys yet. The reset creates it with 0, which the saved value shows, as an
    // absent name would read as -999.
    resources->ResetResource("keys");
    EXPECT_EQ(Saved("keys"), 0);
}

TEST_F(ResourcesManagerTest, ChangesAlwaysLandInTheSelectedSlot) {
    UseResourcesSheet({{"premium_currency", "diamonds", "5", "x", ""}});
    auto profile = StartProfile();
    resources->Init();
    resources->AddValueToResource("premium_currency", 3, "Level", "1_1");
    profile->AddSlot("second");
    profile->SelectSlot(1);
    // The new slot starts from the sheet's 5, not from the first slot's 8, so it ends at 5 + 1 = 6
    // while the first slot keeps 8.
    resources->AddValueToResource("premium_currency", 1, "Level", "1_1");
    EXPECT_EQ(Saved("premium_currency", 0), 8);
    EXPECT_EQ(Saved("premium_currency", 1), 6);

    // A slot replaced behind the manager's back is not written through its old store.
    profile->SelectSlot(0);
    profile->DeleteSlot(1);
    // The manager last wrote to slot 1, which is now deleted. The addition must reach slot 0,
    // whose 8 becomes 10 both in memory and in the save.
    resources->AddValueToResource("premium_currency", 2);
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 10);
    EXPECT_EQ(Saved("premium_currency", 0), 10);
}

}  // namespace
