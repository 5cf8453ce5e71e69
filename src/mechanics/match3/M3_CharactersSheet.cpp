/*
 * Turns the sheet's text into character records: headings are bound to column indices, and the
 * rows are then read through those indices. Numbers are checked here but stored as text.
 */
#include "mechanics/match3/M3_CharactersSheet.h"

namespace Match3 {

M3_CharactersSheet::M3_CharactersSheet(std::string_view text, std::string name)
    : MRG_MergeSheet(std::move(name), "Couldn't read Characters Sheet row (", true) {
    // Runs in the constructor's body, when the base and the index members are already initialised,
    // so the calls back into this object reach the overrides below.
    Root::SheetReader::LoadSheet(text, *this, false);
    if (AllRows().empty()) Root::ROOT_DebugManager::PromptWarning("Unable to read data from Characters Sheet");
}

void M3_CharactersSheet::SetColumnNames(Root::SheetRow columnNames) {
    const Root::SheetColumn columns[] = {
        {"#id", &idIx_, true},           {"#Level", &levelIx_, true},     {"#HP", &hpIx_, true},
        {"#maxChaos", &maxChaosIx_, true}, {"#maxSun", &maxSunIx_, true}, {"#maxMoon", &maxMoonIx_, true},
        {"#maxStar", &maxStarIx_, true}, {"#Spell1", &spell1Ix_, true},   {"#Spell2", &spell2Ix_, true},
        {"#Spell3", &spell3Ix_, true},   {"#Spell4", &spell4Ix_, true},
    };
    BindColumns(columnNames, columns);
}

void M3_CharactersSheet::AddRow(Root::SheetRow row) {
    StoreRow(row, [this](Root::SheetRow cells) {
        // Parses only to check and returns the cell's text: "120" is stored as "120", while "abc"
        // throws and so rejects the row.
        auto whole = [this, cells](int ix, std::string_view column) {
            std::string text = Text(cells, ix);
            int value = 0;
            if (!Root::SheetReader::TryParseInt(text, value))
                throw Root::SheetRowError(std::string(column) + " is no whole number: \"" + text + "\"");
            return text;
        };
        M3_CharactersSheetData data;
        const std::string name = Text(cells, idIx_);
        if (name.empty()) throw Root::SheetRowError("the row has no #id");
        // An id "knight" at level "3" becomes "knight_3". Only the id must be filled: an empty
        // level gives "knight_". The spell cells are not checked either.
        data.id = name + "_" + Text(cells, levelIx_);
        data.hp = whole(hpIx_, "#HP");
        data.maxChaos = whole(maxChaosIx_, "#maxChaos");
        data.maxSun = whole(maxSunIx_, "#maxSun");
        data.maxMoon = whole(maxMoonIx_, "#maxMoon");
        data.maxStar = whole(maxStarIx_, "#maxStar");
        data.spell1 = Text(cells, spell1Ix_);
        data.spell2 = Text(cells, spell2Ix_);
        data.spell3 = Text(cells, spell3Ix_);
        data.spell4 = Text(cells, spell4Ix_);
        // A copy, so the record keeps its own id when both are moved into the pair.
        std::string key = data.id;
        return std::pair{std::move(key), std::move(data)};
    });
}

}  // namespace Match3
