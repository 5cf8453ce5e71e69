/*
 * Gives the sheet tables their common ground: it owns the text their cell views point into, binds
 * headers to column indexes, and reports problems under the sheet's name. Text is only ever added,
 * so views from an earlier read stay valid.
 */
#include "content/Sheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/Log.h"

namespace Root {

void Sheet::KeepText(std::unique_ptr<char[]> text) {
    // Moving the pointer leaves the characters at their address, so rows of an earlier read still
    // point at them.
    if (text_) earlierTexts_.push_back(std::move(text_));
    text_ = std::move(text);
}

std::string_view Sheet::Reduced(std::string_view cell) {
    // Once trimmed, the cell cannot end in white space, so looking at cell[i + 1] below stays
    // inside it. One blank between two words passes as a view; two in a row need a kept text.
    cell = SheetReader::Trimmed(cell);
    // Only a blank between words may stay; any other white space inside needs a text of its own.
    for (size_t i = 0; i < cell.size(); ++i)
        if (cell[i] <= ' ' && SheetReader::IsWhiteSpace(cell[i]) && (cell[i] != ' ' || SheetReader::IsWhiteSpace(cell[i + 1])))
            return keptTexts_.emplace_back(SheetReader::ReduceWhiteSpaces(cell));
    return cell;
}

void Sheet::LogSheetError(const std::string& text, const std::string& value) {
    // The facade works without the debug component, so a sheet error is never lost.
    ROOT_DebugManager::LogSheetError(sheetName, text, value);
    // Nothing here sets it back, so one error marks the sheet for good.
    IsSheetValid = false;
}

void Sheet::BindColumns(SheetRow columnNames, std::span<const SheetColumn> columns,
                        const std::function<void(int, std::string_view)>& unclaimed) {
    for (size_t i = 0; i < columnNames.size(); ++i) {
        const int ix = static_cast<int>(i);
        bool claimed = false;
        for (const SheetColumn& c : columns)
            if (columnNames[i] == c.name) {
                *c.index = ix;
                claimed = true;
            }
        if (!claimed && unclaimed) unclaimed(ix, columnNames[i]);
    }
    // Checked after all headers are bound, since any of several alternative headers may have
    // filled a shared index.
    for (const SheetColumn& c : columns)
        if (c.required && *c.index < 0) LogSheetError("Missing column", std::string(c.reportAs.empty() ? c.name : c.reportAs));
}

void Sheet::LogWarning(const std::string& msg) const {
    const std::string text = sheetName + " - " + msg;
    if (Reach<ROOT_DebugManager>()) ROOT_DebugManager::LogWarning(text);
    else engine::Log::Warning(text);
}

}  // namespace Root
