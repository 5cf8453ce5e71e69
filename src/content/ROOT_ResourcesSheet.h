#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Sheet.h"
#include "content/SheetReferences.h"

namespace Root {

// Views of the table's cells: a holder that outlives the table keeps its own copies.
class ResourceSheetDataRow {
public:
    std::string_view resourceCodeName;     // the name in the profile and in code
    std::string_view resourceProjectName;  // the project's own name
    int initialValue = 0;                  // what a new profile starts with
    std::set<std::string_view> resourceTags;
};

// The resources, in sheet order; every other "#" column is a tag column.
class ROOT_ResourcesSheet : public Sheet {
public:
    ROOT_ResourcesSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "ROOT_ResourcesSheet"; }

    // Names of the tag columns (without "#") whose cell in the row is not blank.
    std::set<std::string_view> GetResourceTags(SheetRow row) const;

    std::vector<ResourceSheetDataRow> rows;

private:
    int _rowNumber = 1;
    int _codeNameIx = -1, _projectNameIx = -1, _initialValueIx = -1;
    std::map<int, std::string_view> _tags;  // header cells without their "#"
    SheetReferences references_{sheetName};
};

}  // namespace Root
