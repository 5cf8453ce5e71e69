/*
 * Adds only a document name to the shared configuration loading; the inherited constructor takes
 * the spreadsheet id.
 */
#pragma once
#include "framework/MechanicConfigSpreadsheet.h"

namespace Merge {

// The merge configuration document.
class MRG_ConfigSpreadsheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    std::string Name() const override { return "Merge_Config"; }
};

}  // namespace Merge
