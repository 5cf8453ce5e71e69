#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Root {

// What the rows of one sheet name, checked once when the sheet has been read. Every fault is
// reported as a sheet error naming the sheet, the row as the spreadsheet shows it and the
// column; the data stays as read, so the game goes on as each sheet's own rules say.
class SheetReferences {
public:
    explicit SheetReferences(std::string sheetName) : sheetName_(std::move(sheetName)) {}

    // Row `row`, whose id is `id`, names `targets` (words of one cell) in `column`.
    void Link(std::string_view id, int row, std::string_view column, const std::vector<std::string>& targets);
    // Row `row` holds `value` in `column`, which no other row may hold. A blank value is skipped.
    void Unique(std::string_view column, std::string_view value, int row);

    // A link to its own row, and each circle of links, once, at the circle's first row.
    void ReportCircles() const;
    // Each link whose target `known` does not accept.
    void ReportUnknown(const std::function<bool(std::string_view)>& known, std::string_view what) const;

    // "<sheet> : Row <row>, column <column>: <text>" as a sheet error.
    static void Report(const std::string& sheetName, int row, std::string_view column, const std::string& text);

private:
    struct Links {
        int row = 0;
        std::string column;
        std::vector<std::string> targets;
    };
    std::string sheetName_;
    std::map<std::string, Links, std::less<>> links_;
    std::vector<std::string> order_;  // ids in row order, for reports in that order
    std::map<std::string, std::map<std::string, int, std::less<>>, std::less<>> unique_;
};

}  // namespace Root
