#pragma once
#include <string>

namespace Mechanics {

// A mechanic's configuration document. Only what the registry asks of it is declared so far:
// whether its Locations sheet is loaded and lists a location.
class MechanicConfigSpreadsheet {
public:
    virtual ~MechanicConfigSpreadsheet() = default;
    // False when the document has no Locations sheet or the sheet has no row for the location.
    virtual bool HasLocationsRow(const std::string& location) const = 0;
};

}  // namespace Mechanics
