/*
 * Turns the text of the achievements sheet into checked AchievementRow records. The constructor
 * does the whole load: the header row sets the column indexes, and AddRow then reads each row
 * through them. A row that fails a check is reported and dropped while loading goes on, so rows
 * can be shorter than the sheet.
 */
#include "progress/AchievementsSheet.h"

#include "content/SheetReader.h"

namespace Root {

namespace {

// An index below 0 stands for a column the sheet does not have and gives an empty list.
std::vector<std::string> Words(SheetRow row, int ix) {
    return ix < 0 ? std::vector<std::string>{} : SheetReader::BuildArrayOfStrings(row, ix);
}

std::string Text(SheetRow row, int ix) { return SheetReader::Trim(SheetReader::ValueOrNull(row, ix)); }

}  // namespace

AchievementsSheet::AchievementsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) {
    // The index members already hold their initial -1 here, before the load calls back into this
    // object.
    SheetReader::LoadSheet(text, *this);
}

void AchievementsSheet::SetColumnNames(SheetRow columnNames) {
    const SheetColumn columns[] = {{"#kind", &kindIx_, true},          {"#title", &titleIx_, true},
                                   {"#description", &descriptionIx_}, {"#goals", &goalsIx_, true},
                                   {"#icons", &iconsIx_},             {"#levels", &levelsIx_},
                                   {"#levelTypes", &levelTypesIx_},   {"#condition", &conditionIx_},
                                   {"#bonusType", &bonusTypeIx_},     {"#stars", &starsIx_},
                                   {"#location", &locationIx_},       {"#items", &itemsIx_},
                                   {"#orderTargetType", &orderTargetTypeIx_},
                                   {"#allOrderTargets", &allOrderTargetsIx_}};
    BindColumns(columnNames, columns);
}

void AchievementsSheet::AddRow(SheetRow row) {
    // Counted before any exit, so blank and refused rows take a number too and later messages
    // still point at the right row.
    ++rowNumber;
    try {
        AchievementRow data;
        data.rowNumber = rowNumber;
        data.kind = Text(row, kindIx_);
        // The title is part of the saved key: kept as written, only checked for content.
        data.title = std::string(SheetReader::ValueOrNull(row, titleIx_));
        if (data.kind.empty() && SheetReader::Trim(data.title).empty()) return;  // a blank row
        if (data.kind.empty()) throw SheetRowError("no kind");
        if (SheetReader::Trim(data.title).empty()) throw SheetRowError("no title");
        data.description = Text(row, descriptionIx_);
        const std::vector<std::string> goals = Words(row, goalsIx_);
        const std::vector<std::string> icons = Words(row, iconsIx_);
        // Leaving out all icons is allowed: three goals with no icons pass, three goals with two
        // icons do not.
        if (!icons.empty() && icons.size() != goals.size())
            throw SheetRowError(std::to_string(goals.size()) + " goals but " + std::to_string(icons.size()) + " icons");
        for (size_t i = 0; i < goals.size(); ++i) {
            int goal = 0;
            if (!SheetReader::TryParseInt(goals[i], goal)) throw SheetRowError("goal \"" + goals[i] + "\" is no number");
            if (goal < 1) throw SheetRowError("goal " + goals[i] + " is below 1");
            // Goals must rise strictly: with 5, 10, 10 the third fails because 10 is not above 10,
            // and the whole row is dropped.
            if (!data.stages.empty() && goal <= data.stages.back().goal)
                throw SheetRowError("goal " + goals[i] + " is not above the one before");
            data.stages.push_back({icons.empty() ? std::string() : icons[i], goal});
        }
        // These settings are copied without judging their content; the kind's ApplySettings can
        // still refuse them.
        data.levels = Words(row, levelsIx_);
        data.levelTypes = Words(row, levelTypesIx_);
        data.condition = Text(row, conditionIx_);
        data.bonusType = Text(row, bonusTypeIx_);
        data.stars = Text(row, starsIx_);
        data.location = Text(row, locationIx_);
        data.items = Words(row, itemsIx_);
        data.orderTargetType = Text(row, orderTargetTypeIx_);
        data.allOrderTargets = Text(row, allOrderTargetsIx_);
        // Reached only when every check has passed, so no half-read row gets into the list.
        rows.push_back(std::move(data));
    } catch (const std::exception& e) {
        LogSheetError("Couldn't read Achievements row (" + std::to_string(rowNumber) + "): ", e.what());
    }
}

}  // namespace Root
