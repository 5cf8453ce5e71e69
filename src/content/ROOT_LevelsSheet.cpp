#include "content/ROOT_LevelsSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

ROOT_LevelsSheet::ROOT_LevelsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    SheetReader::LoadSheet(text, *this, false);
}

void ROOT_LevelsSheet::SetColumnNames(SheetRow columnNames) {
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
    ++rowNumber;
    try {
        auto reduced = [this, &row](int ix) { return Reduced(SheetReader::ValueOrNull(row, ix)); };
        auto required = [this, &row](int ix) { return Reduced(SheetReader::Cell(row, ix)); };
        // TryParseInt trims, and a cell with white space inside is no number, reduced or not.
        auto number = [&row](int ix) {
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
        rows.insert_or_assign(data.level, data);
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read LevelsSheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

}  // namespace Root
