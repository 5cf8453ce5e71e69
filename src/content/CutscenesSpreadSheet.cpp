/*
 * Fills three timeline sheets, one for each cutscene type, from one spreadsheet document.
 * LoadSheets first creates the empty sheets, then awaits one read after another; a read fetches
 * the tab named after its type, parses it into the sheet and marks the sheet as a game cutscene.
 * The owning sheet pointers are the state all steps share, and an empty document id leaves them
 * null.
 */
#include "content/CutscenesSpreadSheet.h"

#include "content/SheetReader.h"

namespace Root {

engine::Routine CutscenesSpreadSheet::LoadSheets() {
    // Has to come first: the reads below are handed the sheet pointers it creates.
    PrepareSheets();
    co_await PrepareIntroSheet();
    co_await PrepareOutroSheet();
    co_await PrepareCreditsSheet();
}

void CutscenesSpreadSheet::PrepareSheets() {
    if (_spreadsheetId.empty()) {
        IntroSheet.reset();
        OutroSheet.reset();
        CreditsSheet.reset();
        return;
    }
    IntroSheet = std::make_unique<TimelineSheet>(GetCutsceneTypeNameFromCutsceneType(CutsceneType::Intro));
    OutroSheet = std::make_unique<TimelineSheet>(GetCutsceneTypeNameFromCutsceneType(CutsceneType::Outro));
    CreditsSheet = std::make_unique<TimelineSheet>(GetCutsceneTypeNameFromCutsceneType(CutsceneType::Credits));
}

// The raw pointer is taken at the call, so PrepareSheets must not run again until the read has
// ended: it would destroy the sheet being filled.
engine::Routine CutscenesSpreadSheet::PrepareIntroSheet() { return ReadSheet(IntroSheet.get(), CutsceneType::Intro); }
engine::Routine CutscenesSpreadSheet::PrepareOutroSheet() { return ReadSheet(OutroSheet.get(), CutsceneType::Outro); }
engine::Routine CutscenesSpreadSheet::PrepareCreditsSheet() { return ReadSheet(CreditsSheet.get(), CutsceneType::Credits); }

engine::Routine CutscenesSpreadSheet::ReadSheet(TimelineSheet* sheet, CutsceneType type) {
    if (_spreadsheetId.empty() || !sheet) co_return;
    std::shared_ptr<CustomFileWebRequest> request =
        SheetReader::GetSheet(_spreadsheetId, GetCutsceneTypeNameFromCutsceneType(type));
    // The request lives in the routine's own frame, so the reference in the lambda holds across
    // the wait.
    co_await engine::WaitUntil([&request] { return request->IsDone(); });
    SheetReader::LoadSheet(request->Data(), *sheet, false);
    request->Dispose();
    // Set after the wait, so a sheet still being read does not carry its type yet.
    sheet->IsGameCutscene = true;
    sheet->cutsceneType = type;
}

TimelineSheet* CutscenesSpreadSheet::GetTimelineSheetFromCutsceneType(CutsceneType type) const {
    switch (type) {
        case CutsceneType::Intro: return IntroSheet.get();
        case CutsceneType::Outro: return OutroSheet.get();
        case CutsceneType::Credits: return CreditsSheet.get();
        case CutsceneType::None: break;
    }
    return nullptr;
}

std::string CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType type) {
    switch (type) {
        case CutsceneType::Intro: return "Intro";
        case CutsceneType::Outro: return "Outro";
        case CutsceneType::Credits: return "Credits";
        case CutsceneType::None: break;
    }
    return "";
}

}  // namespace Root
