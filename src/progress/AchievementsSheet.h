#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/Sheet.h"
#include "progress/Achievement.h"

namespace Root {

// One readable row of the achievements sheet, copied out of the table's text.
struct AchievementRow {
    int rowNumber = 0;
    std::string kind;         // the kind's class name
    std::string title;        // a translation key; part of the type key
    std::string description;  // a translation key
    std::vector<Achievement::AchievementStage> stages;
    // The kinds' own settings; blank where a kind has none.
    std::vector<std::string> levels;      // level ids
    std::vector<std::string> levelTypes;  // mechanic keys (or "CS", "Intro", "Outro")
    std::string condition;                // First, Replay or Any
    std::string bonusType;                // a bonus name
    std::string stars;                    // 1 to 3
    std::string location;                 // a collection's scene name
};

// The achievements, in sheet order: "#kind", "#title", "#description", "#goals" (ascending
// whole numbers of 1 or more, blank-separated), "#icons" (one file per goal), and the kinds'
// settings "#levels", "#levelTypes", "#condition", "#bonusType", "#stars", "#location".
// A row with a goal that is no number, below 1 or not above the one before, or with an icon
// count that differs from the goals, is reported and left out.
class AchievementsSheet : public Sheet {
public:
    AchievementsSheet(std::string_view text, std::string name) : Sheet(std::move(name)) { (void)text; }  // TODO(ach)

    void SetColumnNames(SheetRow columnNames) override { (void)columnNames; }  // TODO(ach)
    void AddRow(SheetRow row) override { (void)row; }  // TODO(ach)
    std::string ToString() const override { return "AchievementsSheet"; }

    std::vector<AchievementRow> rows;

private:
    int kindIx_ = -1, titleIx_ = -1, descriptionIx_ = -1, goalsIx_ = -1, iconsIx_ = -1, levelsIx_ = -1,
        levelTypesIx_ = -1, conditionIx_ = -1, bonusTypeIx_ = -1, starsIx_ = -1, locationIx_ = -1;
};

}  // namespace Root
