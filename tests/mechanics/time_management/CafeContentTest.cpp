// The café's time-management content as a designer reads it: each level's sheets and script,
// read with the game's own sheet readers, name only items, customers, places, workers, stocks
// and critters that the café's scene and the actor templates hold, and each level brings what
// it promises (1_1 the counter alone, 1_2 the tables and the oven, 1_3 the stock, the mouse and
// a queued second round).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/LevelModifiersSheet.h"
#include "content/Sheet.h"
#include "content/SheetReader.h"
#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "boot/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/shell/TM_CritterSheet.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_OrderTargetsSheet.h"
#include "mechanics/time_management/shell/TM_OrdersSheet.h"
#include "core/ROOT_DebugManager.h"

namespace {

namespace fs = std::filesystem;
const fs::path kData = GAME_TEST_DATA_DIR;
const fs::path kDocument = kData / "cafe_gameplay";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Sheet(const std::string& name) { return ReadText(kDocument / (name + ".json")); }

// One level's column of a plain per-level table, every row: object -> cell.
class LevelColumn : public Root::Sheet {
public:
    LevelColumn(const std::string& text, const std::string& levelKey) : Root::Sheet("LevelColumn"), level_("#" + levelKey) {
        Root::SheetReader::LoadSheet(text, *this);
    }
    void SetColumnNames(Root::SheetRow names) override {
        const Root::SheetColumn columns[] = {{"#object", &objectIx_, true}, {level_, &levelIx_, true}};
        BindColumns(names, columns);
    }
    void AddRow(Root::SheetRow row) override {
        const std::string object(Root::SheetReader::ValueOrNull(row, objectIx_));
        if (!object.empty()) cells[object] = Root::SheetReader::Trim(Root::SheetReader::ValueOrNull(row, levelIx_));
    }
    std::string ToString() const override { return "LevelColumn " + level_; }
    std::map<std::string, std::string> cells;

private:
    std::string level_;
    int objectIx_ = -1, levelIx_ = -1;
};

// The café scene as its file holds it: every object by name, with its components and children.
class CafeScene {
public:
    CafeScene() : doc_(nlohmann::json::parse(ReadText(kData / "scenes" / "1_cafe.json"))) {
        for (const auto& object : doc_["objects"]) Walk(object, "");
    }
    // The one object of that name: the game finds items, targets and stocks by name.
    const nlohmann::json* Object(const std::string& name) const {
        EXPECT_FALSE(duplicates_.count(name)) << "two objects named " << name;
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }
    // The first component of the object whose type is one of types.
    const nlohmann::json* Component(const std::string& object, std::initializer_list<const char*> types) const {
        const nlohmann::json* o = Object(object);
        if (!o || !o->contains("components")) return nullptr;
        for (const auto& c : (*o)["components"])
            for (const char* type : types)
                if (c.value("type", "") == type) return &c;
        return nullptr;
    }
    int Count(const std::string& object, const char* type) const {
        const nlohmann::json* o = Object(object);
        int n = 0;
        if (o && o->contains("components"))
            for (const auto& c : (*o)["components"]) n += c.value("type", "") == type;
        return n;
    }
    std::string Parent(const std::string& name) const { return parent_.count(name) ? parent_.at(name) : ""; }
    std::vector<std::string> WithComponent(std::initializer_list<const char*> types) const {
        std::vector<std::string> out;
        for (const auto& [name, o] : byName_)
            if (!duplicates_.count(name) && Component(name, types)) out.push_back(name);
        return out;
    }
    // The object a scene reference names: the last part of its path.
    static std::string Referenced(const nlohmann::json& ref) {
        const std::string path = ref.value("ref", "");
        return path.substr(path.rfind('/') + 1);
    }

private:
    void Walk(const nlohmann::json& object, const std::string& parent) {
        const std::string name = object.value("name", "");
        if (byName_.count(name)) duplicates_.insert(name);
        byName_[name] = &object;
        parent_[name] = parent;
        if (object.contains("children"))
            for (const auto& child : object["children"]) Walk(child, name);
    }
    nlohmann::json doc_;  // the index below points into it
    std::map<std::string, const nlohmann::json*> byName_;
    std::set<std::string> duplicates_;
    std::map<std::string, std::string> parent_;
};

const std::initializer_list<const char*> kOrderTargetKinds = {"TM_OrderTarget", "OrderTargetTable", "OrderTargetOccupiable",
                                                              "OrderTargetChangingRoom", "OrderTargetBoat", "OrderTargetSimple"};

bool IsActorTemplate(const std::string& name) { return fs::exists(kData / "templates" / (name + ".json")); }

struct Level {
    std::string id, key;
};
const Level kLevels[] = {{"1_1", "1"}, {"1_2", "2"}, {"1_3", "3"}};

// One level's tables, read with the level manager's own sheets.
class CafeLevel {
public:
    explicit CafeLevel(const Level& level)
        : orders(Sheet("Orders"), level.key, Name(level, "Orders")),
          customers(Sheet("Customers"), level.key, Name(level, "Customers")),
          targets(Sheet("OrderTargets"), level.key, Name(level, "OrderTargets")),
          critters(Sheet("Critter"), level.key, Name(level, "Critters")),
          script(Sheet(level.key), "LevelGameplayTimeline") {}

    // The order targets of the scene that the level keeps switched on.
    std::set<std::string> OpenTargets(const std::vector<std::string>& sceneTargets) const {
        std::set<std::string> open;
        for (const std::string& name : sceneTargets)
            if (!targets.Disabled.count(name)) open.insert(name);
        return open;
    }

    TimeManagement::TM_OrdersSheet orders;
    TimeManagement::TM_CustomerSheet customers;
    TimeManagement::TM_OrderTargetsSheet targets;
    TimeManagement::TM_CritterSheet critters;
    Root::TimelineSheet script;

private:
    static std::string Name(const Level& level, const char* sheet) { return "cafe_gameplay(" + level.id + ")/" + sheet; }
};

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) parts.push_back(part);
    if (parts.empty()) parts.push_back("");
    return parts;
}

// An ORDER row as the script plays it: the "#" entry names the customer for later rows; a row
// with only that entry is a queued order of an earlier customer.
struct OrderRow {
    std::vector<std::string> actors;  // customer, then companions (groups of the Customers sheet)
    std::string timelineId;
    std::vector<std::string> categories;  // one per order
    std::vector<std::string> groups;      // item groups, without the "&" between orders
    size_t orders = 1;
    bool Queued() const { return actors.empty() && !timelineId.empty(); }
};

std::vector<OrderRow> Orders(const Root::TimelineSheet& script) {
    std::vector<OrderRow> rows;
    for (const Root::TimelineSheetRow& row : script.data) {
        if (row.EventName() != "ORDER") continue;
        OrderRow order;
        for (const std::string& actor : row.actors) {
            if (actor.starts_with("#")) order.timelineId = actor;
            else order.actors.push_back(actor.starts_with("@") ? actor.substr(1) : actor);
        }
        std::string places;
        for (const std::string& place : row.places) places += place;
        for (const std::string& place : Split(places, '&'))
            order.categories.push_back(Root::FUNCTIONS::GetTimelineParams(place, "place")["place"]);
        for (const std::string& arg : row.args) {
            if (arg == "&") ++order.orders;
            else order.groups.push_back(arg);
        }
        rows.push_back(order);
    }
    return rows;
}

class CafeContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
    }
    void TearDown() override {
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
    }
    CafeScene scene;
};

TEST_F(CafeContentTest, EveryLevelsSheetsAndScriptReadWithoutReports) {
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        Root::LevelModifiersSheet modifiers(Sheet("LevelModifiers"), level.key, "LevelModifiers");
        EXPECT_FALSE(tables.script.data.empty()) << level.id;
        EXPECT_FALSE(tables.orders.macros.empty()) << level.id << ": Orders has no groups";
        EXPECT_FALSE(tables.customers.macros.empty()) << level.id << ": Customers has no groups";
        EXPECT_FALSE(modifiers.levelModifiers.empty()) << level.id;
        for (const std::string& error : Root::ROOT_DebugManager::errorLog()) ADD_FAILURE() << level.id << ": " << error;
        for (const std::string& warning : Root::ROOT_DebugManager::warningLog()) ADD_FAILURE() << level.id << ": " << warning;
        Root::ROOT_DebugManager::errorLog().clear();
        Root::ROOT_DebugManager::warningLog().clear();
    }
}

TEST_F(CafeContentTest, EveryScriptEndsWithOneEndLevel) {
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        ASSERT_FALSE(tables.script.data.empty()) << level.id;
        EXPECT_EQ(tables.script.data.back().EventName(), "ENDLEVEL") << level.id;
        const auto endLevels = std::count_if(tables.script.data.begin(), tables.script.data.end(),
                                             [](const auto& row) { return row.EventName() == "ENDLEVEL"; });
        EXPECT_EQ(endLevels, 1) << level.id;
    }
}

// Every row's item is an Item of the scene with whole-number points, and what a level's groups
// draw is an item that level offers.
TEST_F(CafeContentTest, EveryOrderedItemIsAnItemTheLevelOffers) {
    const LevelColumn rows(Sheet("Orders"), "1");
    ASSERT_FALSE(rows.cells.empty());
    const TimeManagement::TM_OrdersSheet orders(Sheet("Orders"), "1", "cafe_gameplay(1_1)/Orders");
    for (const auto& [object, cell] : rows.cells) {
        EXPECT_NE(scene.Component(object, {"Item"}), nullptr) << object << " is no item of the café";
        EXPECT_TRUE(orders.pointsForObject.count(object)) << object << " has no points of its own";
    }
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        for (const OrderRow& order : Orders(tables.script))
            for (const std::string& group : order.groups)
                for (const std::string& item : tables.orders.GetAll(group)) {
                    EXPECT_NE(scene.Component(item, {"Item"}), nullptr) << level.id << ": " << group << " draws " << item;
                    EXPECT_FALSE(tables.orders.Disabled.count(item)) << level.id << ": " << group << " draws disabled " << item;
                }
    }
}

// Customers are actor templates; the places the orders go to exist in the level, with room for
// the group; a queued order follows an order of the same customer.
TEST_F(CafeContentTest, EveryOrderFindsItsCustomersAndItsPlace) {
    const nlohmann::json* registerTarget = scene.Component("CheckoutRegister", {"TM_OrderTarget"});
    ASSERT_NE(registerTarget, nullptr);
    ASSERT_NE(scene.Component("CheckoutRegister", {"CheckoutRegister"}), nullptr);
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        const std::set<std::string> open = tables.OpenTargets(scene.WithComponent(kOrderTargetKinds));
        auto tablesFor = [&](size_t groupSize) {
            int count = 0;
            for (const std::string& name : scene.WithComponent({"OrderTargetTable"}))
                count += open.count(name) && static_cast<size_t>(scene.Count(name, "FollowerTarget")) + 1 >= groupSize;
            return count;
        };
        int cashLines = 0;
        for (const auto& line : (*registerTarget)["queueTargets"]) cashLines += open.count(CafeScene::Referenced(line)) > 0;

        std::set<std::string> named;
        for (const OrderRow& order : Orders(tables.script)) {
            if (order.Queued()) {
                EXPECT_TRUE(named.count(order.timelineId)) << level.id << ": queued " << order.timelineId << " before its customer";
            } else if (!order.timelineId.empty()) {
                named.insert(order.timelineId);
            }
            for (const std::string& group : order.actors)
                for (const std::string& customer : tables.customers.GetAll(group))
                    EXPECT_TRUE(IsActorTemplate(customer)) << level.id << ": " << group << " gives " << customer;
            ASSERT_FALSE(order.categories.empty());
            for (const std::string& category : order.categories) {
                if (category == "CASH") EXPECT_GT(cashLines, 0) << level.id << ": no counter spot open";
                else if (category == "TABLE") EXPECT_GT(tablesFor(order.actors.size()), 0) << level.id << ": no table for the group";
                else ADD_FAILURE() << level.id << ": the café has no place of category '" << category << "'";
            }
        }
    }
}

// The goal of a ServeCustomers level counts exactly the customers its script brings.
TEST_F(CafeContentTest, CustomersOfEachScriptMatchTheLevelsGoal) {
    const auto doc = nlohmann::json::parse(Sheet("Levels"));
    const auto& header = doc["values"][0];
    const auto column = [&](const char* name) { return std::find(header.begin(), header.end(), name) - header.begin(); };
    const size_t levelIx = column("#level"), goalIx = column("#Goal"), paramsIx = column("#Goal_params");
    int checked = 0;
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        const std::vector<OrderRow> orders = Orders(tables.script);
        const auto customers = std::count_if(orders.begin(), orders.end(), [](const OrderRow& o) { return !o.Queued(); });
        for (size_t r = 1; r < doc["values"].size(); ++r) {
            const auto& row = doc["values"][r];
            if (row.at(levelIx) != level.id || row.at(goalIx) != "ServeCustomers") continue;
            const std::string params = row.at(paramsIx);
            EXPECT_EQ(params, "count=" + std::to_string(customers)) << level.id;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);  // 1_1 and 1_2 serve customers; 1_3 earns a score
}

// What each level brings: the counter and two kinds of order first, then tables and the oven's
// muffin, then the stock, the mouse and a queued second round.
TEST_F(CafeContentTest, EachLevelAddsWhatItPromises) {
    struct Expect {
        size_t customers;
        std::set<std::string> items;
        bool tables, stocker, critter, queued;
    };
    const std::map<std::string, Expect> expected = {
        {"1_1", {6, {"cake", "coffee", "tracing"}, false, false, false, false}},
        {"1_2", {8, {"cake", "coffee", "muffin"}, true, false, false, false}},
        {"1_3", {8, {"cake", "coffee", "juice", "muffin"}, true, true, true, true}},
    };
    const nlohmann::json* cooker = scene.Component("Oven", {"ItemCooker"});
    ASSERT_NE(cooker, nullptr);
    const std::string baked = CafeScene::Referenced((*cooker)["cookerRecipes"][0]["output"]);
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        const Expect& want = expected.at(level.id);
        std::set<std::string> items;
        size_t customers = 0;
        bool usesTables = false, queued = false;
        for (const OrderRow& order : Orders(tables.script)) {
            customers += !order.Queued();
            queued = queued || order.Queued();
            for (const std::string& category : order.categories) usesTables = usesTables || category == "TABLE";
            for (const std::string& group : order.groups)
                for (const std::string& item : tables.orders.GetAll(group)) items.insert(item);
        }
        bool stocker = false;
        for (const Root::TimelineSheetRow& row : tables.script.data)
            if (row.EventName() == "STOCKER") {
                ASSERT_FALSE(row.actors.empty()) << level.id;
                EXPECT_NE(scene.Component(row.actors[0], {"TM_Stocker"}), nullptr) << level.id << ": " << row.actors[0];
                // A count, or a change of it with "+" or "-".
                ASSERT_FALSE(row.args.empty()) << level.id << ": STOCKER without a count";
                std::string amount = row.args.front();
                if (amount.starts_with("+") || amount.starts_with("-")) amount.erase(0, 1);
                int count = 0;
                EXPECT_TRUE(Root::SheetReader::TryParseInt(amount, count) && count >= 0) << level.id << ": " << row.args.front();
                stocker = true;
            }
        EXPECT_EQ(customers, want.customers) << level.id;
        EXPECT_EQ(items, want.items) << level.id;
        EXPECT_EQ(usesTables, want.tables) << level.id;
        EXPECT_EQ(items.count(baked) > 0, level.id != "1_1") << level.id << ": the oven's " << baked;
        EXPECT_EQ(stocker, want.stocker) << level.id;
        EXPECT_EQ(!tables.critters.Enabled().empty(), want.critter) << level.id;
        EXPECT_EQ(queued, want.queued) << level.id;
        // Tables are shut in the level that does not use them.
        const std::set<std::string> open = tables.OpenTargets(scene.WithComponent(kOrderTargetKinds));
        for (const std::string& table : scene.WithComponent({"OrderTargetTable"}))
            EXPECT_EQ(open.count(table) > 0, want.tables) << level.id << ": " << table;
        EXPECT_TRUE(tables.targets.Locked.empty()) << level.id;
    }
}

// The Orders sheet's columns stand so that an item counts as new in the level that introduces it.
TEST_F(CafeContentTest, NewItemsArriveWithTheirLevels) {
    const std::map<std::string, std::set<std::string>> expected = {
        {"1", {"cake", "coffee", "tracing"}}, {"2", {"muffin"}}, {"3", {"juice"}}};
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        EXPECT_EQ(tables.orders.NewItems, expected.at(level.key)) << level.id;
    }
}

// Rows of OrderTargets and Critter name the scene's order targets and critters; blanking a
// target switches off its parent, which must hold no other target.
TEST_F(CafeContentTest, OrderTargetAndCritterRowsNameTheScenesObjects) {
    const LevelColumn targets(Sheet("OrderTargets"), "1");
    ASSERT_FALSE(targets.cells.empty());
    for (const auto& [name, cell] : targets.cells) {
        EXPECT_NE(scene.Component(name, kOrderTargetKinds), nullptr) << name;
        const std::string parent = scene.Parent(name);
        ASSERT_FALSE(parent.empty()) << name;
        int siblingsWithTargets = 0;
        for (const auto& child : (*scene.Object(parent))["children"])
            siblingsWithTargets += scene.Component(child.value("name", ""), kOrderTargetKinds) != nullptr;
        EXPECT_EQ(siblingsWithTargets, 1) << parent << " holds more than " << name;
    }
    // The scene's generator writes a component only once the game registers it.
    Root::RegisterCoreComponents();
    const bool crittersRegistered = engine::ComponentRegistry::Global().Find("Critter") != nullptr;
    const LevelColumn critters(Sheet("Critter"), "3");
    ASSERT_FALSE(critters.cells.empty());
    for (const auto& [name, cell] : critters.cells) {
        ASSERT_NE(scene.Object(name), nullptr) << name;
        EXPECT_EQ(scene.Component(name, {"Critter"}) != nullptr, crittersRegistered)
            << name << ": run tools/scenes/cafe.py again after the merge that registered Critter";
        EXPECT_NE(scene.Component(name, {"BoxCollider2D"}), nullptr) << name << " has no tap area";
        EXPECT_EQ(scene.Parent(name), "Critters") << name << " needs a holder of its own";
    }
}

// Workers set up by the scripts have their template and their spawn place; the scripts' other
// set-up rows name those workers.
TEST_F(CafeContentTest, WorkersHaveTheirTemplateAndSpawnPlace) {
    for (const Level& level : kLevels) {
        CafeLevel tables(level);
        std::set<std::string> workers;
        for (const Root::TimelineSheetRow& row : tables.script.data) {
            if (row.EventName() == "INIT_PC") {
                ASSERT_FALSE(row.actors.empty()) << level.id;
                const std::string worker = row.actors[0].substr(0, row.actors[0].find('('));
                workers.insert(worker);
                EXPECT_TRUE(IsActorTemplate(worker.substr(0, worker.find('_')))) << level.id << ": " << worker;
                EXPECT_NE(scene.Component("Spawn_" + worker, {"SpawnPoint"}), nullptr) << level.id << ": Spawn_" << worker;
            } else if (row.EventName() == "INVENTORY") {
                ASSERT_FALSE(row.actors.empty()) << level.id;
                EXPECT_TRUE(workers.count(row.actors[0])) << level.id << ": INVENTORY before its worker";
                int size = 0;
                ASSERT_FALSE(row.args.empty()) << level.id;
                EXPECT_TRUE(Root::SheetReader::TryParseInt(row.args.front(), size) && size >= 1 && size <= 7)
                    << level.id << ": a worker carries 1 to 7 things, not " << row.args.front();
            }
        }
        EXPECT_EQ(workers.size(), 1u) << level.id;
    }
}

}  // namespace
