#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "content/RandomExpr.h"
#include "content/Sheet.h"

namespace Root {

// Weighted random groups of one level. The level's cell of an object lists its groups, each
// an optional weight, an optional "%", an optional "*" and the group name (25%vip, 2*regular).
class ChanceSheet : public Sheet {
public:
    ChanceSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    // "Macro 'name':\n" for every group.
    std::string ToString() const override;

    // A member of the group drawn by weight; a name that is no group stands for itself.
    std::string GetRandom(const std::string& group) const;
    // The group's distinct members; a list of the name alone when it is no group or empty.
    std::vector<std::string> GetAll(const std::string& group) const;

    // The group name and weight of one token; no value when the weight is malformed.
    // An empty name means the token names no group.
    struct Macro {
        std::string group;
        float weight = 1;
    };
    static std::optional<Macro> ParseMacro(std::string_view token);

    std::set<std::string> Disabled;
    std::set<std::string> NewItems;
    InsertionOrderedMap<std::string, std::unique_ptr<RandomExpr>> macros;

protected:
    // For subclasses that add columns: they parse after setting up their own fields.
    ChanceSheet(const std::string& levelId, std::string sheetName);
    void Parse(std::string_view text);

    std::string _levelId;
    std::string _sheetName;
    int _orderIx = -1, _argIx = -1, _macrosIx = -1;

private:
    int rowsSeen_ = 1;  // for messages only: the table itself does not count rows
};

}  // namespace Root
