/*
 * Loads the game's main document by requesting its sheets together, building a table from each,
 * and then opening the cutscene document that the "Spreadsheets" table points to. The constructor
 * fixes the sheet names, and LoadSheets ties names, requests, tables and flags together by
 * position. Sheets that could not be read are collected by display name instead of stopping the
 * load, so the caller decides whether to go on.
 */
#include "content/ROOT_MainSpreadSheet.h"

#include <vector>

#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/ROOT_MainConfig.h"

namespace Root {

// The names are copied, so the configuration may go away afterwards. The defaults are built once
// and shared by later instances.
ROOT_MainSpreadSheet::ROOT_MainSpreadSheet(std::string id, const ROOT_MainConfig* config) : SpreadSheet(std::move(id)) {
    static const ROOT_MainConfig defaults;
    const ROOT_MainConfig& c = config ? *config : defaults;
    name_ = c.MainSpreadSheetName;
    spreadsheetsName_ = c.SpreadsheetsSheetName;
    resourcesName_ = c.ResourcesSheetName;
    locationsName_ = c.LocationsSheetName;
    navbarsName_ = c.NavbarsSheetName;
    storyLevelsName_ = c.StoryLevelsSheetName;
    masterValuesName_ = c.MasterValuesSheetName;
    tutorialsName_ = c.TutorialsSheetName;
    cutscenesKey_ = c.CutscenesSpreadSheetName;
}

ROOT_MainSpreadSheet::~ROOT_MainSpreadSheet() = default;

engine::Routine ROOT_MainSpreadSheet::LoadSheets() {
    // This order is the index used below: requests[n], tables and needed all follow it. A sheet
    // put in the middle shifts every one of them; 2 is locations, 6 is tutorials.
    const std::vector<std::string> names = {spreadsheetsName_, resourcesName_,    locationsName_, navbarsName_,
                                            storyLevelsName_,  masterValuesName_, tutorialsName_};
    SheetRequestPoll::Requests requests;
    for (const std::string& sheet : names) requests.push_back(SheetReader::GetSheet(_spreadsheetId, sheet));

    SheetRequestPoll poll;
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });

    auto display = [this](const std::string& sheet) { return SheetReader::SheetName(name_, sheet); };
    // Loading again destroys the earlier tables, so pointers taken from the getters do not survive
    // a second load.
    SheetsHash = std::make_unique<DictionarySheet>(requests[0]->Data(), display(names[0]));
    locations_ = std::make_unique<Root::LocationsSheet>(requests[2]->Data(), display(names[2]), true);
    navbar_ = std::make_unique<Root::NavbarSheet>(requests[3]->Data(), display(names[3]));
    StoryLevelsSheet = std::make_unique<ROOT_StoryLevelsSheet>(requests[4]->Data(), display(names[4]));
    _gameMasterValuesSheet = std::make_unique<MasterValuesSheet>(requests[5]->Data(), display(names[5]));
    _resourcesSheet = std::make_unique<ROOT_ResourcesSheet>(requests[1]->Data(), display(names[1]));
    _tutorialsSheetText = requests[6]->Data();

    unreadable_.clear();
    // The tables already know whether their text was an export; only the tutorials text is parsed here.
    const Sheet* tables[] = {SheetsHash.get(),       _resourcesSheet.get(),   locations_.get(), navbar_.get(),
                             StoryLevelsSheet.get(), _gameMasterValuesSheet.get(), nullptr};
    unreadableNeeded_.clear();
    // The game-wide values and the tutorials can be done without; the others hold the levels,
    // their documents and what the profile is read against.
    const bool needed[] = {true, true, true, true, true, false, false};
    // A sheet is listed once however many of the tests it fails. Failed master values (index 5) go
    // into unreadable_ only; failed locations (index 2) go into both lists.
    for (size_t i = 0; i < names.size(); ++i)
        if ((tables[i] && !tables[i]->IsSheetValid) || !requests[i]->IsSuccess() ||
            !SheetReader::IsSheetExport(requests[i]->Data(), tables[i])) {
            unreadable_.push_back(display(names[i]));
            if (needed[i]) unreadableNeeded_.push_back(display(names[i]));
        }
    // Only now, since the tables and the loop above still read the requests' data.
    for (auto& r : requests) r->Dispose();

    // The lookup leaves its output alone on a miss, so without this a second load could keep the
    // former id.
    cutscenesId_.clear();
    if (TryGetSpreadSheetId(cutscenesKey_, cutscenesId_)) {
        cutscenes_ = std::make_unique<Root::CutscenesSpreadSheet>(cutscenesId_);
        co_await cutscenes_->Load();
    } else {
        cutscenes_ = std::make_unique<Root::CutscenesSpreadSheet>("");
    }
}

// Before the load there is no table and the answer is false. On false, id keeps its value.
bool ROOT_MainSpreadSheet::TryGetSpreadSheetId(const std::string& key, std::string& id) const {
    const std::string_view* found = SheetsHash ? SheetsHash->Find(key) : nullptr;
    if (!found) return false;
    id = *found;
    return true;
}

}  // namespace Root
