/*
 * Loads the match-3 worksheets after the framework's own, as a coroutine. The main configuration
 * supplies the four sheet names; the requests are awaited together, and each successful one is
 * parsed and stored by type. A failed sheet costs a warning and does not hold back the others.
 */
#include "mechanics/match3/M3_ConfigSpreadSheet.h"

#include <vector>

#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/Reach.h"
#include "engine/core/Log.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_MainConfig.h"

namespace Match3 {

engine::Routine M3_ConfigSpreadSheet::LoadSheets() {
    co_await MechanicConfigSpreadsheet::LoadSheets();
    // Looked up after the base load, so a main configuration that starts during that wait is still
    // found.
    const M3_ConfigManager* manager = Root::Reach<M3_ConfigManager>();
    const M3_MainConfig* config = manager ? manager->MainConfig() : nullptr;
    if (!config) {
        engine::Log::Error("Failed to load M3 sheets. Main config of m3 is null!");
        co_return;
    }
    co_await LoadMatch3Sheets(*config);
}

engine::Routine M3_ConfigSpreadSheet::LoadMatch3Sheets(const M3_MainConfig& config) {
    // Copied before the wait: the scene may go while the reads run.
    const std::vector<std::string> names = {config.TilesWorksheet, config.SpellsWorksheet, config.CharactersWorksheet,
                                            config.ObjectivesWorksheet};
    Root::SheetRequestPoll::Requests requests;
    // Requests keep the order of the names, and the indices below rely on it: 0 tiles, 1 spells, 2
    // characters, 3 objectives.
    for (const std::string& sheet : names) requests.push_back(Root::SheetReader::GetSheet(_spreadsheetId, sheet));
    Root::SheetRequestPoll poll;
    // The captured references stay valid while suspended, since both objects live in the
    // coroutine's frame.
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });

    const std::string document = Name();
    auto loaded = [&](size_t i) {
        if (requests[i]->IsSuccess()) return true;
        CouldntLoadSheetWarning(names[i]);
        return false;
    };
    auto display = [&document](const std::string& sheet) { return Root::SheetReader::SheetName(document, sheet); };
    if (loaded(0)) Set(std::make_unique<M3_TilesSheet>(requests[0]->Data(), display(names[0])));
    if (loaded(1)) Set(std::make_unique<M3_SpellsSheet>(requests[1]->Data(), display(names[1])));
    if (loaded(2)) Set(std::make_unique<M3_CharactersSheet>(requests[2]->Data(), display(names[2])));
    if (loaded(3)) Set(std::make_unique<Root::ROOT_ObjectiveSheet>(requests[3]->Data(), display(names[3])));
    // Comes after the last use of Data(), and covers failed requests too.
    for (auto& r : requests) r->Dispose();
}

void M3_ConfigSpreadSheet::CouldntLoadSheetWarning(const std::string& sheetName) const {
    engine::Log::Warning("Couldn't load " + sheetName + " sheet!");
}

// Null when there is no model or its spreadsheet is of another type. The model keeps ownership, so
// the pointer must not outlive it.
M3_ConfigSpreadSheet* M3_ConfigSpreadSheet::FromModel() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
    return model ? dynamic_cast<M3_ConfigSpreadSheet*>(model->ConfigSpreadsheet.get()) : nullptr;
}

}  // namespace Match3
