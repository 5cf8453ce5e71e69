// The merge board on its largest size, 12 by 12: laying a level out (every cell's record, a
// piece visual made from its template for each piece, a background for every cell) and one
// merge of a group of 13 (the search, the five new pieces placed from the rest cell outwards
// with their visuals, the events). Aims: under 5 ms a build ("ms_per_build") and 0.05 ms a
// merge ("ms_per_merge"); "of_aim" is the share of the aim used. The hint search over a full
// board with locked and rocked pieces, which the soft-fail check runs every frame: under 0.1 ms
// ("ms_per_search").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/app/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_LevelDataSheet.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace {

using namespace Merge;

constexpr int kSize = 12;
constexpr double kBuildAimMs = 5.0, kMergeAimMs = 0.05, kHintAimMs = 0.1;

std::string Pieces() {
    std::string text = R"({"values": [["#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl",)"
                       R"( "#exceptionalMerge", "#softFailPrice"])";
    for (const char* family : {"apple", "pear", "plum"})
        for (int level = 1; level <= 4; ++level)
            text += std::string(", [\"") + family + std::to_string(level) + "\", \"\", \"\", \"NORMAL\", \"" + family +
                    "\", \"" + std::to_string(level) + "\", \"\", \"\"]";
    return text + "]}";
}

// A merge scene as the board sees it, with a layout that holds no group of three except,
// when asked for, 13 apples in a block around the rest cell (6, 6).
struct Scene {
    engine::World world;
    MRG_BoardManager* board = nullptr;
    MRG_MergeManager* rule = nullptr;
    MRG_BoardManager::Grid calm, withGroup, held;

    Scene() {
        engine::RegisterEngineComponents();
        Root::RegisterCoreComponents();
        Mechanics::MechanicsConnector::Init();
        engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_BENCH_DATA_DIR) + "/templates");
        Mechanics::MechanicsModel& model = *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MERGE);
        engine::GameObject* menuObject = world.CreateObject("IngameMenu", nullptr, true);
        engine::GameObject* hudObject = world.CreateObject("HUD Horizontal", menuObject, true);
        hudObject->AddComponent<Example::E_HUD>();
        auto* borders = world.CreateObject("BoardArea", hudObject, true)->AddComponent<Root::BoardBordersController>();
        auto* menu = menuObject->AddComponent<Example::E_IngameMenu>();
        model.IngameMenu.Set(menu, menu);
        auto config = std::make_shared<MRG_ConfigSpreadsheet>("merge-config");
        config->Set(std::make_unique<MRG_PiecesSheet>(Pieces(), "Pieces"));
        model.ConfigSpreadsheet = config;
        engine::GameObject* managers = world.CreateObject("Managers");
        managers->AddComponent<MRG_EventManager>();
        rule = managers->AddComponent<MRG_MergeManager>();
        auto* catalogue = managers->AddComponent<MRG_IOManager>();
        for (const char* family : {"apple", "pear", "plum"})
            for (int level = 1; level <= 4; ++level)
                catalogue->boardItemTextures.push_back({"art/merge/pieces/" + std::string(family) + std::to_string(level) + ".png"});
        engine::GameObject* boardObject = world.CreateObject("Board", nullptr, true);
        board = boardObject->AddComponent<MRG_BoardManager>();
        board->boardParent.Reset(world.CreateObject("Pieces", boardObject, true));
        board->backgroundParent.Reset(world.CreateObject("Backgrounds", boardObject, true));
        board->outsideBoardParent.Reset(world.CreateObject("Outside", boardObject, true));
        board->flyingObjectsParent.Reset(world.CreateObject("Flying", boardObject, true));
        world.Step(1.0f / 60.0f);
        menu->ShowHudHorizontalBottom();
        borders->SizeOfPiece = 0.5f;
        borders->DistanceBetweenPieces = 0.25f;

        // Stripes of the three families and their first three levels.
        const char* families[] = {"apple", "pear", "plum"};
        for (int y = 0; y < kSize; ++y) {
            calm.emplace_back();
            withGroup.emplace_back();
            held.emplace_back();
            for (int x = 0; x < kSize; ++x) {
                const std::string striped = std::string(families[(x + 2 * y) % 3]) + std::to_string(1 + (x / 3 + y) % 3);
                const bool inGroup = (y >= 5 && y <= 7 && x >= 4 && x <= 7) || (y == 8 && x == 6);
                calm.back().push_back(MergeLevelDataSheetObjectData(striped));
                // Every fourth cell locked and every seventh rocked: the hint search asks the
                // merge rule what a merge around each of them would reach.
                MergeLevelDataSheetObjectData heldCell(striped);
                heldCell.lockLevel = (x + y) % 4 == 0 ? 3 : 0;
                heldCell.isRocked = (x * kSize + y) % 7 == 3;
                held.back().push_back(heldCell);
                withGroup.back().push_back(MergeLevelDataSheetObjectData(inGroup ? "apple1" : (x % 2 ? "pear4" : "plum4")));
            }
        }
    }
};

void BM_MergeBoardBuild12x12(benchmark::State& state) {
    Scene scene;
    double seconds = 0;
    long long builds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.board->Build(kSize, kSize, scene.calm);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++builds;
        state.PauseTiming();
        scene.world.Step(1.0f / 60.0f);  // the previous board's visuals go at the frame's end
        state.ResumeTiming();
    }
    if (scene.board->GetEmptyNodesAmount() != 0) state.SkipWithError("the board has empty cells");
    const double ms = builds ? seconds * 1000.0 / static_cast<double>(builds) : 0;
    state.counters["ms_per_build"] = ms;
    state.counters["of_aim"] = ms / kBuildAimMs;
}
BENCHMARK(BM_MergeBoardBuild12x12)->Unit(benchmark::kMillisecond);

void BM_MergeOfThirteen(benchmark::State& state) {
    Scene scene;
    double seconds = 0;
    long long merges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.board->Build(kSize, kSize, scene.withGroup);
        // As in play, frames pass between merges: the board makes its spare visuals then.
        for (int frame = 0; frame < static_cast<int>(MRG_BoardManager::kSpareVisuals); ++frame) scene.world.Step(1.0f / 60.0f);
        MRG_NodeData* rested = scene.board->GetNode(6, 6);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool merged = scene.rule->Merge(rested, rested);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++merges;
        if (!merged || scene.board->GetEmptyNodesAmount() != 8) {
            state.SkipWithError("the group of 13 did not become five pieces");
            return;
        }
    }
    const double ms = merges ? seconds * 1000.0 / static_cast<double>(merges) : 0;
    state.counters["ms_per_merge"] = ms;
    state.counters["of_aim"] = ms / kMergeAimMs;
}
BENCHMARK(BM_MergeOfThirteen)->Unit(benchmark::kMicrosecond);

void BM_GroupsToHint12x12(benchmark::State& state) {
    Scene scene;
    auto* hints = scene.rule->GetGameObject().AddComponent<MRG_HintManager>();
    scene.board->Build(kSize, kSize, scene.held);
    scene.world.Step(1.0f / 60.0f);
    double seconds = 0;
    long long searches = 0;
    size_t groups = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<MRG_HintManager::Groups> found = hints->GetGroupsToHint();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++searches;
        groups = found ? found->size() : 0;
        benchmark::DoNotOptimize(found);
    }
    if (groups == 0) state.SkipWithError("the board gave no hint group");
    const double ms = searches ? seconds * 1000.0 / static_cast<double>(searches) : 0;
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["ms_per_search"] = ms;
    state.counters["of_aim"] = ms / kHintAimMs;
}
BENCHMARK(BM_GroupsToHint12x12)->Unit(benchmark::kMicrosecond);

}  // namespace
