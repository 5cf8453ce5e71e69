/*
 * Inherits the loading of the four standard sheets unchanged and supplies the document name that
 * labels them.
 */
#pragma once
#include "framework/MechanicConfigSpreadsheet.h"

namespace Match3 {

// The match-3 configuration document.
class M3_ConfigSpreadSheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    std::string Name() const override { return "M3_Config"; }
};

}  // namespace Match3
