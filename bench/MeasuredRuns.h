#pragma once
// The runs a benchmark's own reporter keeps: errors, empty runs and aggregates left out, each
// with its benchmark's name before the first "/" and the argument after it (0 without one).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

struct MeasuredRun {
    std::string base;
    int size = 0;
    const benchmark::BenchmarkReporter::Run& run;
};

template <class F>
void ForEachMeasuredRun(const std::vector<benchmark::BenchmarkReporter::Run>& runs, F&& visit) {
    using Run = benchmark::BenchmarkReporter::Run;
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
        const std::string name = run.benchmark_name();
        const size_t slash = name.find('/');
        visit(MeasuredRun{name.substr(0, slash), slash == std::string::npos ? 0 : std::atoi(name.c_str() + slash + 1), run});
    }
}
