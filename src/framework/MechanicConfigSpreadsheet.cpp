#include "framework/MechanicConfigSpreadsheet.h"

#include <vector>

#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"

namespace Mechanics {

engine::Routine MechanicConfigSpreadsheet::LoadSheets() {
    static const Root::ROOT_MainConfig defaults;
    const Root::ROOT_MainConfig* config = Root::Reach<Root::ROOT_MainConfig>();
    const Root::ROOT_MainConfig& c = config ? *config : defaults;
    const std::vector<std::string> names = {c.MasterValuesSheetName, c.BalanceSheetName, c.TutorialsSheetName,
                                            c.LocationsSheetName};
    Root::SheetRequestPoll::Requests requests;
    for (const std::string& sheet : names) requests.push_back(Root::SheetReader::GetSheet(_spreadsheetId, sheet));

    Root::SheetRequestPoll poll;
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });

    const std::string document = Name();
    auto display = [&document](const std::string& sheet) { return Root::SheetReader::SheetName(document, sheet); };
    masterValuesSheet_ = std::make_unique<Root::MasterValuesSheet>(requests[0]->Data(), display(names[0]));
    if (requests[1]->IsSuccess()) balanceSheet_ = std::make_unique<Root::BalanceSheet>(requests[1]->Data(), display(names[1]));
    SetTutorialsSheet(display(names[2]), requests[2]->IsSuccess() ? requests[2]->Data() : std::string(),
                      requests[2]->IsSuccess());
    // A mechanic's own Locations sheet has no "#type" column: the document's mechanic is the type.
    if (requests[3]->IsSuccess())
        locationsSheet_ = std::make_unique<Root::LocationsSheet>(requests[3]->Data(), display(names[3]), false);
    // The reader only logs text that is no export to the console; a document's sheet that did
    // not arrive whole is worth a sheet warning.
    // The tables know whether they read an export; only the tutorials text is parsed again.
    const Root::Sheet* tables[] = {masterValuesSheet_.get(), balanceSheet_.get(), nullptr, locationsSheet_.get()};
    for (size_t i = 0; i < names.size(); ++i)
        if (!requests[i]->IsSuccess() || !Root::SheetReader::IsSheetExport(requests[i]->Data(), tables[i]))
            Root::ROOT_DebugManager::LogSheetWarning(display(names[i]), "Sheet could not be read",
                                                     requests[i]->IsSuccess() ? "" : requests[i]->Error());
    for (auto& r : requests) r->Dispose();
}

bool MechanicConfigSpreadsheet::HasLocationsRow(const std::string& location) const {
    return locationsSheet_ && locationsSheet_->rows.contains(location);
}

}  // namespace Mechanics
