#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/ROOT_ObjectiveSheet.h"
#include "mechanics/match3/M3_CharactersSheet.h"
#include "mechanics/match3/M3_SpellsSheet.h"
#include "mechanics/match3/M3_TilesSheet.h"

namespace Match3 {

class M3_MainConfig;

// The match-3 configuration document: the framework's four sheets and the mechanic's tiles,
// spells, characters and objectives, whose worksheet names the scene's main configuration
// gives. Each sheet is null until loaded, and stays null when its read failed.
class M3_ConfigSpreadSheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    std::string Name() const override { return "M3_Config"; }

    // The base's four sheets, then, with the scene's main configuration, the mechanic's four
    // (LoadMatch3Sheets); without one the error is logged and none is built. The document
    // must outlive the routine.
    engine::Routine LoadSheets() override;
    // Reads the four sheets by the names in config at once, waits for all of them (looking
    // at once, then every fourth frame) and builds, in the order tiles, spells, characters,
    // objectives, each whose read succeeded; a failed one is warned of and stays null.
    engine::Routine LoadMatch3Sheets(const M3_MainConfig& config);
    void CouldntLoadSheetWarning(const std::string& sheetName) const;

    // The match-3 model's document; null before it is loaded or when it is no match-3 document.
    static M3_ConfigSpreadSheet* FromModel();

    const M3_TilesSheet* TilesSheet() const { return tiles_.get(); }
    const M3_SpellsSheet* SpellsSheet() const { return spells_.get(); }
    const M3_CharactersSheet* CharactersSheet() const { return characters_.get(); }
    const Root::ROOT_ObjectiveSheet* ObjectiveSheet() const { return objectives_.get(); }

    // The loading stores each sheet through these; tests hand in sheets built from texts.
    void Set(std::unique_ptr<M3_TilesSheet> sheet) { tiles_ = std::move(sheet); }
    void Set(std::unique_ptr<M3_SpellsSheet> sheet) { spells_ = std::move(sheet); }
    void Set(std::unique_ptr<M3_CharactersSheet> sheet) { characters_ = std::move(sheet); }
    void Set(std::unique_ptr<Root::ROOT_ObjectiveSheet> sheet) { objectives_ = std::move(sheet); }

private:
    std::unique_ptr<M3_TilesSheet> tiles_;
    std::unique_ptr<M3_SpellsSheet> spells_;
    std::unique_ptr<M3_CharactersSheet> characters_;
    std::unique_ptr<Root::ROOT_ObjectiveSheet> objectives_;
};

}  // namespace Match3
