/*
 * Reads the pages of the world map into a map keyed by page number, dropping debug levels on the
 * way. The constructor runs the whole load; AddRow numbers the pages as it goes and keeps Titles
 * in step with the rows.
 */
#include "content/NavbarSheet.h"

#include <algorithm>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

NavbarSheet::NavbarSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
    // An unreadable export has been reported as such already.
    if (ReadFromExport && rows.empty()) LogSheetError(sheetName + " is empty! There must be at least one level in game!", "");
}

void NavbarSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#episode", &_episodeIx, true},
                                   {"#chapter", &_chapterIx, true},
                                   {"#levels", &_levelsIx, true},
                                   {"#navbar_title", &_titleIx, true}};
    BindColumns(columnNames, columns);
}

void NavbarSheet::AddRow(SheetRow row) {
    ++rowNumber;
    try {
        NavbarSheetData data;
        data.levels = SheetReader::Words(SheetReader::ValueOrNull(row, _levelsIx));
        // Taken before the erase, to tell a page that listed only debug levels, which is dropped,
        // from one that listed no levels, which is kept.
        const size_t listed = data.levels.size();
        std::erase_if(data.levels, [](std::string_view id) { return SheetReader::IsDebugLevel(id); });
        if (listed > 0 && data.levels.empty()) {
            // If the second of three rows holds only debug levels, the pages kept are numbered 1
            // and 2, without a gap.
            --rowNumber;  // a page of debug levels only gives its number to the next row
            return;
        }
        data.episode = Reduced(SheetReader::Cell(row, _episodeIx));
        data.chapter = Reduced(SheetReader::Cell(row, _chapterIx));
        data.title = Reduced(SheetReader::Cell(row, _titleIx));
        // Comes after the cells are read, so a row that fails there adds neither a title nor a
        // page.
        Titles.push_back(data.title);
        rows.insert_or_assign(std::to_string(rowNumber), std::move(data));
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read Navbars row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
