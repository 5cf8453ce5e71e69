#include "content/NavbarSheet.h"

#include <algorithm>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

NavbarSheet::NavbarSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
    if (rows.empty()) LogSheetError(sheetName + " is empty! There must be at least one level in game!", "");
}

void NavbarSheet::SetColumnNames(SheetRow columnNames) {
    for (size_t i = 0; i < columnNames.size(); ++i) {
        const int ix = static_cast<int>(i);
        if (columnNames[i] == "#episode") _episodeIx = ix;
        else if (columnNames[i] == "#chapter") _chapterIx = ix;
        else if (columnNames[i] == "#levels") _levelsIx = ix;
        else if (columnNames[i] == "#navbar_title") _titleIx = ix;
    }
    if (_episodeIx < 0) LogSheetError("Missing column", "#episode");
    if (_chapterIx < 0) LogSheetError("Missing column", "#chapter");
    if (_levelsIx < 0) LogSheetError("Missing column", "#levels");
    if (_titleIx < 0) LogSheetError("Missing column", "#navbar_title");
}

void NavbarSheet::AddRow(SheetRow row) {
    ++rowNumber;
    try {
        NavbarSheetData data;
        data.levels = SheetReader::BuildArrayOfStrings(row, _levelsIx);
        const size_t listed = data.levels.size();
        std::erase_if(data.levels, [](const std::string& id) { return SheetReader::IsDebugLevel(id); });
        if (listed > 0 && data.levels.empty()) {
            --rowNumber;  // a page of debug levels only gives its number to the next row
            return;
        }
        data.episode = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _episodeIx));
        data.chapter = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _chapterIx));
        data.title = SheetReader::ReduceWhiteSpaces(SheetReader::Cell(row, _titleIx));
        Titles.push_back(data.title);
        rows.insert_or_assign(std::to_string(rowNumber), std::move(data));
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read Navbars row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
