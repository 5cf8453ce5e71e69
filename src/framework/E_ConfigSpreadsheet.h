#pragma once
#include "framework/MechanicConfigSpreadsheet.h"

namespace Example {

// The template mechanic's configuration document.
class E_ConfigSpreadsheet : public Mechanics::MechanicConfigSpreadsheet {
public:
    using MechanicConfigSpreadsheet::MechanicConfigSpreadsheet;
    std::string Name() const override { return "Dummy_Config"; }
};

}  // namespace Example
