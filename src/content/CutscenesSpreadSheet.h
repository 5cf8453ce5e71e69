#pragma once
#include <memory>
#include <string>

#include "content/SpreadSheet.h"
#include "content/TimelineSheet.h"

namespace Root {

// The game's own cutscenes: the game intro, the game outro and the credits, three timeline
// sheets of one document. Without an id the game has none of them.
class CutscenesSpreadSheet : public SpreadSheet {
public:
    explicit CutscenesSpreadSheet(std::string spreadsheetId) : SpreadSheet(std::move(spreadsheetId)) {}

    std::string Name() const override { return "Cutscenes"; }
    // Reads "Intro", then "Outro", then "Credits", each waited for before the next starts.
    engine::Routine LoadSheets() override;

    void PrepareSheets();
    engine::Routine PrepareIntroSheet();
    engine::Routine PrepareOutroSheet();
    engine::Routine PrepareCreditsSheet();

    // Null for None and for a sheet the document does not have.
    TimelineSheet* GetTimelineSheetFromCutsceneType(CutsceneType type) const;
    // "Intro", "Outro", "Credits"; "" for any other type.
    static std::string GetCutsceneTypeNameFromCutsceneType(CutsceneType type);

    // The sheet exists and has at least one row.
    bool IsIntroAvailable() const { return Available(IntroSheet.get()); }
    bool IsOutroAvailable() const { return Available(OutroSheet.get()); }
    bool IsCreditsAvailable() const { return Available(CreditsSheet.get()); }

    std::unique_ptr<TimelineSheet> IntroSheet, OutroSheet, CreditsSheet;

private:
    static bool Available(const TimelineSheet* sheet) { return sheet && !sheet->data.empty(); }
    engine::Routine ReadSheet(TimelineSheet* sheet, CutsceneType type);
};

}  // namespace Root
