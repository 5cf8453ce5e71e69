/*
 * Turns the text of a tutorials sheet into records keyed by unique id and collects the references
 * the rows make. The constructor hands the sheet to the loader; SetColumnNames binds header names
 * to column indexes, and AddRow reads cells through those indexes, so the header has to come
 * first. Each readable row also feeds two link collections, one for the tutorials it waits on and
 * one for the levels it names, which ReportReferences checks once loading is done.
 */
#include "story/TutorialsSheet.h"

#include <vector>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

TutorialsSheet::TutorialsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
    // An empty result is logged, and construction still succeeds with no records.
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
    // Counted outside the try, so a row that fails still moves the number on and later messages
    // name their own row.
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
        std::vector<std::string> waits, levels;
        for (const std::string& condition : data.conditions) {
            // For "levComp(12)" open is 7 and close is 10, giving kind "levComp" and argument
            // "12". The last ')' is used, so an argument may itself hold brackets; a condition
            // without a pair in order makes no link but stays in data.conditions.
            const size_t open = condition.find('('), close = condition.rfind(')');
            if (open == std::string::npos || close == std::string::npos || close < open) continue;
            const std::string kind = condition.substr(0, open), argument = condition.substr(open + 1, close - open - 1);
            if (kind == "tutSeen") waits.push_back(argument);
            else if (kind == "levComp" || kind == "levNotComp" || kind == "curLevel") levels.push_back(argument);
        }
        if (data.triggerEvent.starts_with("TutorialFinished(")) {
            const size_t at = data.triggerEvent.find("tutr=");
            if (at != std::string::npos) {
                // With "TutorialFinished(tutr=intro)" at is 17 and end is 27, so the 5 characters
                // from 22 on give "intro"; without a ',' or ')' the rest of the string is taken.
                const size_t end = data.triggerEvent.find_first_of(",)", at);
                waits.push_back(data.triggerEvent.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5));
            }
        }
        waits_.Link(data.uniqueId, rowNumber, "#conditions or #triggerEvent", waits);
        levels_.Link(data.uniqueId, rowNumber, "#conditions", levels);
        // Comes after both Link calls because data is moved from here.
        rows.insert_or_assign(data.uniqueId, std::move(data));
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read TutorialsSheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

void TutorialsSheet::ReportReferences(const std::function<bool(std::string_view)>& levelExists) const {
    waits_.ReportCircles();
    levels_.ReportUnknown(levelExists, "level");
}

}  // namespace Root
