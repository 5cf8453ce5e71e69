#pragma once
#include <string>
#include <string_view>

#include "content/Sheet.h"
#include "core/InsertionOrderedMap.h"

namespace Merge {

// A location's "LevelSoftFails" sheet read for one level: the "#item" column and the level's
// own column ("#" and the level name). Items whose level cell is blank are left out.
class MRG_LevelSoftFailsSheet : public Root::Sheet {
public:
    MRG_LevelSoftFailsSheet(std::string_view text, const std::string& levelName, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "MRG_LevelSoftFailsSheet"; }

    const Root::InsertionOrderedMap<std::string, std::string>& Values() const { return values_; }

private:
    std::string levelColumn_;
    int itemIx_ = -1, levelIx_ = -1;
    Root::InsertionOrderedMap<std::string, std::string> values_;
};

}  // namespace Merge
