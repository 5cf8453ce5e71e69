/*
 * Loads the merge document: the base's sheets first, then six merge sheets named by the scene's
 * main configuration. The six reads are started together, awaited by one poll and built into typed
 * sheets that the document owns.
 */
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"

#include <vector>

#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/Reach.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_MainConfig.h"

namespace Merge {

engine::Routine MRG_ConfigSpreadsheet::LoadSheets() {
    co_await MechanicConfigSpreadsheet::LoadSheets();
    // Looked up after the base's wait, so the configuration is the one present now. Without it the
    // routine ends and the six merge sheets stay as they were.
    Merge::MRG_ConfigManager* manager = Root::Reach<MRG_ConfigManager>();
    const MRG_MainConfig* config = manager ? manager->MainConfig() : nullptr;
    if (!config) co_return;
    co_await LoadMergeSheets(*config);
}

engine::Routine MRG_ConfigSpreadsheet::LoadMergeSheets(const MRG_MainConfig& config) {
    // Copied before the wait: the scene may go while the reads run.
    const std::vector<std::string> names = {config.PiecesWorksheet,   config.ProductableWorksheet, config.EnergyOrbWorksheet,
                                            config.CoinWorksheet,     config.HierarchyWorksheet,   config.ObjectivesWorksheet};
    Root::SheetRequestPoll::Requests requests;
    for (const std::string& sheet : names) requests.push_back(Root::SheetReader::GetSheet(_spreadsheetId, sheet));
    Root::SheetRequestPoll poll;
    // The captured poll and requests live in the coroutine's frame, so the references hold across
    // the wait.
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });

    const std::string document = Name();
    auto display = [&document](const std::string& sheet) { return Root::SheetReader::SheetName(document, sheet); };
    // The index ties a request to its sheet type, so a change to the order of names must be
    // repeated here; the compiler would not notice a mismatch.
    Set(std::make_unique<Merge::MRG_PiecesSheet>(requests[0]->Data(), display(names[0])));
    Set(std::make_unique<Merge::MRG_ProductablePiecesSheet>(requests[1]->Data(), display(names[1])));
    Set(std::make_unique<Merge::MRG_EnergyOrbSheet>(requests[2]->Data(), display(names[2])));
    Set(std::make_unique<Merge::MRG_CoinSheet>(requests[3]->Data(), display(names[3])));
    Set(std::make_unique<Merge::MRG_HierarchiesSheet>(requests[4]->Data(), display(names[4])));
    Set(std::make_unique<Root::ROOT_ObjectiveSheet>(requests[5]->Data(), display(names[5])));
    // Released last, because the sheets are built from the requests' data.
    for (auto& r : requests) r->Dispose();
}

// The model keeps ownership; the result is only borrowed.
MRG_ConfigSpreadsheet* MRG_ConfigSpreadsheet::FromModel() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::MERGE);
    return model ? dynamic_cast<MRG_ConfigSpreadsheet*>(model->ConfigSpreadsheet.get()) : nullptr;
}

}  // namespace Merge
