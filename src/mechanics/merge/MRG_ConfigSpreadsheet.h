#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/ROOT_ObjectiveSheet.h"
#include "mechanics/merge/MRG_CoinSheet.h"
#include "mechanics/merge/MRG_EnergyOrbSheet.h"
#include "mechanics/merge/MRG_HierarchiesSheet.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MRG_ProductableItemsSheet.h"

namespace Merge {

class MRG_MainConfig;

// The merge configuration document: the framework's four sheets and the mechanic's six, whose
// worksheet names the merge scene's main configuration gives. The accessors are named after
// the sheets they return, so the types are spelt qualified here; each is null until loaded.
class MRG_ConfigSpreadsheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    std::string Name() const override { return "Merge_Config"; }

    // The base's four sheets, then, when the merge scene has its main configuration, the six
    // merge sheets (LoadMergeSheets). The document must outlive the routine.
    engine::Routine LoadSheets() override;
    // Reads the six sheets of this document by the names in config, waits for all six
    // (looking every fourth frame), then builds them in the order Pieces, Productable,
    // EnergyOrb, Coin, Hierarchies, Objectives. A read that failed reaches its sheet's reader,
    // which reports it and leaves that sheet empty.
    engine::Routine LoadMergeSheets(const MRG_MainConfig& config);

    // The merge model's document; null before it is loaded or when it is no merge document.
    static MRG_ConfigSpreadsheet* FromModel();

    const Merge::MRG_PiecesSheet* MRG_PiecesSheet() const { return pieces_.get(); }
    const Merge::MRG_ProductablePiecesSheet* MRG_ProductablePiecesSheet() const { return productable_.get(); }
    const Merge::MRG_EnergyOrbSheet* MRG_EnergyOrbSheet() const { return energyOrbs_.get(); }
    const Merge::MRG_CoinSheet* MRG_CoinSheet() const { return coins_.get(); }
    const Merge::MRG_HierarchiesSheet* MRG_HierarchiesSheet() const { return hierarchies_.get(); }
    const Root::ROOT_ObjectiveSheet* MRG_ObjectiveSheet() const { return objectives_.get(); }

    // The loading stores each sheet through these; tests hand in sheets built from texts.
    void Set(std::unique_ptr<Merge::MRG_PiecesSheet> sheet) { pieces_ = std::move(sheet); }
    void Set(std::unique_ptr<Merge::MRG_ProductablePiecesSheet> sheet) { productable_ = std::move(sheet); }
    void Set(std::unique_ptr<Merge::MRG_EnergyOrbSheet> sheet) { energyOrbs_ = std::move(sheet); }
    void Set(std::unique_ptr<Merge::MRG_CoinSheet> sheet) { coins_ = std::move(sheet); }
    void Set(std::unique_ptr<Merge::MRG_HierarchiesSheet> sheet) { hierarchies_ = std::move(sheet); }
    void Set(std::unique_ptr<Root::ROOT_ObjectiveSheet> sheet) { objectives_ = std::move(sheet); }

private:
    std::unique_ptr<Merge::MRG_PiecesSheet> pieces_;
    std::unique_ptr<Merge::MRG_ProductablePiecesSheet> productable_;
    std::unique_ptr<Merge::MRG_EnergyOrbSheet> energyOrbs_;
    std::unique_ptr<Merge::MRG_CoinSheet> coins_;
    std::unique_ptr<Merge::MRG_HierarchiesSheet> hierarchies_;
    std::unique_ptr<Root::ROOT_ObjectiveSheet> objectives_;
};

}  // namespace Merge
