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
    std::vector<std::string> items;       // item names
    std::string orderTargetType;          // an order target's type name
    std::string allOrderTargets;          // "true" or "false"
};

// The achievements, in sheet order: "#kind", "#title", "#description", "#goals" (ascending
// whole numbers of 1 or more, blank-separated), "#icons" (one file per goal), and the kinds'
// settings "#levels", "#levelTypes", "#condition", "#bonusType", "#stars", "#location",
// "#items", "#orderTargetType", "#allOrderTargets".
// A row without kind or title, with a goal that is no number, below 1 or not above the one
// before, or with an icon count that differs from the goals, is reported and left out.
class AchievementsSheet : public Sheet {
public:
    AchievementsSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "AchievementsSheet"; }

    std::vector<AchievementRow> rows;

private:
    int kindIx_ = -1, titleIx_ = -1, descriptionIx_ = -1, goalsIx_ = -1, iconsIx_ = -1, levelsIx_ = -1,
        levelTypesIx_ = -1, conditionIx_ = -1, bonusTypeIx_ = -1, starsIx_ = -1, locationIx_ = -1,
        itemsIx_ = -1, orderTargetTypeIx_ = -1, allOrderTargetsIx_ = -1;
};

}  // namespace Root
