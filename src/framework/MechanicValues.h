#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "framework/MechanicsEnum.h"

namespace Root {
class MasterValuesSheet;
}

namespace Mechanics {

// A mechanic's tunable numbers. Each field is a float named exactly like the master-values row
// that sets its default; the value it starts with (in the class or from the scene) is the
// fallback. Subclasses list their fields in Fields().
class MechanicValues : public engine::Component {
public:
    using RestOfMasterValuesMap = std::map<std::string, std::string>;
    struct Field {
        std::string_view name;
        float* value;
    };

    // This object's fields by name; the base class has none.
    virtual std::vector<Field> Fields() { return {}; }

    // The game's master values first, then the mechanic's, so the mechanic's rows win.
    // Rows that name no field go to rest. Nothing happens without values or rest.
    static void SetDefaultValuesFromMasterValues(MechanicsEnum mechanic, MechanicValues* values,
                                                 RestOfMasterValuesMap* rest);
    // One sheet's rows in sheet order. A row for a field that does not read as a number keeps
    // the field's value and is reported as a sheet warning.
    static void ApplyMasterValues(const Root::MasterValuesSheet& sheet, MechanicValues& values,
                                  RestOfMasterValuesMap& rest);
};

}  // namespace Mechanics
