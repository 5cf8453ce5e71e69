#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/MechanicsForward.h"

namespace Mechanics {

using LocationsLevelsMap = std::map<std::string, std::shared_ptr<Root::ROOT_LevelsSheet>>;

// The mechanic's main manager: its sheets and its location.
class IMainManager {
public:
    virtual ~IMainManager() = default;

    // True once the configuration document and the level sheets are loaded.
    virtual bool AreSheetsLoaded() const = 0;
    virtual engine::Routine LoadLocation() = 0;
    // One "Levels" sheet per location of the mechanic.
    virtual const LocationsLevelsMap& LocationsLevels() const = 0;
    virtual void SetLocationsLevels(LocationsLevelsMap levels) = 0;
    virtual MechanicConfigSpreadsheet* ConfigSpreadsheet() const = 0;
    virtual engine::Routine ReloadSheets() = 0;
};

}  // namespace Mechanics
