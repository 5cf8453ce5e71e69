/*
 * Fills one location's table of levels from sheet text and checks the rows while they are read.
 * The constructor runs the load: the header binds the column indices, then AddRow reads cells
 * through them, notes keys and unlock links in references_, and stores the row under its level.
 * Unlock circles are looked for once the rows are in, and unknown unlock levels when the owner
 * calls for it.
 */
#include "content/ROOT_LevelsSheet.h"

#include <cstdlib>
#include <vector>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
    // A circle can only be seen once its last link is recorded: if A is unlocked by B and B by A,
    // the row of A alone shows nothing wrong.
    references_.ReportCircles();
}

// The rows hold only this location's levels, so the caller supplies the test of which names exist.
void ROOT_LevelsSheet::ReportUnknownUnlocks(const std::function<bool(std::string_view)>& levelExists) const {
    references_.ReportUnknown(levelExists, "level");
}

// Objective parameters are counts, scores and times: none of them can be below zero.
void ROOT_LevelsSheet::CheckParams(std::string_view column, std::string_view params) {
    // With the entry "time=-5", the part after '=' is "-5" and is reported; "time=5" passes, and
    // an entry without '=' is skipped. This only reports: the row is stored either way.
    for (std::string_view entry : SheetReader::Words(params)) {
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        // strtod needs a terminated string, which a view into the cell does not promise, hence the
        // copy.
        const std::string number(entry.substr(equals + 1));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        // The number must use up the whole text, so "-5s" is taken as no number and passed over.
        if (!number.empty() && end == number.c_str() + number.size() && value < 0)
            SheetReferences::Report(sheetName, rowNumber, column, "\"" + std::string(entry) + "\" is below zero");
    }
}

void ROOT_LevelsSheet::SetColumnNames(SheetRow columnNames) {
    // The columns flagged true are the ones AddRow reads with Cell; the others go through
    // ValueOrNull. Keep flag and accessor in step when adding a column.
    const SheetColumn columns[] = {
        {"#level", &_levelIx, true},      {"#number", &_numberIx, true},      {"#unlockBy", &_unlockByIx, true},
        {"#C_coins", &_coinsIx, true},    {"#C_items", &_itemsIx, true},      {"#R_MR", &_mrIx, true},
        {"#R_MB", &_mbIx, true},          {"#R_MG", &_mgIx, true},            {"#Goal", &_goalIx},
        {"#Goal_params", &_goalParamsIx}, {"#SO1", &_so1Ix},                  {"#so1_params", &_so1ParamsIx},
        {"#SO2", &_so2Ix},                {"#so2_params", &_so2ParamsIx},     {"#SO3", &_so3Ix},
        {"#so3_params", &_so3ParamsIx},
    };
    BindColumns(columnNames, columns);
}

void ROOT_LevelsSheet::AddRow(SheetRow row) {
    // Counted before anything can throw, so a rejected row still takes its number and later
    // reports point at the right row.
    ++rowNumber;
    try {
        auto reduced = [this, &row](int ix) { return Reduced(SheetReader::ValueOrNull(row, ix)); };
        auto required = [this, &row](int ix) { return Reduced(SheetReader::Cell(row, ix)); };
        // TryParseInt trims, and a cell with white space inside is no number, reduced or not.
        auto number = [&row](int ix) {
            // A cell that is no integer leaves the row usable with 0: "12" gives 12, "x" gives 0.
            int value = 0;
            return SheetReader::TryParseInt(SheetReader::Cell(row, ix), value) ? value : 0;
        };
        ROOT_LevelSheetData data;
        data.C_coins = number(_coinsIx);
        data.R_MR = number(_mrIx);
        data.R_MB = number(_mbIx);
        data.R_MG = number(_mgIx);
        data.goal = reduced(_goalIx);
        data.goal_params = reduced(_goalParamsIx);
        data.sO1 = reduced(_so1Ix);
        data.so1_params = reduced(_so1ParamsIx);
        data.sO2 = reduced(_so2Ix);
        data.so2_params = reduced(_so2ParamsIx);
        data.sO3 = reduced(_so3Ix);
        data.so3_params = reduced(_so3ParamsIx);
        data.level = required(_levelIx);
        data.number = required(_numberIx);
        data.unlockBy = required(_unlockByIx);
        data.C_items = required(_itemsIx);
        references_.Unique("#level", data.level, rowNumber);
        references_.Unique("#number", data.number, rowNumber);
        // One cell may name several levels; each word becomes a link of its own.
        std::vector<std::string> unlocks;
        for (std::string_view word : SheetReader::Words(data.unlockBy)) unlocks.emplace_back(word);
        references_.Link(data.level, rowNumber, "#unlockBy", unlocks);
        CheckParams("#Goal_params", data.goal_params);
        CheckParams("#so1_params", data.so1_params);
        CheckParams("#so2_params", data.so2_params);
        CheckParams("#so3_params", data.so3_params);
        // Where two rows carry the same level, the later one's data replaces the earlier one's.
        rows.insert_or_assign(data.level, data);
    } catch (const std::exception& e) {
        // An exception ends this row only; the load goes on with the next one.
        ROOT_DebugManager::PromptError("Couldn't read LevelsSheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
