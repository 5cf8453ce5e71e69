// A duel turn's two searches. The move search on the duel's largest board, 12 by 12, filled
// from the nine kinds by weight and without ready-made matches: every neighbouring pair swapped
// and checked both ways. Aim: under 0.2 ms a search ("ms_per_search"). The computer opponent's
// three-ply search over 40 candidates of every kind. Aim: under 5 ms ("ms_per_choice").
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "Match3BoardScene.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_GameplayCore.h"

namespace {

using Match3Bench::Scene;
using namespace Match3;

// Both aims are in milliseconds and serve only as the divisor of "of_aim"; a run that misses its
// aim still passes.
constexpr double kSearchAimMs = 0.2;
constexpr double kChoiceAimMs = 5.0;

void BM_Match3FindAllPossibleMoves12x12(benchmark::State& state) {
    Scene scene;
    // Seeded before the board is laid and the core is set up, so what they draw from this world's
    // generator repeats from run to run.
    engine::Random::Of(scene.world).Seed(3);
    auto* core = scene.world.CreateObject("Gameplay")->AddComponent<M3_GameplayCore>();
    scene.board->SetLayout(nullptr);
    scene.Lay();
    core->Init(Root::MinigameParameters{});
    core->VerifyBoard();
    double seconds = 0;
    long long searches = 0;
    size_t moves = 0;
    for (auto _ : state) {
        // The clock stops before the found list is destroyed at the end of the pass, so freeing it
        // counts in the library's own time but not in "ms_per_search".
        const auto start = std::chrono::steady_clock::now();
        const std::vector<CharacterMove> found = core->FindAllPossibleMoves();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++searches;
        moves = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    // An empty result is reported as an error, since its time would say nothing about a search
    // that collects moves.
    if (moves == 0) {
        state.SkipWithError("the board offers no move");
        return;
    }
    const double ms = searches ? seconds * 1000.0 / static_cast<double>(searches) : 0;
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["ms_per_search"] = ms;
    // A search of 0.05 ms gives 0.25; above 1 the aim is missed.
    state.counters["of_aim"] = ms / kSearchAimMs;
}
// The unit sets only the library's time columns; the counters stay in milliseconds.
BENCHMARK(BM_Match3FindAllPossibleMoves12x12)->Unit(benchmark::kMicrosecond);

void BM_Match3ComputerSearch40Candidates(benchmark::State& state) {
    const M3_NodeTypeEnum kinds[] = {M3_NodeTypeEnum::Skull,     M3_NodeTypeEnum::Fire,    M3_NodeTypeEnum::Ice,
                                     M3_NodeTypeEnum::Coin,      M3_NodeTypeEnum::Diamond, M3_NodeTypeEnum::ChaosMana,
                                     M3_NodeTypeEnum::SunMana,   M3_NodeTypeEnum::MoonMana, M3_NodeTypeEnum::StarMana};
    // Both are declared before either Init because each takes the other's address as its opponent.
    M3_Character computer, player;
    computer.Init("crow_1", 100, 100, 30, 30, 30, 30, &player, nullptr, {}, M3_CharacterType::AI);
    player.Init("hero_1", 100, 100, 30, 30, 30, 30, &computer, nullptr, {}, M3_CharacterType::PlayerOne);
    std::vector<CharacterMove> candidates;
    int played = 0;
    // Candidate 39 gets kinds[3] (Coin), the number 6 and the cell (3, 3). Forty candidates go
    // round the nine kinds four times, and the first four kinds come up a fifth time.
    for (int i = 0; i < 40; ++i)
        candidates.emplace_back([&played] { ++played; }, kinds[i % 9], 3 + i % 4, std::pair<int, int>{i % 12, i / 12});
    double seconds = 0;
    long long choices = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Fresh in each pass, so an earlier choice can't hide a search that chose nothing.
        std::optional<CharacterMove> best;
        // The window starts fully open, so cut-offs come only from values found within the search.
        const float value = computer.AlphaBeta(candidates, {}, -std::numeric_limits<float>::infinity(),
                                               std::numeric_limits<float>::infinity(), 3, true, best);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++choices;
        benchmark::DoNotOptimize(value);
        if (!best) {
            state.SkipWithError("the search chose no move");
            // SkipWithError doesn't leave the loop by itself, hence the return.
            return;
        }
    }
    const double ms = choices ? seconds * 1000.0 / static_cast<double>(choices) : 0;
    state.counters["ms_per_choice"] = ms;
    state.counters["of_aim"] = ms / kChoiceAimMs;
}
BENCHMARK(BM_Match3ComputerSearch40Candidates)->Unit(benchmark::kMillisecond);

}  // namespace
