#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/IMainManager.h"
#include "framework/MechanicComponent.h"

namespace Mechanics {

// Base of every mechanic's main manager: registers, creates the mechanic's player controller
// and profile, loads the configuration document and the locations' "Levels" sheets, then
// reports AreSheetsLoaded, which the application start waits for.
class BaseMainManager : public MechanicComponent, public IMainManager {
public:
    static inline const std::string LEVELS_SHEET_NAME = "Levels";

    void Start() override;

    // Never set back to false. A loading that was stopped before its end (its object
    // deactivated) counts as ended early, with a warning, so the start is not held forever.
    bool AreSheetsLoaded() const override;
    const LocationsLevelsMap& LocationsLevels() const override { return locationsLevels_; }
    void SetLocationsLevels(LocationsLevelsMap levels) override { locationsLevels_ = std::move(levels); }
    MechanicConfigSpreadsheet* ConfigSpreadsheet() const override { return configSpreadsheet_.get(); }
    // Runs the whole loading again on this component and waits for it.
    engine::Routine ReloadSheets() override;

    // The mechanic's preparation of a level's location.
    engine::Routine LoadLocation() override = 0;

protected:
    // The mechanic's own set-up, called once from Start.
    virtual void Init() = 0;
    // The configuration document, then the level sheets; then AreSheetsLoaded.
    virtual engine::Routine InitSpreadSheets();

private:
    engine::Routine ConnectPlainParts();
    engine::Routine LoadConfigSpreadsheet();
    engine::Routine LoadLocationsLevels();
    void StartLoading();
    std::string ClassNamespace() const;

    bool areSheetsLoaded_ = false;
    bool loading_ = false;
    mutable bool interruptionReported_ = false;
    engine::RoutineHandle loadingHandle_;
    std::shared_ptr<MechanicConfigSpreadsheet> configSpreadsheet_;
    LocationsLevelsMap locationsLevels_;
};

}  // namespace Mechanics
