/*
 * Gives the inherited configuration spreadsheet its own name and takes over the base's
 * constructors, adding no state or parsing.
 */
#pragma once
#include "framework/MechanicConfigSpreadsheet.h"

namespace TimeManagement {

// The time-management configuration document.
class TM_ConfigSpreadsheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    std::string Name() const override { return "TimeManagement_Config"; }
};

}  // namespace TimeManagement
