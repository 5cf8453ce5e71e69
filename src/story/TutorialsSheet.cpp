#include "story/TutorialsSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

TutorialsSheet::TutorialsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
    if (rows.empty()) LogWarning("Unable to read data from Tutorials Sheet");
}

void TutorialsSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#uniqueId", &_uniqueIdIx, true},
                                   {"#parameter", &_parameterIx, true},
                                   {"#tutorialId", &_tutorialIdIx, true},
                                   {"#triggerEvent", &_triggerEventIx, true},
                                   {"#objectToSelect", &_objectToSelectIx, true},
                                   {"#bubbleSpeakerId", &_bubbleSpeakerIdIx, true},
                                   {"#conditions", &_conditionsIx, true}};
    BindColumns(columnNames, columns);
    // A missing column is reported, yet the rows are still read: a missing list column reads
    // as empty lists, a missing text column makes each row unreadable on its own.
    IsSheetValid = true;
}

void TutorialsSheet::AddRow(SheetRow row) {
    ++rowNumber;
    try {
        TutorialsSheetData data;
        data.objectsToSelect = SheetReader::BuildArrayOfStrings(row, _objectToSelectIx);
        data.bubbleSpeakers = SheetReader::BuildArrayOfStrings(row, _bubbleSpeakerIdIx);
        data.conditions = SheetReader::BuildArrayOfStrings(row, _conditionsIx);
        data.uniqueId = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _uniqueIdIx));
        data.parameter = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _parameterIx));
        data.tutorialId = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _tutorialIdIx));
        data.triggerEvent = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _triggerEventIx));
        rows.insert_or_assign(data.uniqueId, std::move(data));
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read TutorialsSheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
