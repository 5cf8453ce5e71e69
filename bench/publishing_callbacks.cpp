// The publisher SDK's callbacks brought to the main thread: 10,000 callbacks queued from four
// native threads (as the library calls the binding's trampolines), then one frame's drain by
// the dispatcher, which runs each game callback. Only the drain is timed. Aim: under 5 ms a
// drain ("ms_per_drain").
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/LibWrapperHelper.h"
#include "publishing/qmsdk/QuillmoorSDK.h"

namespace {

using namespace qmsdk;

constexpr double kDrainAimMs = 5.0;
constexpr int kThreads = 4;
constexpr int kCallbacks = 10000;

void BM_PublishingDrain10000CallbacksFromFourThreads(benchmark::State& state) {
    engine::World world;
    QuillmoorSDK::useLibrary(QUILLMOORSDK_LIBRARY);
    long long heard = 0;
    Config config;
    config.onMessageLogged = [&heard](LogLevel, const std::string&, const std::string& message) {
        heard += static_cast<long long>(message.size());
    };
    QuillmoorSDK::initialize(config);
    QuillmoorSDK::Dispatcher* dispatcher = QuillmoorSDK::_dispatcher();
    if (!dispatcher) {
        state.SkipWithError("no dispatcher");
        return;
    }
    double seconds = 0;
    long long drains = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([] {
                for (int i = 0; i < kCallbacks / kThreads; ++i)
                    LibWrapperHelper::_internalCOnMessageLogged(4, "QMSDK", "ad loaded", nullptr);
            });
        for (auto& t : threads) t.join();
        const long long before = heard;
        const auto start = std::chrono::steady_clock::now();
        dispatcher->Update();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++drains;
        if (heard - before != static_cast<long long>(kCallbacks) * 9) {
            state.SkipWithError("a drain ran other than every queued callback");
            return;
        }
    }
    const double ms = drains ? seconds * 1000.0 / static_cast<double>(drains) : 0;
    state.counters["ms_per_drain"] = ms;
    state.counters["of_aim"] = ms / kDrainAimMs;
}
BENCHMARK(BM_PublishingDrain10000CallbacksFromFourThreads)->Unit(benchmark::kMillisecond);

}  // namespace
