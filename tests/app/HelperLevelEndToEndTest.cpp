// A café day with a helper and an action worker beside the main worker, played to its end by
// the autoplay: the script makes Ben and Tom, the café's guest characters, a second worker
// and an action worker, and the tables name Ben as their cleaner. The autoplay hands him every
// dirty table (it sends no action worker anywhere), the guests the day brings under their
// names are made anew, and the day still ends with its first star.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SceneBundles.h"
#include "support/SharedRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FindLine;
using testsupport::LogLine;

nlohmann::json* Child(nlohmann::json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    if (object.contains("children"))
        for (nlohmann::json& child : object["children"])
            if (nlohmann::json* found = Child(child, name)) return found;
    return nullptr;
}

// The sample with the helper: a spawn place for Ben by the tables, the tables' service points
// cleaned by the first helper, and an INIT_PC row for him after Mia's in 1_2's script.
fs::path HelperData(const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::create_directories(folder);
    fs::copy(GAME_TEST_DATA_DIR, data, fs::copy_options::recursive);
    testsupport::EditSceneBundle(data, "1_cafe", [](const std::string& path, std::string& bytes) {
        if (path != "scenes/1_cafe.json") return;
        nlohmann::json scene = nlohmann::json::parse(bytes);
        nlohmann::json& room = scene["objects"][0];
        nlohmann::json* places = Child(room, "WorkerPlaces");
        if (!places) throw std::runtime_error("the café has no WorkerPlaces");
        (*places)["children"].push_back({{"name", "Spawn_ben"},
                                         {"transform", {{"position", {4.0, -3.3, -3.3}}}},
                                         {"components", {{{"type", "SpawnPoint"},
                                                          {"spawn", {{"ref", "1_cafe/PathGraph/TableNode"}, {"component", "Node"}}}}}}});
        // The action worker's home and spawn place, at the bar's end.
        const nlohmann::json barEnd = {{"ref", "1_cafe/PathGraph/BarEndNode"}, {"component", "Node"}};
        (*places)["children"].push_back({{"name", "TomHome"},
                                         {"transform", {{"position", {0.4, -1.5, -1.5}}}},
                                         {"components", {{{"type", "ActionOperativeTarget"}, {"node", barEnd}, {"_operativeRole", 0}}}}});
        (*places)["children"].push_back({{"name", "Spawn_tom"},
                                         {"transform", {{"position", {0.4, -1.5, -1.5}}}},
                                         {"components", {{{"type", "SpawnPoint"}, {"spawn", barEnd}}}}});
        for (const char* table : {"Table_1", "Table_2"}) {
            nlohmann::json* object = Child(room, table);
            if (!object) throw std::runtime_error(std::string("the café has no ") + table);
            for (nlohmann::json& component : (*object)["components"])
                if (component.value("type", "") == "TM_ServicePoint") component["cleaner"] = 1;  // Helper1
        }
        bytes = scene.dump();
    });
    const fs::path sheet = data / "cafe_gameplay" / "2.json";
    std::stringstream text;
    text << std::ifstream(sheet).rdbuf();
    nlohmann::ordered_json script = nlohmann::ordered_json::parse(text.str());
    nlohmann::ordered_json& rows = script["values"];
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i][0] == "INVENTORY") {
            const auto at = rows.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            rows.insert(at, {nlohmann::ordered_json::array({"INIT_PC", "0", "ben", "", "", ""}),
                             nlohmann::ordered_json::array({"SPAWN", "0", "tom", "TomHome", "idle", ""}),
                             nlohmann::ordered_json::array({"INIT_AO", "0", "tom", "TomHome", "", ""})});
            break;
        }
    std::ofstream(sheet, std::ios::trunc) << script.dump(2);
    return data;
}

TEST(HelperLevelEndToEnd, TheAutoplayGivesTheHelperEveryDirtyTableAndTheDayEnds) {
    const fs::path folder = fs::path(GAME_TEST_ARTEFACTS_DIR) / "runs" / "HelperLevel1_2";
    fs::remove_all(folder);
    const fs::path data = HelperData(folder);
    const testsupport::Played played =
        testsupport::PlayInto(folder, "--level 1_2 --autoplay --seed 7 --fixed-dt 0.05 --frames 12000", {}, data.string());
    const std::vector<LogLine>& lines = played.lines;
    ASSERT_EQ(played.run.status, 0) << played.run.output;

    const size_t end = FindLine(lines, {"Level complete.", "1_2"});
    ASSERT_LT(end, lines.size()) << "no level end; the log ends:\n" << testsupport::Tail(lines);
    EXPECT_LT(FindLine(lines, {"Operative Idle:", "ben"}), end) << "INIT_PC made no worker of Ben";
    EXPECT_LT(FindLine(lines, {"Timeline event started.", "TimeManagement::TimelineEventINITAO"}), end);
    for (const char* report : {"Could not find actor on the scene", "Place not found", "Operative was not initialized",
                               "has not found home ActionOperativeTarget"})
        EXPECT_EQ(played.run.output.find(report), std::string::npos) << report;

    // The autoplay found the helper for the tables' cleaning.
    EXPECT_NE(played.run.output.find("operative: ben (TimeManagement::TM_Operative)"), std::string::npos);
    EXPECT_EQ(played.run.output.find("can't find helper"), std::string::npos);

    // Every table that got dirty was cleaned, after Ben reached it.
    int dirtied = 0;
    for (size_t at = FindLine(lines, {"OrderTarget set dirty", "True"}); at < end;
         at = FindLine(lines, {"OrderTarget set dirty", "True"}, at + 1)) {
        const std::string table = lines[at][4];
        if (table.rfind("Table_", 0) != 0) continue;
        ++dirtied;
        const size_t reached = FindLine(lines, {"Path Walker reached target: ", "ben", table}, at);
        const size_t clean = FindLine(lines, {"OrderTarget set dirty", table, "False"}, at);
        EXPECT_LT(reached, clean) << table << " dirty at line " << at;
        EXPECT_LE(clean, end) << table << " dirty at line " << at << " never cleaned";
    }
    EXPECT_GT(dirtied, 0) << "no table guest was served, so the helper had nothing to do";

    // Ben stayed a worker: no order was his, nor did he walk anywhere but to the tables.
    for (const LogLine& line : lines) {
        if (testsupport::Has(line, "Order complete.")) {
            EXPECT_FALSE(testsupport::Has(line, "ben") || testsupport::Has(line, "tom")) << "a worker was served";
        }
        if (testsupport::Has(line, "Path Walker reached target: ") && line.size() > 5 && line[4] == "ben") {
            EXPECT_EQ(line[5].rfind("Table_", 0), 0u) << line[5];
        }
    }
    for (const LogLine& line : lines) EXPECT_FALSE(line.size() > 1 && line[1] == "Error") << line[2];

    const nlohmann::json record = testsupport::LevelRecord(played.slot, "1_2");
    ASSERT_TRUE(record.is_object()) << played.slot.dump();
    EXPECT_TRUE(testsupport::Flag(record, "completed")) << record.dump();
    ASSERT_TRUE(record["stars"].is_array() && !record["stars"].empty()) << record.dump();
    EXPECT_GE(record["stars"][0].get<int>(), 0) << "the first star, as without the helper" << record.dump();
}

}  // namespace
