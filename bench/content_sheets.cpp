// Throughput of the sheet reader on the sample sheets against bare parses of the same files.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/Sheet.h"
#include "content/SheetCells.h"
#include "content/SheetReader.h"

namespace {

std::vector<std::string>& SampleSheets() {
    static std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(GAME_BENCH_DATA_DIR)) {
            if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "scenes") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            // Other data files (templates, skeletons, input maps) are no sheets.
            if (Root::SheetReader::IsSheetExport(ss.view())) out.push_back(ss.str());
        }
        return out;
    }();
    return texts;
}

int64_t TotalBytes() {
    int64_t n = 0;
    for (auto& t : SampleSheets()) n += static_cast<int64_t>(t.size());
    return n;
}

// What every table does at least: keep the cells it is handed.
class StringTable : public Root::Sheet {
public:
    StringTable() : Sheet("bench") {}
    void SetColumnNames(Root::SheetRow columnNames) override { header.assign(columnNames.begin(), columnNames.end()); }
    void AddRow(Root::SheetRow row) override { rows.emplace_back(row.begin(), row.end()); }
    std::string ToString() const override { return "StringTable"; }
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

void BM_SheetReader(benchmark::State& state) {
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

// The reader alone: a table that keeps nothing.
class ViewingTable : public Root::Sheet {
public:
    ViewingTable() : Sheet("bench") {}
    void SetColumnNames(Root::SheetRow columnNames) override { cells += columnNames.size(); }
    void AddRow(Root::SheetRow row) override { cells += row.size(); }
    std::string ToString() const override { return "ViewingTable"; }
    size_t cells = 0;
};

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
            auto doc = nlohmann::json::parse(text, nullptr, false);
            benchmark::DoNotOptimize(doc);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

BENCHMARK(BM_SheetReader);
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
            if (single || median) seconds_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto bare = seconds_.find("BM_BareSimdjsonDom");
        if (bare == seconds_.end()) return;
        for (const auto& [name, seconds] : seconds_)
            if (name != bare->first && seconds > 0)
                GetOutputStream() << std::left << std::setw(32) << name << std::fixed << std::setprecision(2)
                                  << bare->second / seconds << " of the bare simdjson DOM parse\n";
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
