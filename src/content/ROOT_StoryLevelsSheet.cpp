/*
 * Parses a sheet of levels into rows keyed by level id and answers reward queries from them. The
 * constructor hands the text to SheetReader::LoadSheet, which calls back SetColumnNames with the
 * header and then AddRow with each data row, so the column indexes are bound before a cell is
 * read. An index left at -1 means the column is absent, and the queries use the same indexes later
 * to tell what the sheet offers. Level numbers do not come from the text: LoadLevelNumbers fills
 * them in afterwards.
 */
#include "content/ROOT_StoryLevelsSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"

namespace Root {

ROOT_StoryLevelsSheet::ROOT_StoryLevelsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    // Must run in this body, not in the base constructor: only here are the members initialised
    // and the overrides of this class in effect for the reader's virtual calls.
    SheetReader::LoadSheet(text, *this, false);
    // An unreadable export has been reported as such already.
    if (ReadFromExport && rows.empty()) LogSheetError(sheetName + " is empty! There must be at least one level in game!", "");
}

void ROOT_StoryLevelsSheet::SetColumnNames(SheetRow columnNames) {
    // The medium stars come under either header; only their absence under both is reported.
    const SheetColumn columns[] = {
        {"#level", &_levelIx, true},
        {"#number", &_numberIx, true},
        {"#PCE", &_premiumCurrencyEasyIx},
        {"#PCM", &_premiumCurrencyMediumIx},
        {"#PCH", &_premiumCurrencyHardIx},
        {"#S1E", &_s1EasyIx},
        {"#S2E", &_s2EasyIx},
        {"#S3E", &_s3EasyIx},
        {"#S1", &_s1MediumIx, true, "#S1 or S1M"},
        {"#S2", &_s2MediumIx, true, "#S2 or S2M"},
        {"#S3", &_s3MediumIx, true, "#S3 or S3M"},
        {"#S1M", &_s1MediumIx},
        {"#S2M", &_s2MediumIx},
        {"#S3M", &_s3MediumIx},
        {"#S1H", &_s1HardIx},
        {"#S2H", &_s2HardIx},
        {"#S3H", &_s3HardIx},
    };
    // A sheet with #S1M but no #S1 fills _s1MediumIx through the later entry, so the required #S1
    // entry finds its index set and stays quiet.
    BindColumns(columnNames, columns);
    // Copied into strings because the span lasts only for this call, while AddRow names columns in
    // its reports.
    headers_.assign(columnNames.begin(), columnNames.end());
}

void ROOT_StoryLevelsSheet::AddRow(SheetRow row) {
    // White space never holds the "_" or the "d" the test looks for, so the cell needs no reducing.
    // rowNumber leaves debug rows out; the reports of what a row names give the row as the
    // spreadsheet shows it.
    ++sheetRow_;
    // A debug level leaves after sheetRow_ has moved on but before rowNumber does, so each one
    // skipped puts the two counts one further apart.
    if (SheetReader::IsDebugLevel(SheetReader::ValueOrNull(row, _levelIx))) return;
    ++rowNumber;
    // The catch covers a single row: rows is written last, so a cell that throws drops its whole
    // row and leaves no half-read entry.
    try {
        StoryLevelSheetData data;
        data.number = Reduced(SheetReader::Cell(row, _numberIx));
        // Reduced gives a view that lives as long as the table, which the map needs because its
        // keys are views.
        data.level = Reduced(SheetReader::Cell(row, _levelIx));
        // A threshold below zero would give the star for nothing.
        auto intAt = [this, &row](int ix) {
            const int value = SheetReader::ParseInt(SheetReader::Cell(row, ix));
            if (value < 0)
                SheetReferences::Report(sheetName, sheetRow_, ix < static_cast<int>(headers_.size()) ? headers_[ix] : "?",
                                        std::to_string(value) + " is below zero");
            return value;
        };
        data.star1Medium = intAt(_s1MediumIx);
        data.star2Medium = intAt(_s2MediumIx);
        data.star3Medium = intAt(_s3MediumIx);
        // An absent reward column leaves the member untouched; GetPremiumCurrencyForDifficulty
        // tests the same index and then does not read it.
        if (_premiumCurrencyEasyIx >= 0) data.premiumCurrencyRewardEasy = intAt(_premiumCurrencyEasyIx);
        if (_premiumCurrencyMediumIx >= 0) data.premiumCurrencyRewardMedium = intAt(_premiumCurrencyMediumIx);
        if (_premiumCurrencyHardIx >= 0) data.premiumCurrencyRewardHard = intAt(_premiumCurrencyHardIx);
        // All three columns are needed: with #S1E and #S2E but no #S3E, none of the easy stars are
        // read.
        if (IsThereEasyDifficulty()) {
            data.star1Easy = intAt(_s1EasyIx);
            data.star2Easy = intAt(_s2EasyIx);
            data.star3Easy = intAt(_s3EasyIx);
        }
        if (IsThereHardDifficulty()) {
            data.star1Hard = intAt(_s1HardIx);
            data.star2Hard = intAt(_s2HardIx);
            data.star3Hard = intAt(_s3HardIx);
        }
        references_.Unique("#level", data.level, sheetRow_);
        references_.Unique("#number", data.number, sheetRow_);
        // A repeated level id replaces the data stored for the earlier row.
        rows.insert_or_assign(data.level, data);
    } catch (const std::exception& e) {
        ROOT_DebugManager::PromptError("Couldn't read LevelSheet row (" + std::to_string(rowNumber) + "): " + e.what());
    }
}

int ROOT_StoryLevelsSheet::GetPremiumCurrencyForDifficulty(std::string_view levelID, Difficulty difficulty) const {
    auto it = rows.find(levelID);
    if (it == rows.end()) return 0;
    const StoryLevelSheetData* d = &it->second;
    if (difficulty == Difficulty::Hard && _premiumCurrencyHardIx >= 0) return d->premiumCurrencyRewardHard;
    if (difficulty == Difficulty::Medium && _premiumCurrencyMediumIx >= 0) return d->premiumCurrencyRewardMedium;
    if (difficulty == Difficulty::Easy && _premiumCurrencyEasyIx >= 0) return d->premiumCurrencyRewardEasy;
    return 1;
}

// Needs the rows loaded already, as it writes into the stored data and does not keep the callback.
void ROOT_StoryLevelsSheet::LoadLevelNumbers(const std::function<int(const std::string& level)>& levelNumberOf) {
    for (auto& [key, d] : rows) d.levelNumber = levelNumberOf(std::string(d.level));
}

}  // namespace Root
