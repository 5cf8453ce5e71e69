#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"
#include "content/SheetReferences.h"
#include "content/StoryLevelSheetData.h"
#include "core/Difficulty.h"

namespace Root {

// The story levels in game order with their star thresholds and premium rewards.
class ROOT_StoryLevelsSheet : public Sheet {
public:
    ROOT_StoryLevelsSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "ROOT_StoryLevelsSheet"; }

    bool IsThereEasyDifficulty() const { return _s1EasyIx >= 0 && _s2EasyIx >= 0 && _s3EasyIx >= 0; }
    bool IsThereMediumDifficulty() const { return true; }
    bool IsThereHardDifficulty() const { return _s1HardIx >= 0 && _s2HardIx >= 0 && _s3HardIx >= 0; }
    // 0 for an unknown level; 1 when the difficulty's reward column is absent.
    int GetPremiumCurrencyForDifficulty(std::string_view levelID, Difficulty difficulty) const;
    // levelNumber of every row from the profile's numbering (1-based position of the level).
    void LoadLevelNumbers(const std::function<int(const std::string& level)>& levelNumberOf);

    InsertionOrderedMap<std::string_view, StoryLevelSheetData> rows;

private:
    int _levelIx = -1, _numberIx = -1;
    int _premiumCurrencyEasyIx = -1, _premiumCurrencyMediumIx = -1, _premiumCurrencyHardIx = -1;
    int _s1EasyIx = -1, _s2EasyIx = -1, _s3EasyIx = -1;
    int _s1MediumIx = -1, _s2MediumIx = -1, _s3MediumIx = -1;
    int _s1HardIx = -1, _s2HardIx = -1, _s3HardIx = -1;
    SheetReferences references_{sheetName};
    std::vector<std::string> headers_;  // for reports that name a column
    int sheetRow_ = 1;                  // the header is row 1
};

}  // namespace Root
