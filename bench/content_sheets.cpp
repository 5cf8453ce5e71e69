// Throughput of the sheet reader on the sample sheets against bare parses of the same files.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/BalanceSheet.h"
#include "content/DictionarySheet.h"
#include "content/LevelModifiersSheet.h"
#include "content/LocationsSheet.h"
#include "content/MasterValuesSheet.h"
#include "content/NavbarSheet.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ResourcesSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/Sheet.h"
#include "content/SheetCells.h"
#include "content/SheetReader.h"
#include "engine/core/Log.h"

namespace {

// Loads the sample sheets into memory once and pushes the same texts through the sheet reader,
// into tables that keep more or less of what they get, and through two general JSON parsers.
// Further down, the game's own tables are built from them too. Every benchmark reports the same
// byte total per iteration, so their throughputs compare directly. RatioReporter gathers the times
// as the runs come in and, once all have ended, sets each against the bare simdjson parse, which
// therefore has to be part of the run for the shares to appear.
struct SampleSheet {
    std::string folder;
    std::string name;  // the file name without ".json"
    std::string text;
};

// The list is built on the first call and kept until the program ends. Nothing here changes it
// afterwards, so the pointers that BM_SheetTables takes to its texts stay valid.
std::vector<SampleSheet>& Samples() {
    static std::vector<SampleSheet> sheets = [] {
        std::vector<SampleSheet> out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(GAME_BENCH_DATA_DIR)) {
            // Only the folder directly above the file is compared with "scenes"; a file deeper
            // below such a folder goes on to the sheet test.
            if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "scenes") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            // Other data files (templates, skeletons, input maps) are no sheets.
            if (Root::SheetReader::IsSheetExport(ss.view())) out.push_back({entry.path().parent_path().filename().string(), entry.path().stem().string(), ss.str()});
        }
        return out;
    }();
    return sheets;
}

// Copies of the texts alone, in the order of Samples(), so both lists add up to the same number of
// bytes.
std::vector<std::string>& SampleSheets() {
    static std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const SampleSheet& s : Samples()) out.push_back(s.text);
        return out;
    }();
    return texts;
}

// Bytes read in one iteration. The benchmarks call this after their timed loop and multiply by the
// iteration count.
int64_t TotalBytes() {
    int64_t n = 0;
    for (auto& t : SampleSheets()) n += static_cast<int64_t>(t.size());
    return n;
}

// What every table does at least: keep the cells it is handed. The cells live in the table's
// own copy, so a table keeps views, as the game's tables do, in room made once per sheet.
class ViewTable : public Root::Sheet {
public:
    ViewTable() : Sheet("bench") {}
    // The header has to arrive before ExpectRows, which multiplies by the width set here.
    // Assigning drops whatever cells were held, so the header always starts the list.
    void SetColumnNames(Root::SheetRow columnNames) override {
        width = columnNames.size();
        cells.assign(columnNames.begin(), columnNames.end());
    }
    // Reserves on top of what is held: with a header of 5 columns and 200 rows to come, room for 5
    // + 200 * 5 = 1005 views. Longer rows still fit, at the price of a reallocation.
    void ExpectRows(size_t count) override { cells.reserve(cells.size() + count * width); }
    // Rows are laid end to end with no mark between them; cell c of row r is at (r + 1) * width +
    // c only while every row is as wide as the header.
    void AddRow(Root::SheetRow row) override { cells.insert(cells.end(), row.begin(), row.end()); }
    std::string ToString() const override { return "ViewTable"; }
    size_t width = 0;
    std::vector<std::string_view> cells;
};

// The same cells kept as one string each, as tables did before they kept views.
class StringTable : public Root::Sheet {
public:
    StringTable() : Sheet("bench") {}
    void SetColumnNames(Root::SheetRow columnNames) override { header.assign(columnNames.begin(), columnNames.end()); }
    // Builds one vector per row and one string per cell. As ExpectRows is not overridden here, the
    // outer vector also grows step by step, and that is part of this table's cost.
    void AddRow(Root::SheetRow row) override { rows.emplace_back(row.begin(), row.end()); }
    std::string ToString() const override { return "StringTable"; }
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Each sheet gets a new table, so making and freeing its storage counts in the time.
void BM_SheetReader(benchmark::State& state) {
    for (auto _ : state) {
        for (auto& text : SampleSheets()) {
            ViewTable table;
            Root::SheetReader::LoadSheet(text, table);
            benchmark::DoNotOptimize(table.cells.data());
        }
    }
    // Ten iterations over 3 MB of sheets count as 30 MB, from which the library works out bytes
    // per second.
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

void BM_SheetReaderIntoStrings(benchmark::State& state) {
    for (auto _ : state) {
        for (auto& text : SampleSheets()) {
            StringTable table;
            Root::SheetReader::LoadSheet(text, table);
            benchmark::DoNotOptimize(table.rows.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

// Cells kept in one buffer owned by the table.
class CellsTable : public Root::Sheet {
public:
    CellsTable() : Sheet("bench") {}
    // The header goes into the same buffer through the same call as the rows.
    void SetColumnNames(Root::SheetRow columnNames) override { cells.AddRow(columnNames); }
    void AddRow(Root::SheetRow row) override { cells.AddRow(row); }
    std::string ToString() const override { return "CellsTable"; }
    Root::SheetCells cells;
};

void BM_SheetReaderIntoCells(benchmark::State& state) {
    for (auto _ : state) {
        for (auto& text : SampleSheets()) {
            CellsTable table;
            Root::SheetReader::LoadSheet(text, table);
            benchmark::DoNotOptimize(table.cells.Rows());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

// Each sample sheet into the game's own table for it, read as the game reads it (a mechanic's
// locations without their type, a location's modifiers for its first level); sheets that other
// parts of the game read (tutorials, cutscenes, story scripts) into a table keeping views.
void BM_SheetTables(benchmark::State& state) {
    using Make = std::unique_ptr<Root::Sheet> (*)(const std::string&);
    // Keys are either "folder/name" for a sheet that needs its own arguments in that folder, or
    // the bare name for the sheet anywhere else. The lambdas capture nothing, which is what lets
    // them convert to the plain function pointer Make.
    const std::map<std::string, Make> tables = {
        {"main/Locations", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::LocationsSheet>(t, "B/Locations", true); }},
        {"Locations", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::LocationsSheet>(t, "B/Locations", false); }},
        {"cafe_gameplay/LevelModifiers", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::LevelModifiersSheet>(t, "1_1", "B/LevelModifiers"); }},
        {"orchard_gameplay/LevelModifiers", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::LevelModifiersSheet>(t, "2_1", "B/LevelModifiers"); }},
        {"arena_gameplay/LevelModifiers", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::LevelModifiersSheet>(t, "3_1", "B/LevelModifiers"); }},
        {"Navbars", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::NavbarSheet>(t, "B/Navbars"); }},
        {"StoryLevels", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::ROOT_StoryLevelsSheet>(t, "B/StoryLevels"); }},
        {"Resources", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::ROOT_ResourcesSheet>(t, "B/Resources"); }},
        {"MasterValues", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::MasterValuesSheet>(t, "B/MasterValues"); }},
        {"Spreadsheets", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::DictionarySheet>(t, "B/Spreadsheets"); }},
        {"en", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::DictionarySheet>(t, "B/en"); }},
        {"Balance", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::BalanceSheet>(t, "B/Balance"); }},
        {"Levels", [](const std::string& t) -> std::unique_ptr<Root::Sheet> { return std::make_unique<Root::ROOT_LevelsSheet>(t, "B/Levels"); }},
    };
    std::vector<std::pair<const std::string*, Make>> work;
    for (const SampleSheet& s : Samples()) {
        // The more specific key is tried first. "Locations" in folder "main" matches
        // "main/Locations" and passes true; in "cafe_gameplay" it falls back to "Locations" and
        // passes false. "LevelModifiers" has no bare key, so in a folder not listed it ends up
        // without a table of its own.
        auto found = tables.find(s.folder + "/" + s.name);
        if (found == tables.end()) found = tables.find(s.name);
        // The lookup is done before timing starts, and a null maker marks a sheet for the
        // ViewTable path. The text is held by pointer, not copied.
        work.emplace_back(&s.text, found == tables.end() ? nullptr : found->second);
    }
    // Keeps console output of the engine's log out of the timed loop; it is switched on again
    // after the loop for whatever runs next.
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        for (const auto& [text, make] : work) {
            if (make) {
                // The table reads the text while it is constructed and is freed at the end of this
                // pass, so both are timed.
                auto table = make(*text);
                benchmark::DoNotOptimize(table.get());
                continue;
            }
            ViewTable table;
            Root::SheetReader::LoadSheet(*text, table);
            benchmark::DoNotOptimize(table.cells.data());
        }
    }
    engine::Log::SetConsoleEnabled(true);
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

// The reader alone: a table that keeps nothing.
class ViewingTable : public Root::Sheet {
public:
    ViewingTable() : Sheet("bench") {}
    // Here cells is a running count, not a container. It gives the calls a result the compiler has
    // to produce.
    void SetColumnNames(Root::SheetRow columnNames) override { cells += columnNames.size(); }
    void AddRow(Root::SheetRow row) override { cells += row.size(); }
    std::string ToString() const override { return "ViewingTable"; }
    size_t cells = 0;
};

// The gap between this and BM_SheetReader is what storing the views costs.
void BM_SheetReaderKeepingNothing(benchmark::State& state) {
    for (auto _ : state) {
        for (auto& text : SampleSheets()) {
            ViewingTable table;
            Root::SheetReader::LoadSheet(text, table);
            benchmark::DoNotOptimize(table.cells);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

void BM_BareSimdjsonDom(benchmark::State& state) {
    // One parser serves all iterations, so its buffers are reused once they have grown to the
    // largest sheet. A parsed document lives in the parser's memory and is valid only until the
    // next parse, which is why doc stays inside the inner loop.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (auto& text : SampleSheets()) {
            simdjson::dom::element doc;
            auto error = parser.parse(text.data(), text.size()).get(doc);
            benchmark::DoNotOptimize(error);
            benchmark::DoNotOptimize(doc);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

void BM_BareNlohmann(benchmark::State& state) {
    for (auto _ : state) {
        for (auto& text : SampleSheets()) {
            // The arguments mean no callback and no exceptions: text that fails to parse gives a
            // discarded value. Unlike the parse above, every pass builds and frees its own tree.
            auto doc = nlohmann::json::parse(text, nullptr, false);
            benchmark::DoNotOptimize(doc);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

BENCHMARK(BM_SheetReader);
BENCHMARK(BM_SheetReaderIntoStrings);
BENCHMARK(BM_SheetTables);
BENCHMARK(BM_SheetReaderIntoCells);
BENCHMARK(BM_SheetReaderKeepingNothing);
BENCHMARK(BM_BareSimdjsonDom);
BENCHMARK(BM_BareNlohmann);

// Prints, after the usual table, each reader's speed as a share of the bare simdjson parse of
// the same run, so figures from different machines compare.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; a single run stands for itself.
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // The run name leaves out the "_median" suffix, so with repetitions the median,
            // reported after the single runs, overwrites their entry. Arguments set at
            // registration would become part of this name, and the lookup of "BM_BareSimdjsonDom"
            // in Finalize would miss it.
            if (single || median) seconds_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto bare = seconds_.find("BM_BareSimdjsonDom");
        // When a filter leaves out the simdjson parse there is nothing to compare with, and only
        // the usual table is printed.
        if (bare == seconds_.end()) return;
        // Dividing the bare time by the reader's time turns times into a share of speed: 2 ms bare
        // against 4 ms for a reader prints 0.50.
        for (const auto& [name, seconds] : seconds_)
            if (name != bare->first && seconds > 0)
                GetOutputStream() << std::left << std::setw(32) << name << std::fixed << std::setprecision(2)
                                  << bare->second / seconds << " of the bare simdjson DOM parse\n";
    }

private:
    // Time per iteration by benchmark name, in the benchmark's own time unit. The ratios hold as
    // long as all benchmarks here share one unit.
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv; whatever is left is unknown and ends the
    // program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
