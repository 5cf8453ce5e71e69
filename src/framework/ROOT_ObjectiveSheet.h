#pragma once
#include <map>
#include <string>
#include <string_view>

#include "content/Sheet.h"

namespace Root {

// One objective's names and texts.
struct ROOT_ObjectiveSheetData {
    std::string name;
    std::string displayName;
    std::string descriptionWithoutParam;
    std::string descriptionWithParam;
    // For logging only.
    std::string ToString() const;
};

// The table of objective names and texts that the board mechanics load with their
// configuration documents. Rows are kept by name; a later row of a name replaces the earlier.
class ROOT_ObjectiveSheet : public Sheet {
public:
    ROOT_ObjectiveSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "ROOT_ObjectiveSheet"; }

    // Null when no row has exactly that name.
    const ROOT_ObjectiveSheetData* GetObjectiveByName(const std::string& name) const;
    const std::map<std::string, ROOT_ObjectiveSheetData>& Rows() const { return rows_; }

private:
    std::map<std::string, ROOT_ObjectiveSheetData> rows_;
    int nameIx_ = -1, displayNameIx_ = -1, withoutParamIx_ = -1, withParamIx_ = -1;
};

}  // namespace Root
