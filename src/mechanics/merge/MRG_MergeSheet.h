#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "content/Sheet.h"
#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/InsertionOrderedMap.h"
#include "core/StringExtension.h"
#include "engine/core/Log.h"

namespace Merge {

// What the merge configuration sheets share: rows kept by their key in sheet order (a
// repeated key replaces the earlier record in its place), and the report of a row that
// cannot be read, after which the following rows are still read.
template <class Row>
class MRG_MergeSheet : public Root::Sheet {
public:
    using Rows = Root::InsertionOrderedMap<std::string, Row>;

    const Rows& AllRows() const { return rows_; }
    // Null when no row has exactly that key.
    const Row* Find(std::string_view key) const {
        auto it = rows_.find(std::string(key));
        return it == rows_.end() ? nullptr : &it->second;
    }

protected:
    // rowReport opens the row's error prompt ("Couldn't read PiecesSheet row ("); with
    // consoleToo its first part goes to the console as well.
    MRG_MergeSheet(std::string name, std::string rowReport, bool consoleToo = false)
        : Sheet(std::move(name)), rowReport_(std::move(rowReport)), consoleToo_(consoleToo) {}

    // Steps the row counter, then stores what read makes of the row under its key. A row of
    // blank cells only is a gap in the sheet and is skipped; a row with a blank key, or one
    // whose read throws, is reported with its number and left out.
    template <class Read>
    void StoreRow(Root::SheetRow row, Read&& read) {
        ++rowNumber;
        bool blank = true;
        for (std::string_view cell : row)
            if (!Root::SheetReader::Trimmed(cell).empty()) blank = false;
        if (blank) return;
        try {
            std::pair<std::string, Row> keyed = read(row);
            if (keyed.first.empty()) throw Root::SheetRowError("the row has no key");
            rows_.insert_or_assign(std::move(keyed.first), std::move(keyed.second));
        } catch (const std::exception& e) {
            const std::string opening = rowReport_ + std::to_string(rowNumber);
            if (consoleToo_) engine::Log::Info(opening);
            Root::ROOT_DebugManager::PromptError(opening + "): " + e.what());
        }
    }

    // The cell whitespace-reduced; "" for a column the sheet lacks.
    std::string Text(Root::SheetRow row, int ix) { return std::string(Reduced(Root::SheetReader::ValueOrNull(row, ix))); }
    // The cell as an integer; fallback when it is no integer.
    static int Number(Root::SheetRow row, int ix, int fallback) {
        int value = fallback;
        return Root::SheetReader::TryParseInt(Root::SheetReader::ValueOrNull(row, ix), value) ? value : fallback;
    }

    // Letters compared without their case, as the type and family lookups compare.
    static bool SameIgnoringCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() && Root::StringExtension::ToLowerInvariant(a) == Root::StringExtension::ToLowerInvariant(b);
    }

private:
    Rows rows_;
    std::string rowReport_;
    bool consoleToo_;
};

}  // namespace Merge
