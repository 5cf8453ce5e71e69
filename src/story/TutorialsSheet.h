#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Sheet.h"
#include "content/SheetReferences.h"
#include "core/InsertionOrderedMap.h"

namespace Root {

// A Tutorials sheet: one record per "#uniqueId", in row order (a later row with the same id
// takes the earlier one's place).
class TutorialsSheet : public Sheet {
public:
    struct TutorialsSheetData {
        std::string uniqueId;
        std::string parameter;
        std::string tutorialId;
        std::string triggerEvent;
        std::vector<std::string> objectsToSelect;
        std::vector<std::string> bubbleSpeakers;
        std::vector<std::string> conditions;

        TutorialsSheetData Copy() const { return *this; }
    };

    TutorialsSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "TutorialsSheet"; }

    InsertionOrderedMap<std::string, TutorialsSheetData> rows;

    // What the rows name, reported once per load by whoever loads the sheet: a tutorial that
    // waits for itself or, through others, for itself again ("tutSeen" conditions and
    // "TutorialFinished(tutr=...)" triggers), and level conditions naming no level.
    void ReportReferences(const std::function<bool(std::string_view)>& levelExists) const;

private:
    SheetReferences waits_{sheetName};
    SheetReferences levels_{sheetName};
    int _uniqueIdIx = -1, _parameterIx = -1, _tutorialIdIx = -1, _triggerEventIx = -1, _objectToSelectIx = -1,
        _bubbleSpeakerIdIx = -1, _conditionsIx = -1;
};

}  // namespace Root
