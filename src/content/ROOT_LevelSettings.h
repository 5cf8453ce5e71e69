#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Named settings of one level: the #object column and the level's own column.
class ROOT_LevelSettings : public Sheet {
public:
    ROOT_LevelSettings(std::string_view text, const std::string& levelId, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "ROOT_LevelSettings"; }

    // Views of the table's cells: a holder that outlives the table keeps its own copies.
    const InsertionOrderedMap<std::string_view, std::string_view>& Values() const { return _values; }

private:
    std::string _levelId;
    int _objectIx = -1, _macrosIx = -1;
    InsertionOrderedMap<std::string_view, std::string_view> _values;
};

}  // namespace Root
